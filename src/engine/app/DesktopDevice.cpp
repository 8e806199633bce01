#include "engine/app/Device.h"

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>
#include <QUuid>

namespace engine {
namespace {

/// The computer as a phone: an id made once for this installation, no vibration, no notch.
class DesktopDevice : public Device {
public:
    QString Id() const override
    {
        // Sixteen hex digits, as a phone's own id has.
        static const QString kKey = "DeviceId";
        if (!settings::HasKey(kKey))
            settings::SetString(kKey, QUuid::createUuid().toString(QUuid::Id128).left(16));
        return settings::GetString(kKey);
    }

    bool IsDarkMode() const override
    {
        const QByteArray scheme = qgetenv("TRELM_COLOR_SCHEME");
        return scheme.isEmpty() ? true : scheme == "dark";
    }

    QString SystemVersion() const override { return QSysInfo::prettyProductName(); }

    void PlayHaptic(Haptic) override {}
    bool HasHaptics() const override { return false; }

    void CopyToClipboard(const QString& text) override
    {
        if (auto* clipboard = QGuiApplication::clipboard())
            clipboard->setText(text);
    }

    QMarginsF SafeArea() const override { return {}; }

    bool OpenUrl(const QString& url) override
    {
        const QUrl address(url);
        if (!address.isValid() || (address.scheme() != "http" && address.scheme() != "https"))
            return false;
        // No shell: the address is one argument of the browser's command.
        QString browser = qEnvironmentVariable("BROWSER");
        if (browser.isEmpty())
            browser = QStandardPaths::findExecutable("xdg-open");
        if (browser.isEmpty() || !QProcess::startDetached(browser, {url})) {
            log::Warning("[Device] No browser could be opened. Open this address yourself: {0}", url);
            return false;
        }
        return true;
    }
};

std::unique_ptr<Device>& Current()
{
    static std::unique_ptr<Device> device = std::make_unique<DesktopDevice>();
    return device;
}

} // namespace

Device& Device::Get()
{
    return *Current();
}

void Device::Set(std::unique_ptr<Device> device)
{
    Current() = device ? std::move(device) : std::make_unique<DesktopDevice>();
}

} // namespace engine
