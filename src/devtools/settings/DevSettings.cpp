/*
 * Holds one process-wide settings object, filled from a JSON file, and answers the samples'
 * questions about client secrets. Load() checks the file, writes what the SDK and the HTTP layer
 * need to the configuration folder, and only then replaces the object that Get() returns.
 */
#include "devtools/settings/DevSettings.h"

#include "engine/http/Http.h"
#include "engine/json/Json.h"
#include "engine/storage/Files.h"

namespace trelm::devtools {
namespace {

// Created on first use and then shared, so references from Get() see the values of a later Load().
DevSettings& Loaded()
{
    static DevSettings settings;
    return settings;
}

// Always returns false, so Load() can report and return in one statement; a null error is allowed.
bool Fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

const DevSettings& DevSettings::Get()
{
    return Loaded();
}

bool DevSettings::Load(const QString& path, QString* error)
{
    QString reason;
    const auto text = engine::files::Read(path, &reason);
    if (!text)
        return Fail(error, "the configuration " + path + " cannot be read: " + reason);
    auto read = engine::json::Parse<DevSettings>(*text, &reason);
    if (!read)
        return Fail(error, "the configuration does not read: " + reason);
    if (!read->Settings || !read->Developer || read->AccountService.isEmpty())
        return Fail(error, "the configuration lacks the settings, the account service or the developer values");

    // The SDK's libraries take their account service from a file of their own.
    const QString folder = engine::paths::Configuration();
    // Captures by reference, so it reports the reason that the failed write has just filled in.
    const auto unwritable = [&] {
        return Fail(error, "the configuration folder " + folder + " cannot be written: " + reason);
    };
    if (!engine::files::WriteAtomically(folder + "/velk.conf", "AccountService=" + read->AccountService.toUtf8() + '\n',
                                        &reason))
        return unwritable();
    // An empty certificate skips this step, and no extra CA file is registered.
    if (!read->Developer->TrustedCertificate.isEmpty()) {
        const QString certificate = folder + "/developer-ca.pem";
        if (!engine::files::WriteAtomically(certificate, read->Developer->TrustedCertificate.toUtf8(), &reason))
            return unwritable();
        engine::http::SetExtraCaFile(certificate);
    }
    // Reached only when every step above succeeded; a failed Load() leaves the earlier settings in
    // place.
    Loaded() = std::move(*read);
    return true;
}

const trelm::Settings& DevSettings::Client() const
{
    // A static, so that the returned reference stays valid after the call.
    static const trelm::Settings none;
    return Settings ? *Settings : none;
}

const trelm::devtools::Developer& DevSettings::Values() const
{
    static const trelm::devtools::Developer none;
    return Developer ? *Developer : none;
}

DemoClient DevSettings::SecretsOf(const QString& clientId) const
{
    if (const DemoClient* demo = Values().DemoClients.Find(clientId))
        return *demo;
    // Any id without an entry of its own gets the app's secrets, not an error.
    return {Client().VelkClientSecret, Client().VelkCryptSecret};
}

DemoClient DevSettings::AppSampleSecrets() const
{
    return {Values().IntClientSecret, SecretsOf("VELK_SDK_DEMO_GP_CLIENT").CryptSecret};
}

} // namespace trelm::devtools
