/*
 * Supplies the one empty set of hints shared by fields declared without any.
 */
#include "engine/core/Fields.h"

namespace engine {

const FieldHints& Fields::NoHints() {
    static const FieldHints none;
    return none;
}

}  // namespace engine
