#pragma once

#include <string_view>

namespace sandbox {

/// Commands of one family are addressed, answered and refused alike.
enum class Family { CardTeam, Franchise, Export, Utility };

/// What the envelope of a command must say. Ids are not unique: only the name tells commands apart.
struct CommandInfo {
    std::string_view name;
    int componentId;
    int commandId;
    std::string_view componentName;
    Family family;
};

const CommandInfo* FindCommandInfo(std::string_view name);

} // namespace sandbox
