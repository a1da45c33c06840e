/*
 * Loads the display records of the soldier kinds from the table that LanguageConfig picks, and
 * finds them by kind.
 */
#include "data/RolesMessage.h"

#include <algorithm>

#include "data/LanguageConfig.h"
#include "engine/core/Json.h"
#include "engine/core/RunState.h"

namespace tarvek {

void RoleMessageData::Describe(Fields& fields) {
    fields("prefab", prefab);
    fields.Require("prefab");
    fields("type", type);
    fields.Require("type");
    fields("name", name);
    fields("color", color);
    fields("uiPrefab", uiPrefab);
    fields.Require("uiPrefab");
    fields("tips", tips);
}

void RolesMessageList::Describe(Fields& fields) {
    fields("rolesMessage", rolesMessage);
    fields.Require("rolesMessage");
}

const RolesMessage& RolesMessage::Instance() {
    return RunLocal<RolesMessage>();
}

// The path is asked for once, here, so this object keeps the language that was current when it was
// built.
RolesMessage::RolesMessage()
    : rolesMessage(
          LoadTable<RolesMessageList>(LanguageConfig::Instance().LocalTablePath("Config/RolesMessage")).rolesMessage) {}

// Returns a reference into the loaded list. The fallback needs at least one record: on an empty
// list, at(0) throws.
const RoleMessageData& RolesMessage::GetRoleMessage(RoleType type) const {
    const auto record = std::ranges::find(rolesMessage, type, &RoleMessageData::type);
    return record == rolesMessage.end() ? rolesMessage.at(0) : *record;
}

}  // namespace tarvek
