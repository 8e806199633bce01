/*
 * Lets a test control the device and read the log. The device answers from plain fields and
 * records what it is asked to do; the log capture collects lines and levels. Both install
 * themselves in state shared by the whole engine and undo it in a destructor, so a test must keep
 * the returned handle or the object alive as long as it needs the effect.
 */
#pragma once

#include "engine/app/Device.h"
#include "engine/core/Log.h"

#include <QStringList>

#include <vector>

/// A phone whose appearance a test sets and whose buzzes it counts. It replaces the device while it lives.
class FakeDevice : public engine::Device {
public:
    struct Handle {
        // Not owned: the device was moved into the engine, and the pointer must not outlive this
        // handle.
        FakeDevice* device;
        ~Handle() { engine::Device::Set(nullptr); }
        FakeDevice* operator->() const { return device; }
    };

    static Handle Install()
    {
        auto device = std::make_unique<FakeDevice>();
        FakeDevice* raw = device.get();
        engine::Device::Set(std::move(device));
        return {raw};
    }

    QString Id() const override { return "test-device"; }
    bool IsDarkMode() const override { return isDark; }
    QString SystemVersion() const override { return "1"; }
    void PlayHaptic(Haptic haptic) override { haptics.push_back(haptic); }
    bool HasHaptics() const override { return hasHaptics; }
    void CopyToClipboard(const QString& text) override
    {
        clipboard = text;
        ++copies;
    }
    QMarginsF SafeArea() const override { return safeArea; }
    bool OpenUrl(const QString&) override { return false; }
    void StartNativeIo() override { ++nativeIoStarts; }

    bool isDark = true;
    bool hasHaptics = true;
    std::vector<Haptic> haptics;
    QString clipboard;
    int copies = 0;
    int nativeIoStarts = 0;
    QMarginsF safeArea;
};

/// The log's lines while it lives.
struct LogLines {
    // Read before logging is switched on, so the destructor can restore the former setting.
    LogLines() : wasEnabled(engine::log::IsEnabled())
    {
        engine::log::SetEnabled(true);
        engine::log::SetSink([this](engine::log::Level level, const QString& line) {
            lines << line;
            levels.push_back(level);
        });
    }
    ~LogLines()
    {
        engine::log::SetSink({});
        engine::log::SetEnabled(wasEnabled);
    }
    // Matches a whole line, not a part of one.
    bool Has(const QString& text) const { return lines.contains(text); }
    bool wasEnabled;
    QStringList lines;
    std::vector<engine::log::Level> levels;
};
