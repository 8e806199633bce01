#include "native/foundation/Logging.h"

#include "native/core/Entry.h"
#include "native/core/Files.h"

#include <fmt/chrono.h>

namespace native {
namespace {

using Level = Logging::Level;
using Mode = velk::foundation::ILoggingService::LoggingCallbackMode;

struct Logger : Object {
    Logger(Hub& hub, std::string packageName, Level messageLevel)
        : Object(hub), package(std::move(packageName)), level(messageLevel)
    {
    }

    const std::string package;
    const Level level;
};

const char* NameOf(Level level)
{
    constexpr std::pair<Level, const char*> kNames[] = {{Level::FATAL, "FATAL"},
                                                        {Level::ERR, "ERROR"},
                                                        {Level::WARN, "WARN"},
                                                        {Level::INFO, "INFO"},
                                                        {Level::DBG, "DEBUG"}};
    for (const auto& [least, name] : kNames) {
        if (level >= least)
            return name;
    }
    return "VERBOSE";
}

/// A failure names no hub, so it goes to the log of each.
void LogFailure(const Text& title, const Text& message)
{
    for (const auto& object : AllObjects()) {
        if (const auto hub = std::dynamic_pointer_cast<Hub>(object))
            hub->Service<Logging>().Write("VelkFoundation", Level::ERR, title, message);
    }
}

/// Throws `Failure(INVALID_ARGUMENT)` for a name that would lead out of the folder of logs, or that no file can
/// have: the lines written to it would be lost.
void RequireLogName(std::string_view name)
{
    files::RequireFileName(name, "log's name");
    files::RequireFits(files::Escape(name), "log's name");
}

} // namespace

void Logging::Write(const std::string& package, Level level, const Text& title, const Text& message)
{
    if (level == Level::NONE || level < ThresholdOf(package))
        return;
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);

    const Message record{level, title, message, {{now.tv_sec, static_cast<std::uint32_t>(now.tv_nsec)}}};
    pumpedListeners(record);
    for (const auto& listener : immediateListeners)
        listener.Immediately(record);

    const std::string line = fmt::format("{:%F %T} {} [{}] {}: {}\n", fmt::gmtime(now.tv_sec), NameOf(level), package,
                                         title.value_or(""), message.value_or(""));
    if (toConsole)
        std::fputs(line.c_str(), stderr);
    if (toFile)
        files::Append(FileOf(fileName), line);
}

Level Logging::ThresholdOf(const std::string& package) const
{
    const auto found = packageThresholds.find(package);
    return found == packageThresholds.end() ? threshold : found->second;
}

std::filesystem::path Logging::FileOf(const std::string& name)
{
    return files::SdkFolder() / "logs" / files::Escape(name);
}

VELK_ENTRY(velk_foundation_IHub_getLoggingService, ServiceGetter<Logging>);
VELK_ENTRY(velk_foundation_LoggingService_getService, ServiceGetter<Logging>);
VELK_ENTRY(velk_foundation_LoggingService_logFailure_0,
           [](const Text& title, const Text& message) { LogFailure(title, message); });
VELK_ENTRY(velk_foundation_LoggingService_logFailure_1,
           [](const Text& title, const std::string& message, const std::string& args) {
               LogFailure(title, args.empty() ? message : message + ' ' + args);
           });

VELK_ENTRY(velk_foundation_LoggingService_getLogger, [](Hub& hub, std::string package, Level level) {
    return std::make_shared<Logger>(hub, std::move(package), level);
});
VELK_ENTRY(velk_foundation_Logger_write, [](Logger& self, const Text& title, const Text& message) {
    self.hub().Service<Logging>().Write(self.package, self.level, title, message);
});
VELK_ENTRY(velk_foundation_Logger_destroy, Destroyer<Logger>);

#define ENTRY(operation, ...) VELK_ENTRY(velk_foundation_ILoggingService_##operation, __VA_ARGS__)

ENTRY(destroy, Destroyer<Logging>);
ENTRY(writeMessage, [](Logging& self, const std::string& package, Level level, const Text& title, const Text& message) {
    self.Write(package, level, title, message);
});
ENTRY(setThresholdLogLevel_0, [](Logging& self, Level level) { self.threshold = level; });
ENTRY(setThresholdLogLevel_1,
      [](Logging& self, const std::string& package, Level level) { self.packageThresholds[package] = level; });
ENTRY(getThresholdLogLevel_0, [](Logging& self) { return self.threshold; });
ENTRY(getThresholdLogLevel_1, [](Logging& self, const std::string& package) { return self.ThresholdOf(package); });
ENTRY(isConsoleLoggingEnabled, [](Logging& self) { return self.toConsole; });
ENTRY(enableConsoleLogging, [](Logging& self, bool enable) { self.toConsole = enable; });
ENTRY(enableFileLogging, [](Logging& self, bool enable) { self.toFile = enable; });
ENTRY(getLogFileName, [](Logging& self) { return self.fileName; });
ENTRY(getLogFilePath, [](Logging& self) { return Logging::FileOf(self.fileName).string(); });
// A name that would lead out of the folder of logs, or is too long for a file, is refused, and the log keeps its file.
ENTRY(setLogFileName, [](Logging& self, const std::string& name) {
    if (!name.empty()) {
        RequireLogName(name);
        self.fileName = name;
    }
});
ENTRY(deleteLogFiles, [](Logging& self, const std::string& nameToDelete, const std::string& newName) {
    const std::string& doomed = nameToDelete.empty() ? self.fileName : nameToDelete;
    RequireLogName(doomed);
    if (!newName.empty())
        RequireLogName(newName);
    std::error_code ignored;
    std::filesystem::remove(Logging::FileOf(doomed), ignored);
    if (!newName.empty())
        self.fileName = newName;
});
ENTRY(addLoggingCallback, [](Logging& self, const Reply<Maybe<Logging::Message>>& listener, Mode mode) {
    if (mode == Mode::Immediate)
        self.immediateListeners.push_back(listener);
    else
        self.pumpedListeners.Add(listener);
});

} // namespace native
