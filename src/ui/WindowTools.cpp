#include "ui/WindowTools.h"

#include "ads/EventRecord.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TapArea.h"
#include "ui/UIManager.h"

namespace tarvek {

void SetText(Node& root, std::string_view path, std::string text) {
    root.Get<Label>(path).SetText(std::move(text));
}

void FadeWindow(bool isShow, Node& window) {
    UIManager::WindowDisplay(isShow, window.Get<Translucent>());
}

void BindButton(Node& root, std::string_view path, Owner owner, Action action) {
    root.Get<TapArea>(path).onClick.Set(owner, std::move(action));
}

void BindButton(Node& root, std::string_view path, Owner owner, std::string detail, Action action) {
    BindButton(root, path, owner, [detail = std::move(detail), action = std::move(action)] {
        action();
        RecordClick(detail);
    });
}

void RecordClick(std::string_view detail) {
    EventRecord::Instance()->EventRecordTD("ButtonClick", detail);
}

float CenteredOffset(std::size_t index, std::size_t count, float gap) {
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * gap;
}

std::string KindGlyph(RoleType kind) {
    return {static_cast<char>('a' + static_cast<int>(kind))};
}

}  // namespace tarvek
