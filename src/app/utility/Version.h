/*
 * Holds the build's details as compile-time constants and joins them into a short and a full text.
 */
#pragma once

#include "engine/core/Format.h"

/// The app's build.
namespace trelm::Version {

constexpr int Major = 26;
constexpr int Minor = 3;
constexpr int Build = 34;
constexpr std::string_view Type = "dist";
constexpr std::string_view Hash = "46e451e";

inline QString GetShortVersion()
{
    return engine::Format("{0}.{1}.{2}", Major, Minor, Build);
}

inline QString GetFullVersion()
{
    return engine::Format("{0}.{1}.{2}", GetShortVersion(), Hash, Type);
}

} // namespace trelm::Version
