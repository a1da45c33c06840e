#pragma once

#include <cstdlib>

namespace tarvek {

// The endurance tests have a short form for every day, and a long one that tools/soak.sh asks for.
template <class T>
T ShortOrSoak(T shortForm, T longForm) {
    return std::getenv("TARVEK_SOAK") ? longForm : shortForm;
}

}  // namespace tarvek
