#pragma once

#include "engine/core/Format.h"

#include <functional>

/// The app's one log. Safe on any thread.
namespace engine::log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, const QString&)>;

/// Switches the output on or off; `TRELM_LOG=1` in the environment keeps it on.
void SetEnabled(bool enabled);
bool IsEnabled();

/// Sends the lines somewhere other than standard error; an empty sink restores that.
void SetSink(Sink sink);

void Write(Level level, const QString& line);

/// A pattern without arguments is written as it stands, braces and all.
template <typename... Args>
void Write(Level level, const QString& pattern, const Args&... arguments)
{
    if (IsEnabled())
        Write(level, Format(pattern, arguments...));
}

template <typename... Args>
void Info(const QString& pattern, const Args&... arguments)
{
    Write(Level::Info, pattern, arguments...);
}

template <typename... Args>
void Warning(const QString& pattern, const Args&... arguments)
{
    Write(Level::Warning, pattern, arguments...);
}

template <typename... Args>
void Error(const QString& pattern, const Args&... arguments)
{
    Write(Level::Error, pattern, arguments...);
}

/// Runs one step of the frame; a step that throws is logged, and the frame goes on.
template <typename Step>
void Catching(const Step& step)
{
    try {
        step();
    } catch (const std::exception& failure) {
        Error("Unhandled exception: {0}", failure.what());
    }
}

} // namespace engine::log
