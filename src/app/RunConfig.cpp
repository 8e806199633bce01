#include "app/RunConfig.h"

#include "engine/json/Json.h"
#include "engine/storage/Files.h"
#include "gateway/remote/PyreManager.h"

namespace trelm::RunConfig {

namespace {

struct ServiceAddresses {
    QString RemoteConfig;
    QString Analytics;
    QString CrashReports;
    /// The maker's web site, ending with "/".
    QString Website;

    JSON_FIELDS(RemoteConfig, Analytics, CrashReports, Website)
};

struct Peers {
    std::optional<ServiceAddresses> RemoteServices;
    QString AccountService;
    QString StorePage;

    JSON_FIELDS(RemoteServices, AccountService, StorePage)
};

std::optional<trelm::Environment>& Loaded()
{
    static std::optional<trelm::Environment> environment;
    return environment;
}

QString& LoadedStorePage()
{
    static QString page = "https://store.trelm.example/app/trelm";
    return page;
}

QString& LoadedWebsite()
{
    static QString website = "https://www.trelm.example/";
    return website;
}

bool Fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

bool Load(const QString& path, QString* error)
{
    QString reason;
    const std::optional<QByteArray> text = engine::files::Read(path, &reason);
    if (!text)
        return Fail(error, "the configuration " + path + " cannot be read: " + reason);
    std::optional<trelm::Environment> environment = engine::json::Parse<trelm::Environment>(*text, &reason);
    const std::optional<Peers> peers = engine::json::Parse<Peers>(*text, &reason);
    if (!environment || !peers)
        return Fail(error, "the configuration cannot be read: " + reason);
    if (!environment->Settings || !peers->RemoteServices || peers->AccountService.isEmpty())
        return Fail(error, "the configuration lacks the settings, the remote services or the account service");

    // The SDK's libraries take their account service from a file of their own.
    const QString folder = engine::paths::Configuration();
    if (!engine::files::WriteAtomically(folder + "/velk.conf",
                                        "AccountService=" + peers->AccountService.toUtf8() + '\n', &reason))
        return Fail(error, "the configuration folder " + folder + " cannot be written: " + reason);
    const ServiceAddresses& services = *peers->RemoteServices;
    PyreManager::SetServiceAddresses({services.RemoteConfig, services.Analytics, services.CrashReports});
    if (!services.Website.isEmpty())
        LoadedWebsite() = services.Website.endsWith('/') ? services.Website : services.Website + '/';
    if (!peers->StorePage.isEmpty())
        LoadedStorePage() = peers->StorePage;
    Loaded() = std::move(environment);
    return true;
}

std::optional<trelm::Environment> Environment()
{
    return Loaded();
}

QString StorePage()
{
    return LoadedStorePage();
}

QString Website()
{
    return LoadedWebsite();
}

} // namespace trelm::RunConfig
