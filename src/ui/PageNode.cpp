/*
 * Builds a row of page dots from a template and moves one marker among them by copying the
 * position of the chosen dot.
 */
#include "ui/PageNode.h"

#include "engine/core/Fields.h"
#include "engine/scene/Scene.h"
#include "ui/WindowTools.h"

namespace tarvek {

void PageNode::Describe(Fields& fields) {
    fields("pageNum", pageNum);
    fields("pageIndex", pageIndex, {.readOnly = true});
    fields("backNode", backNode);
    fields("pageNode", pageNode);
    fields("nodeParent", nodeParent);
    fields("nodeDistance", nodeDistance);
    fields.Command("InitInEditor", [this] { InitInEditor(); });
}

void PageNode::Init(int num, int startIndex) {
    pageNum = num;
    // Dots are made anew only when their number changes; otherwise the present ones are kept.
    if (nodeParent->ChildCount() != num) {
        DelectAllNode();
        for (int i = 0; i < num; ++i) Instantiate(*backNode, nodeParent.Get()).SetActive(true);
    }
    const std::vector<Node*>& dots = nodeParent->Children();
    // Kept dots are placed again too, so a changed nodeDistance takes effect.
    for (std::size_t i = 0; i < dots.size(); ++i) {
        dots[i]->SetLocalPosition({CenteredOffset(i, dots.size(), nodeDistance), 0, 0});
    }
    // Comes after the placing, because the marker takes its position from a dot.
    ChangePage(startIndex);
}

void PageNode::ChangePage(int index) {
    pageIndex = index;
    if (index < 0 || index >= nodeParent->ChildCount()) return;
    pageNode->SetLocalPosition(nodeParent->Child(index).LocalPosition());
}

void PageNode::DelectAllNode() {
    nodeParent->DestroyChildren();
}

}  // namespace tarvek
