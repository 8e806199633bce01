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

/// Throws `Failure(INVALID_ARGUMENT)` for a name that, taken as a path, would leave its folder: one with a separator
/// or a null byte, ".", ".." and the empty name. Such a name is refused rather than stored under an escaped one.
void RequireFileName(std::string_view name, std::string_view what);
std::string Unescape(std::string_view fileName);

/// Whether a file can have the name, with room for the draft that `Replace` writes beside it.
bool Fits(std::string_view fileName);

/// Throws `Failure(INVALID_ARGUMENT)` for a file name that does not fit: the caller's text is wrong, not the storage.
void RequireFits(std::string_view fileName, std::string_view what);

/// This install's own secret: drawn at first use and kept in a file of the user's alone, so no other install can
/// open what is sealed with it. Throws `Failure` when it can be neither read nor made.
std::string InstallKey();

/// Absent when the file cannot be read.
velk::Text Read(const std::filesystem::path& file);

/// A value of the libraries' configuration file, which holds a `key=value` on each line.
velk::Text Setting(std::string_view key);

// These make the file's folder when it is missing, and tell whether they succeeded.
bool Replace(const std::filesystem::path& file, std::string_view content);
bool Append(const std::filesystem::path& file, std::string_view content);

} // namespace native::files
