#pragma once

#include <string>
#include <string_view>

#include "data/Types.h"
#include "engine/core/Event.h"
#include "engine/scene/Node.h"

// What every window does with its nodes. A path is taken from `root`, and "" is `root` itself.
namespace tarvek {

void SetText(Node& root, std::string_view path, std::string text);

// Fades the panel or widget on a node.
void FadeWindow(bool isShow, Node& window);

// Replaces the control's click handlers.
void BindButton(Node& root, std::string_view path, Owner owner, Action action);
// The same, and records the click under `detail` once the action has run, whatever came of it.
void BindButton(Node& root, std::string_view path, Owner owner, std::string detail, Action action);

void RecordClick(std::string_view detail);

// Where item `index` of `count` stands in a row that is centred on 0.
float CenteredOffset(std::size_t index, std::size_t count, float gap);

// Stands copies of a model below a node, as many as on a cell of this level and arranged in the same way.
void PlaceSquad(Node& modelPoint, const Prefab& model, int level, float footHeight = 0);

// The character that the icon font draws as a soldier kind's symbol.
std::string KindGlyph(RoleType kind);

}  // namespace tarvek
