#pragma once

#include <string>
#include <vector>

#include "data/Types.h"
#include "engine/scene/Node.h"

namespace tarvek {

class MatrixMaker;

// The cheat panel: a column of buttons for money, levels, the automatic merge and the adverts. It goes through the
// game's own operations, so what it does is saved and announced like any other change.
class UITest : public Component {
public:
    Ref<Node> buttonTemplate;
    // One button is made for each caption, and its place in the column decides what it does.
    std::vector<std::string> buttonLabel;
    Ref<Node> window;
    Ref<Node> opencloseBtn;
    Ref<MatrixMaker> matrixMaker;

    std::vector<Ref<Node>> TestButton;
    bool isOpen = false;

    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    void SwitchAutoMerge();
    void ChangeLevel(bool up);
};

}  // namespace tarvek
