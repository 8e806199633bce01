#pragma once

#include "native/core/Reply.h"
#include "sdk/foundation/LoggingService.h"

#include <filesystem>

namespace native {

/// A hub's log. A message that reaches its package's threshold goes to the callbacks, the console and the file.
class Logging : public Object {
public:
    using Level = velk::foundation::ILoggingService::LogLevel;
    using Message = velk::foundation::ILoggingService::LogMessage;

    using Object::Object;

    void Write(const std::string& package, Level level, const Text& title, const Text& message);
    Level ThresholdOf(const std::string& package) const;
    static std::filesystem::path FileOf(const std::string& name);

    Level threshold = Level::WARN;
    std::map<std::string, Level> packageThresholds;
    bool toConsole = true;
    bool toFile = false;
    std::string fileName = "velk.log";
    Listeners<Maybe<Message>> pumpedListeners;
    std::vector<Reply<Maybe<Message>>> immediateListeners;
};

} // namespace native
