#pragma once

#include "data/Types.h"
#include "engine/scene/Component.h"

namespace tarvek {

// A centred row of dots, one for each page, with a marker on the present one.
class PageNode : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int num, int startIndex);
    // The marker stays where it is when there is no such dot.
    void ChangePage(int index);
    void DelectAllNode();
    void InitInEditor() { Init(pageNum, 0); }

private:
    int pageNum = 0;
    int pageIndex = 0;
    Ref<Node> backNode;  // the dot to copy
    Ref<Node> pageNode;  // the marker
    Ref<Node> nodeParent;
    float nodeDistance = 0;
};

}  // namespace tarvek
