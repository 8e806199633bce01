#pragma once

#include "sdk/bridge/Types.h"

#include <filesystem>
#include <string_view>

/// The libraries' files, which lie in the app's XDG folders and are private to the user.
namespace native::files {

std::filesystem::path DataFolder();
std::filesystem::path CacheFolder();
std::filesystem::path ConfigFolder();
/// The libraries' own data: saved sign-ins, containers, logs and the device id. It lies beside the app's data folder,
/// not in it, so that no wipe of the app's data signs the player out or gives the device a new id.
std::filesystem::path SdkFolder();

/// Any non-empty text as one file name: it cannot leave its folder, and no two texts give the same.
std::string Escape(std::string_view name);
std::string Unescape(std::string_view fileName);

/// Absent when the file cannot be read.
velk::Text Read(const std::filesystem::path& file);

/// A value of the libraries' configuration file, which holds a `key=value` on each line.
velk::Text Setting(std::string_view key);

// These make the file's folder when it is missing, and tell whether they succeeded.
bool Replace(const std::filesystem::path& file, std::string_view content);
bool Append(const std::filesystem::path& file, std::string_view content);

} // namespace native::files
