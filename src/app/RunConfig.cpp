/*
 * Turns a configuration, read from a file or decrypted from the app's resources, into settings for
 * the whole process. Both ways meet in Apply(), which parses the same text twice, once as the
 * environment and once for the other peers, and checks it before using it. The results live in
 * function-local statics that the getters copy out, so a load must come before the code that reads
 * them. Until one succeeds there is no environment, and the two page addresses are the built-in
 * ones.
 */
#include "app/RunConfig.h"

#include "engine/json/Json.h"
#include "engine/storage/Files.h"
#include "gateway/protocol/EncryptionUtil.h"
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
    // Optional, so that a missing block can be told from one with empty fields. Apply() refuses
    // only the missing block and passes empty addresses inside it on as they are.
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

/// Takes the peers of a configuration's text; and its environment, unless the packaged one is to be loaded.
bool Apply(const QByteArray& text, bool keepsEnvironment, QString* error)
{
    QString reason;
    std::optional<trelm::Environment> environment = engine::json::Parse<trelm::Environment>(text, &reason);
    const std::optional<Peers> peers = engine::json::Parse<Peers>(text, &reason);
    if (!environment || !peers)
        return Fail(error, "the configuration cannot be read: " + reason);
    // The first missing part is the one reported: a text without settings and without an account
    // service gives "the configuration lacks the settings". The store page and the web site are
    // not listed, because they have built-in values to fall back on.
    const std::pair<bool, const char*> needed[] = {{bool(environment->Settings), "the settings"},
                                                   {!environment->UserPlatform.empty(), "the platforms"},
                                                   {bool(peers->RemoteServices), "the remote services"},
                                                   {!peers->AccountService.isEmpty(), "the account service"}};
    for (const auto& [present, what] : needed) {
        if (!present)
            return Fail(error, QString("the configuration lacks ") + what);
    }

    // The SDK's libraries take their account service from a file of their own.
    const QString folder = engine::paths::Configuration();
    // This is the last step that can fail, and it comes before any value in memory changes. A
    // folder that cannot be written thus leaves the earlier settings in force.
    if (!engine::files::WriteAtomically(folder + "/velk.conf",
                                        "AccountService=" + peers->AccountService.toUtf8() + '\n', &reason))
        return Fail(error, "the configuration folder " + folder + " cannot be written: " + reason);
    const ServiceAddresses& services = *peers->RemoteServices;
    PyreManager::SetServiceAddresses({services.RemoteConfig, services.Analytics, services.CrashReports});
    // The slash is added when it is missing, so that callers can append a path directly: a site
    // ending in ".example" is stored ending in ".example/". An empty value keeps the address
    // already in force.
    if (!services.Website.isEmpty())
        LoadedWebsite() = services.Website.endsWith('/') ? services.Website : services.Website + '/';
    if (!peers->StorePage.isEmpty())
        LoadedStorePage() = peers->StorePage;
    // The reset matters when a file was loaded earlier: its environment would otherwise still be
    // returned, although an empty result is what stands for the packaged one.
    if (keepsEnvironment)
        Loaded() = std::move(environment);
    else
        Loaded().reset();
    return true;
}

} // namespace

bool Load(const QString& path, QString* error)
{
    QString reason;
    const std::optional<QByteArray> text = engine::files::Read(path, &reason);
    if (!text)
        return Fail(error, "the configuration " + path + " cannot be read: " + reason);
    return Apply(*text, true, error);
}

bool LoadPackaged(QString* error)
{
    const auto resource = engine::resources::Load(EnvironmentResourcePath(EnvironmentType::Production));
    if (!resource)
        return Fail(error, "the app holds no packaged environment");
    // Decryption yields nothing on failure, which is reported separately from a missing resource,
    // so the reason tells which of the two happened.
    const auto text = EncryptionUtil::DecryptAes(*resource);
    if (!text)
        return Fail(error, "the packaged environment does not decrypt with this build's key");
    // The environment itself is loaded where the gateway starts; only the other peers are taken here.
    return Apply(*text, false, error);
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
