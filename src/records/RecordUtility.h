#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/json/Enum.h"

/// The part of the app's toolbox that the records use.
namespace trelm::Utility {

inline qint64 EpochMicrosecondsNow()
{
    return engine::clock::UnixMilliseconds() * 1000;
}

/// The member with that name in any letter case; otherwise logs an error and gives the default.
template <engine::NamedEnum E>
E GetEnumFromStringValue(const QString& value, E defaultValue)
{
    if (const auto member = engine::EnumFromName<E>(value))
        return *member;
    engine::log::Error("Invalid value '{0}' for enum type '{1}'", value, engine::EnumTypeName<E>());
    return defaultValue;
}

} // namespace trelm::Utility
