#include "native/core/Files.h"

#include "native/core/Errors.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <climits>
#include <fstream>
#include <sstream>

namespace native::files {
namespace {

namespace fs = std::filesystem;

/// What a file's name takes on while its new content is written beside it. No escaped name has a tilde, so a draft is
/// never taken for a stored file.
constexpr std::string_view kDraftMark = "~";

fs::path XdgFolder(const char* variable, const char* belowHome)
{
    const char* const folder = std::getenv(variable);
    const char* const home = std::getenv("HOME");
    return (folder && *folder == '/' ? fs::path(folder) : fs::path(home ? home : "/") / belowHome) / "trelm";
}

bool Write(const fs::path& file, std::string_view content, int mode)
{
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | mode, 0600);
    if (descriptor < 0)
        return false;
    while (!content.empty()) {
        const auto written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            break;
        content.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return close(descriptor) == 0 && content.empty();
}

} // namespace

fs::path DataFolder()
{
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

fs::path CacheFolder()
{
    return XdgFolder("XDG_CACHE_HOME", ".cache");
}

fs::path ConfigFolder()
{
    return XdgFolder("XDG_CONFIG_HOME", ".config");
}

fs::path SdkFolder()
{
    auto folder = DataFolder().parent_path() / "trelm-sdk";
    // Where earlier versions kept them, inside the app's folder: moved once.
    const auto earlier = DataFolder() / "sdk";
    std::error_code ignored;
    if (!fs::exists(folder, ignored) && fs::is_directory(earlier, ignored))
        fs::rename(earlier, folder, ignored);
    return folder;
}

std::string Escape(std::string_view name)
{
    std::string fileName;
    for (const unsigned char byte : name) {
        const bool isPlain = (byte < 128 && std::isalnum(byte)) || byte == '-' || byte == '_';
        if (isPlain || (byte == '.' && !fileName.empty()))
            fileName += static_cast<char>(byte);
        else
            fileName += fmt::format("%{:02X}", byte);
    }
    return fileName;
}

void RequireFileName(std::string_view name, std::string_view what)
{
    if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string_view("/\\\0", 3)) != name.npos)
        throw Failure(Code::INVALID_ARGUMENT, fmt::format("The {} is no name for a file", what));
}

bool Fits(std::string_view fileName)
{
    return fileName.size() + kDraftMark.size() <= NAME_MAX;
}

void RequireFits(std::string_view fileName, std::string_view what)
{
    if (!Fits(fileName))
        throw Failure(Code::INVALID_ARGUMENT, fmt::format("The {} is too long for a file", what));
}

std::string Unescape(std::string_view fileName)
{
    std::string name;
    for (std::size_t i = 0; i < fileName.size(); ++i) {
        unsigned char byte = fileName[i];
        if (byte == '%' && i + 2 < fileName.size()) {
            std::from_chars(fileName.data() + i + 1, fileName.data() + i + 3, byte, 16);
            i += 2;
        }
        name += static_cast<char>(byte);
    }
    return name;
}

velk::Text Read(const fs::path& file)
{
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error)
        return std::nullopt;
    std::string content(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(content.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return content;
}

velk::Text Setting(std::string_view key)
{
    std::istringstream lines(Read(ConfigFolder() / "velk.conf").value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (line.size() > key.size() && line.starts_with(key) && line[key.size()] == '=')
            return line.substr(key.size() + 1);
    }
    return std::nullopt;
}

std::string InstallKey()
{
    constexpr std::size_t kLength = 64;
    const fs::path file = SdkFolder() / "install-key";
    if (const auto key = Read(file); key && key->size() == kLength)
        return *key;
    std::array<unsigned char, kLength / 2> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw Failure(Code::SYSTEM_UNEXPECTED, "There is no source of randomness");
    // Two first runs at once keep whichever key was written last; both read it back.
    if (!Replace(file, fmt::format("{:02x}", fmt::join(bytes, ""))))
        throw Failure(Code::PERSISTENCE_DATA_WRITE, "The install's key cannot be written");
    const auto key = Read(file);
    if (!key || key->size() != kLength)
        throw Failure(Code::PERSISTENCE_DATA_READ, "The install's key cannot be read");
    return *key;
}

bool Replace(const fs::path& file, std::string_view content)
{
    const fs::path draft = file.string() + std::string(kDraftMark);
    std::error_code error;
    if (Write(draft, content, O_TRUNC) && (fs::rename(draft, file, error), !error))
        return true;
    fs::remove(draft, error);
    return false;
}

bool Append(const fs::path& file, std::string_view content)
{
    return Write(file, content, O_APPEND);
}

} // namespace native::files
