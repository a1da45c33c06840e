/*
 * Small helpers shared by the windows: they look up a widget by its path and set its text, fade it
 * or bind its click. The longer BindButton wraps the shorter one to add a click record; the rest
 * works out positions and glyphs.
 */
#include "ui/WindowTools.h"

#include "ads/EventRecord.h"
#include "board/GridMessage.h"
#include "engine/scene/Scene.h"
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
    // Three items with a gap of 10 stand at -10, 0 and 10. The count must be at least 1, as count
    // - 1 is unsigned.
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * gap;
}

void PlaceSquad(Node& modelPoint, const Prefab& model, int level, float footHeight) {
    // Interface units for each unit of a cell's layout.
    constexpr float kSpread = 100;
    // A level outside the table takes its nearest end.
    for (const Vec2& offset : GridMessage::rolePositionRate[std::clamp(level, 1, GridMessage::kMaxRoles) - 1]) {
        Node& figure = Instantiate(model, &modelPoint);
        figure.SetLayerOfTree(modelPoint.GetLayer());
        // The foot height is scaled as well, so it is given in cell units.
        figure.SetLocalPosition(Vec3{offset.y, footHeight, -offset.x} * kSpread);
    }
}

std::string KindGlyph(RoleType kind) {
    // Kind 0 gives "a", kind 2 gives "c".
    return {static_cast<char>('a' + static_cast<int>(kind))};
}

}  // namespace tarvek
