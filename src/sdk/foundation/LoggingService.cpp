#include "sdk/foundation/LoggingService.h"

#include "sdk/bridge/interop/Call.h"
#include "sdk/bridge/interop/CallbackHelper.h"

namespace velk::foundation {

void ILoggingService::writeMessage(const Text& packageName, LogLevel level, const Text& title, const Text& message)
{
    Call<"velk_foundation_ILoggingService_writeMessage">(m_handle, packageName, level, title, message);
}

void ILoggingService::setThresholdLogLevel(LogLevel threshold)
{
    Call<"velk_foundation_ILoggingService_setThresholdLogLevel_0">(m_handle, threshold);
}

void ILoggingService::setThresholdLogLevel(const Text& packageName, LogLevel threshold)
{
    Call<"velk_foundation_ILoggingService_setThresholdLogLevel_1">(m_handle, packageName, threshold);
}

ILoggingService::LogLevel ILoggingService::getThresholdLogLevel() const
{
    return Call<"velk_foundation_ILoggingService_getThresholdLogLevel_0", LogLevel>(m_handle);
}

ILoggingService::LogLevel ILoggingService::getThresholdLogLevel(const Text& packageName) const
{
    return Call<"velk_foundation_ILoggingService_getThresholdLogLevel_1", LogLevel>(m_handle, packageName);
}

bool ILoggingService::isConsoleLoggingEnabled() const
{
    return Call<"velk_foundation_ILoggingService_isConsoleLoggingEnabled", bool>(m_handle);
}

void ILoggingService::enableConsoleLogging(bool enable)
{
    Call<"velk_foundation_ILoggingService_enableConsoleLogging">(m_handle, enable);
}

void ILoggingService::enableFileLogging(bool enable)
{
    Call<"velk_foundation_ILoggingService_enableFileLogging">(m_handle, enable);
}

void ILoggingService::setLogFileName(const Text& name)
{
    Call<"velk_foundation_ILoggingService_setLogFileName">(m_handle, name);
}

Text ILoggingService::getLogFileName() const
{
    return Call<"velk_foundation_ILoggingService_getLogFileName", Text>(m_handle);
}

void ILoggingService::deleteLogFiles(const Text& nameToDelete, const Text& newName)
{
    Call<"velk_foundation_ILoggingService_deleteLogFiles">(m_handle, nameToDelete, newName);
}

Text ILoggingService::getLogFilePath() const
{
    return Call<"velk_foundation_ILoggingService_getLogFilePath", Text>(m_handle);
}

void ILoggingService::addLoggingCallback(const velk::Callback<LogMessage>& callback, LoggingCallbackMode mode)
{
    const CallbackHelper::ListenerScope listener;
    Call<"velk_foundation_ILoggingService_addLoggingCallback">(m_handle, callback, mode);
}

void Logger::write(const Text& title, const Text& message)
{
    Call<"velk_foundation_Logger_write">(m_handle, title, message);
}

std::shared_ptr<ILoggingService> LoggingService::getService(const std::shared_ptr<IHub>& hub)
{
    return Call<"velk_foundation_LoggingService_getService", ILoggingService>(hub);
}

std::shared_ptr<Logger> LoggingService::getLogger(const std::shared_ptr<IHub>& hub, const Text& packageName,
                                                  ILoggingService::LogLevel level)
{
    return Call<"velk_foundation_LoggingService_getLogger", Logger>(hub, packageName, level);
}

void LoggingService::logFailure(const Text& title, const Text& message)
{
    Call<"velk_foundation_LoggingService_logFailure_0">(title, message);
}

void LoggingService::logFailure(const Text& title, const Text& message, const Text& args)
{
    Call<"velk_foundation_LoggingService_logFailure_1">(title, message, args);
}

} // namespace velk::foundation
