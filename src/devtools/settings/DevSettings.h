#pragma once

#include "gateway/protocol/Environment.h"

#include <QString>

#include <optional>

namespace trelm::devtools {

/// The secrets of one of the SDK's demo clients, which its sample signs in with.
struct DemoClient {
    QString ClientSecret;
    QString CryptSecret;

    JSON_FIELDS(ClientSecret, CryptSecret)
};

/// The values that the developer screens need beyond the app's own: the peers' hosts, the trusted certificate, the
/// retrofit game tokens and the sample e-mail and code.
struct Developer {
    QString AccountsHost;
    QString AccountGatewayHost;
    QString GatewayHost;
    /// PEM; trusted beside the system's certificates, and only because this setting names it.
    QString TrustedCertificate;
    QString LoginGameToken;
    QString UnlinkGameToken;
    QString AndroidServerClientId;
    QString SampleEmail;
    QString DummyCode;
    /// The publisher's web, help and terms sites, which the test sign-in's links open.
    QString WebsiteHost;
    QString HelpHost;
    QString TermsHost;
    /// The content servers', where card pictures are.
    QString ContentHost;
    /// The test sign-in client's secrets for the integration environment; the production ones are the
    /// environment's own.
    QString IntClientSecret;
    QString IntCryptSecret;
    /// The previous year's client has a secret of its own in each environment.
    QString PreviousYearIntClientSecret;
    QString PreviousYearProdClientSecret;
    /// By client id.
    engine::OrderedMap<QString, trelm::devtools::DemoClient> DemoClients;

    JSON_FIELDS(AccountsHost, AccountGatewayHost, GatewayHost, TrustedCertificate, LoginGameToken, UnlinkGameToken,
                AndroidServerClientId, SampleEmail, DummyCode, WebsiteHost, HelpHost, TermsHost, ContentHost,
                IntClientSecret, IntCryptSecret, PreviousYearIntClientSecret, PreviousYearProdClientSecret, DemoClients)
};

/// The configuration file of a run: the app's environment, the SDK's account service and the developer values.
/// The sandbox writes one; nothing real is built in. Its secrets are never logged or shown.
struct DevSettings {
    bool Production = false;
    std::optional<trelm::Settings> Settings;
    engine::OrderedMap<UserPlatformType, trelm::UserPlatform> UserPlatform;
    QString AccountService;
    std::optional<trelm::devtools::Developer> Developer;

    JSON_FIELDS(Production, Settings, UserPlatform, AccountService, Developer)

    /// The loaded settings; empty ones before `Load`.
    static const DevSettings& Get();
    /// Reads the file, then tells the SDK's libraries where the account service is and trusts the certificate.
    /// False, with the reason, when the file cannot be read or lacks its settings.
    static bool Load(const QString& path, QString* error = nullptr);

    /// Empty values while none are loaded.
    const trelm::Settings& Client() const;
    const trelm::devtools::Developer& Values() const;
    /// The secrets that a sample signs in with: a demo client's own, or the app's for the app's client.
    DemoClient SecretsOf(const QString& clientId) const;
    /// What the app's own sign-in samples sign the app's client in with: its integration secret, and the crypt secret
    /// of the SDK's demo client.
    DemoClient AppSampleSecrets() const;
};

} // namespace trelm::devtools
