#pragma once

#include <QMarginsF>
#include <QString>

#include <memory>

namespace engine {

/// The phone's own services, one implementation a platform. The desktop's stands in on a computer.
class Device {
public:
    enum class Haptic { Click, Tick, DoubleClick, Vibrate };

    virtual ~Device() = default;

    static Device& Get();
    /// Replaces the device, as a test does; null restores the desktop's.
    static void Set(std::unique_ptr<Device> device);

    /// Stable for this installation.
    virtual QString Id() const = 0;
    virtual bool IsDarkMode() const = 0;
    virtual QString SystemVersion() const = 0;
    virtual void PlayHaptic(Haptic haptic) = 0;
    virtual bool HasHaptics() const = 0;
    virtual void CopyToClipboard(const QString& text) = 0;
    /// In canvas units, from each edge.
    virtual QMarginsF SafeArea() const = 0;
    /// Opens an http or https address in the system browser; false when nothing could open it.
    virtual bool OpenUrl(const QString& url) = 0;
    /// Empties the platform's cache of downloaded content bundles; false when the platform refuses at this moment.
    /// The desktop downloads none, so it has nothing to refuse.
    virtual bool ClearContentCache() { return true; }
    /// Starts the platform's native IO support that the SDK's identity services need, once before they are made.
    /// The desktop needs none.
    virtual void StartNativeIo() {}
};

} // namespace engine
