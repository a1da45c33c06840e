/*
 * Hands 3D content to the canvas during the interface's painting, either the drawables under a
 * node or whole world layers.
 */
#include "engine/widgets/Views.h"

#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Painter.h"

namespace engine {

void ModelView::Paint(Painter& painter) const {
    for (const Drawable* drawable : GetNode().AllInChildren<Drawable>()) {
        // Models that are not running are skipped, and the others take the painter's present
        // alpha.
        if (drawable->IsRunning()) painter.GetCanvas().AddDrawable(*drawable, painter.Alpha());
    }
}

void LayerView::Paint(Painter& painter) const {
    for (Layer layer = 0; layer < LayerCount(); ++layer) {
        if (layers.Has(layer)) painter.GetCanvas().AddWorldLayer(layer);
    }
}

void LayerView::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields("layers", layers);
}

}  // namespace engine
