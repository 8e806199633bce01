/*
 * Each effect, whether asked for by kind through HapticFeedback or by its own method, ends in
 * Play, which checks the shared switch and picks what the device is to do. A device without
 * haptics gets a plain vibration instead.
 */
#include "Haptic.h"

#include "engine/app/Device.h"
#include "engine/core/Log.h"

namespace trelm {

namespace {
bool g_isHapticAllowed = true;
}

// The request is logged before anything is decided, so the log also shows those that play nothing.
void Haptic::HapticFeedback(HapticType androidType, HapticType iosType)
{
    engine::log::Info("Haptic Feedback Requested: AndroidType " + engine::EnumName(androidType) +
                      " iOSType: " + engine::EnumName(iosType));
    switch (androidType) {
    case HapticType::Double_Click:
        DoubleClick();
        break;
    case HapticType::Tick:
        Tick();
        break;
    case HapticType::Click:
        Click();
        break;
    // Stopped here, since Play would turn it into a click.
    case HapticType::None:
        break;
    }
}

void Haptic::Click()
{
    Play(HapticType::Click);
}

void Haptic::Tick()
{
    Play(HapticType::Tick);
}

void Haptic::DoubleClick()
{
    Play(HapticType::Double_Click);
}

void Haptic::SetAllowed(bool allowed)
{
    g_isHapticAllowed = allowed;
}

void Haptic::Play(HapticType type)
{
    // Tested before the device is touched: with the switch off, not even the fallback vibration
    // plays.
    if (!g_isHapticAllowed) {
        engine::log::Info("Haptic not allowed");
        return;
    }
    engine::Device& device = engine::Device::Get();
    const int number = int(type);
    engine::log::Info("Android Preset Haptic: INIT done {0}", number);
    if (!device.HasHaptics()) {
        // Without the preset effects the phone gives its default short buzz.
        device.PlayHaptic(engine::Device::Haptic::Vibrate);
        return;
    }
    engine::log::Info("Android Preset Haptic: found vibrator {0}", number);
    engine::log::Info("Android Preset Haptic: effect found {0}", number);
    // Tick and double click are matched by name; any other kind becomes a click.
    const auto effect = type == HapticType::Tick           ? engine::Device::Haptic::Tick
                        : type == HapticType::Double_Click ? engine::Device::Haptic::DoubleClick
                                                           : engine::Device::Haptic::Click;
    engine::log::Info("Android Preset Haptic: Using Effect ID {0}", int(effect));
    device.PlayHaptic(effect);
    engine::log::Info("Android Preset: Vibrate called successfully with Attributes");
}

} // namespace trelm
