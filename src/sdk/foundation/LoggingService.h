#pragma once

#include "sdk/bridge/Callback.h"
#include "sdk/bridge/Hub.h"
#include "sdk/bridge/records/Basics.h"

namespace velk::foundation {

/// The SDK's own log: its thresholds, and where its messages go.
class ILoggingService : public Wrapper<"velk_foundation_ILoggingService_destroy"> {
public:
    enum class LogLevel : std::uint8_t {
        ALL = 0,
        VERBOSE = 1,
        DBG = 2,
        INFO = 4,
        WARN = 8,
        ERR = 16,
        FATAL = 32,
        NONE = 255,

        DEBUG = DBG,
        kAll = ALL,
        kVerbose = VERBOSE,
        kDebug = DBG,
        kInfo = INFO,
        kWarn = WARN,
        kError = ERR,
        kFatal = FATAL,
        kNone = NONE,
    };

    enum class LoggingCallbackMode : std::uint8_t { OnInvokeCallbacks, Immediate };

    struct LogMessage {
        LogLevel level{};
        Text title;
        Text message;
        Maybe<Timestamp> timestamp;
    };

    using Wrapper::Wrapper;

    void writeMessage(const Text& packageName, LogLevel level, const Text& title, const Text& message);
    void setThresholdLogLevel(LogLevel threshold);
    void setThresholdLogLevel(const Text& packageName, LogLevel threshold);
    LogLevel getThresholdLogLevel() const;
    LogLevel getThresholdLogLevel(const Text& packageName) const;
    bool isConsoleLoggingEnabled() const;
    void enableConsoleLogging(bool enable);
    void enableFileLogging(bool enable);
    void setLogFileName(const Text& name);
    Text getLogFileName() const;
    void deleteLogFiles(const Text& nameToDelete, const Text& newName);
    Text getLogFilePath() const;

    /// Reports every later message; in mode `Immediate` on whichever thread logs it.
    void addLoggingCallback(const velk::Callback<LogMessage>& callback, LoggingCallbackMode mode);
};

/// Writes to the SDK's log for one package at one level.
class Logger : public Wrapper<"velk_foundation_Logger_destroy"> {
public:
    using Wrapper::Wrapper;

    void write(const Text& title, const Text& message);
};

namespace LoggingService {
std::shared_ptr<ILoggingService> getService(const std::shared_ptr<IHub>& hub);
std::shared_ptr<Logger> getLogger(const std::shared_ptr<IHub>& hub, const Text& packageName,
                                  ILoggingService::LogLevel level);
void logFailure(const Text& title, const Text& message);
void logFailure(const Text& title, const Text& message, const Text& args);
} // namespace LoggingService

} // namespace velk::foundation
