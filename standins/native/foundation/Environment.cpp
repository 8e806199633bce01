/*
 * Answers the program's questions about the application, the device and the locale for one hub.
 * Some answers are fixed texts, some are asked of the system at each call, and the rest is state
 * that the constructor takes from the hub's configuration and `LANG` and that setters may change.
 * The device id is made at first need and kept in a file. Identifier also decides which of the
 * Director's defaults apply.
 */
#include "native/foundation/Environment.h"

#include "native/core/Entry.h"
#include "native/core/Files.h"
#include "native/foundation/persistence/Cipher.h"

#include <fmt/chrono.h>
#include <sys/utsname.h>

#include <algorithm>

namespace native {
namespace {

template <velk::EntryName value>
constexpr auto Constant = [](Environment&) { return std::string(value.text); };

// `member` points to one of the character arrays in `utsname`. The struct starts zeroed, so the
// text would be empty if uname failed.
template <auto member>
constexpr auto SystemFact = [](Environment&) {
    utsname system{};
    uname(&system);
    return std::string(system.*member);
};

constexpr auto DeviceIdGetter = [](Environment& self) { return self.DeviceId(); };

/// Takes two letters, in the case that such a code is written in; anything else leaves the code as it is.
bool SetCode(std::string& code, std::string_view value, int (*toCase)(int))
{
    // The test for values below 128 keeps isalpha to plain ASCII letters. `DE` with tolower is
    // stored as `de`; `deu` and `d1` are refused.
    if (value.size() != 2 || !std::ranges::all_of(value, [](unsigned char c) { return c < 128 && std::isalpha(c); }))
        return false;
    code = {static_cast<char>(toCase(value[0])), static_cast<char>(toCase(value[1]))};
    return true;
}

// Makes a version 4 UUID: 16 random bytes, of which six bits are fixed, as 32 hex digits and four
// dashes.
std::string NewUuid()
{
    std::string bytes = cipher::RandomBytes(16);
    // The upper half of byte 6 holds the version, 4: a random 0xAB becomes 0x4B.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    // The top two bits of byte 8 hold the variant, binary 10: a random 0xFF becomes 0xBF.
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    std::string uuid;
    // Read as unsigned, so that each byte gives exactly two hex digits.
    for (const unsigned char byte : bytes)
        uuid += fmt::format("{:02x}", byte);
    // Each position counts the dashes already inserted before it, so the order must stay
    // ascending. The groups come out as 8-4-4-4-12 digits.
    for (const int position : {8, 13, 18, 23})
        uuid.insert(position, 1, '-');
    return uuid;
}

} // namespace

Environment::Environment(Hub& hub)
    : Object(hub), applicationVersion(VELK_VERSION),
      detectionCanStart(!hub.Config().disableEnvironmentDetectionAutoStart)
{
    const char* const variable = std::getenv("LANG");
    // `de_AT.UTF-8` gives `de` and `AT`, while `C` or an unset variable leaves `en` and `US`. The
    // length test comes first, so that reading the third character stays in range.
    if (const std::string_view locale = variable ? variable : ""; locale.size() >= 5 && locale[2] == '_') {
        SetCode(language, locale.substr(0, 2), std::tolower);
        SetCode(country, locale.substr(3, 2), std::toupper);
    }
}

std::string Environment::Identifier() const
{
    const auto& config = hub().Config();
    for (const Text& identifier : {config.overrideEnvironmentIdentifier, config.defaultEnvironmentIdentifier}) {
        // An empty identifier is passed over like a missing one, so an empty override still lets
        // the default count.
        if (identifier && !identifier->empty())
            return *identifier;
    }
    return "PROD";
}

const std::string& Environment::DeviceId()
{
    const auto file = files::SdkFolder() / "device";
    // Reads the file only while no id is in memory; a file that gives no text counts as no id yet.
    if (m_deviceId.empty())
        m_deviceId = files::Read(file).value_or("");
    // The member is assigned before Replace runs, so this object keeps its id whatever becomes of
    // the file.
    if (m_deviceId.empty())
        files::Replace(file, m_deviceId = NewUuid());
    return m_deviceId;
}

VELK_ENTRY(velk_foundation_IHub_getEnvironmentService, ServiceGetter<Environment>);
VELK_ENTRY(velk_foundation_EnvironmentService_getService, ServiceGetter<Environment>);

#define ENTRY(operation, ...) VELK_ENTRY(velk_foundation_IEnvironmentService_##operation, __VA_ARGS__)

ENTRY(destroy, Destroyer<Environment>);

ENTRY(getApplicationName, Constant<"Trelm">);
ENTRY(getApplicationIdentifier, Constant<"example.trelm">);
ENTRY(getApplicationVersion, [](Environment& self) { return self.applicationVersion; });
ENTRY(setApplicationVersion, [](Environment& self, Text version) { self.applicationVersion = std::move(version); });
ENTRY(getEnvironmentIdentifier, [](Environment& self) { return self.Identifier(); });
ENTRY(getReleaseType, [](Environment& self) { return self.releaseType; });
ENTRY(setReleaseType, [](Environment& self, Text type) { self.releaseType = std::move(type); });
ENTRY(getEnvironmentDetectionCanStart, [](Environment& self) { return self.detectionCanStart; });
// Takes no value: the call can only turn the flag on, whatever the hub's configuration said.
ENTRY(setEnvironmentDetectionCanStart, [](Environment& self) { self.detectionCanStart = true; });
ENTRY(getValueFromConfigurationFile, [](Environment&, const std::string& key) { return files::Setting(key); });

// On Linux this link leads to the running executable, so the folder doesn't depend on the working
// directory.
ENTRY(getApplicationBundleFolder,
      [](Environment&) { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string(); });
ENTRY(getApplicationDataFolder, [](Environment&) { return files::DataFolder().string(); });
ENTRY(getApplicationDocumentFolder, [](Environment&) { return (files::DataFolder() / "documents").string(); });
ENTRY(getApplicationCacheFolder, [](Environment&) { return files::CacheFolder().string(); });

ENTRY(getDevicePlatform, Constant<"pc">);
ENTRY(getDevicePlatformId, Constant<"pc">);
ENTRY(getPlatformId, Constant<"pc">);
ENTRY(getDeviceTypeId, Constant<"desktop">);
ENTRY(getPlayerNetworkId, Constant<"velk">);
ENTRY(getDeviceManufacturer, Constant<"unknown">);
ENTRY(getDeviceModel, SystemFact<&utsname::machine>);
ENTRY(getOperatingSystemVersion, SystemFact<&utsname::release>);
ENTRY(getDeviceUuid, DeviceIdGetter);
ENTRY(getDeviceIdentifierForVendor, DeviceIdGetter);
ENTRY(getDeviceIdentifierForAdvertiser, [](Environment&) { return Text(); });
// The refusal arrives through the callback at a later pump, with no text, false and the error as
// its three values.
ENTRY(retrieveAndroidAdvertisingId, [](Environment&, const Reply<Text, bool, Maybe<Error>>& reply) {
    reply.Fail(MakeError(Code::UNSUPPORTED, "This device has no advertising identifier"));
});

ENTRY(getLanguageCode, [](Environment& self) { return self.language; });
ENTRY(getCountryCode, [](Environment& self) { return self.country; });
ENTRY(getDeviceLocale, [](Environment& self) { return self.language + '_' + self.country; });
// The offset from UTC at this moment, such as `+0100`, so it follows summer time.
ENTRY(getDeviceTimeZone, [](Environment&) { return fmt::format("{:%z}", fmt::localtime(std::time(nullptr))); });
// False tells the program that the code was refused and the old one still stands.
ENTRY(setLanguageCode,
      [](Environment& self, const std::string& code) { return SetCode(self.language, code, std::tolower); });
ENTRY(setCountryCode,
      [](Environment& self, const std::string& code) { return SetCode(self.country, code, std::toupper); });

} // namespace native
