#pragma once

/// The library of each native module.
namespace velk::BindingConfig {

inline constexpr const char* FOUNDATION_LIB_NAME = "VelkFoundation";
inline constexpr const char* AUTHENTICATION_LIB_NAME = "VelkAuthentication";
inline constexpr const char* BROWSER_PROVIDER_LIB_NAME = "VelkBrowserProvider";

} // namespace velk::BindingConfig
