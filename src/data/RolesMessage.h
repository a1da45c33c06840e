#pragma once

#include <string>
#include <vector>

#include "data/Types.h"

namespace tarvek {

struct RoleMessageData {
    Prefab prefab;
    RoleType type = RoleType::None;
    std::string name;
    Color color;
    Prefab uiPrefab;  // the model shown in windows
    std::string tips;

    void Describe(Fields& fields);
};

struct RolesMessageList {
    std::vector<RoleMessageData> rolesMessage;

    void Describe(Fields& fields);
};

// The names, looks and tips of the soldier kinds, in the run's language. An unknown kind gets the first record.
class RolesMessage {
public:
    static const RolesMessage& Instance();
    RolesMessage();

    const RoleMessageData& GetRoleMessage(RoleType type) const;
    const Prefab& GetRolePrefab(RoleType type) const { return GetRoleMessage(type).prefab; }

private:
    std::vector<RoleMessageData> rolesMessage;
};

}  // namespace tarvek
