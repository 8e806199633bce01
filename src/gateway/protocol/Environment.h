#pragma once

#include "engine/json/Record.h"

#include <optional>

namespace trelm {

NAMED_ENUM(EnvironmentType, Test, Production);

NAMED_ENUM(UserPlatformType, PS5, XBSX, PC, SWITCH2);

/// The addresses, client credentials and timings of the services. The secrets in it are never logged or shown.
struct Settings {
    QString ServiceEnvironment;
    bool UseMessageAuth = false;
    QString Description;
    QString ServiceName;
    QString UserAgreement;
    QString Pncp;
    QString VelkConnect;
    QString VelkGateway;
    QString VelkRedirectUriBase;
    QString VelkClientId;
    QString VelkClientSecret;
    QString VelkCryptSecret;
    QString VelkEncryptionSeed;
    QString CorvaneApplicationKey;
    /// The game gateway's base address, ending with "/".
    QString CorvaneWalUrl;
    QString DataServerYear;
    QString DataServer;
    QString AuthenticationSource;
    /// Seconds.
    int HeartbeatInterval = 0;
    int ApiVersion = 0;

    JSON_FIELDS(ServiceEnvironment, UseMessageAuth, Description, ServiceName, UserAgreement, Pncp, VelkConnect,
                VelkGateway, VelkRedirectUriBase, VelkClientId, VelkClientSecret, VelkCryptSecret, VelkEncryptionSeed,
                CorvaneApplicationKey, CorvaneWalUrl, DataServerYear, DataServer, AuthenticationSource,
                HeartbeatInterval, ApiVersion)
};

/// A console platform offered for sign-in.
struct UserPlatform {
    QString DisplayName;
    QString FullDisplayName;
    /// Matched against a persona's namespace.
    QString Namespace;
    QString PlatformName;
    QString PidType;
    QString Title;
    std::optional<QString> CorvaneServiceId;
    QString CorvaneProductName;

    JSON_FIELDS(DisplayName, FullDisplayName, Namespace, PlatformName, PidType, Title, CorvaneServiceId,
                CorvaneProductName)
};

/// What the app needs to reach its services.
struct Environment {
    bool Production = false;
    std::optional<trelm::Settings> Settings;
    /// In the order of the file, which is the order in which personas are offered.
    engine::OrderedMap<UserPlatformType, trelm::UserPlatform> UserPlatform;

    JSON_FIELDS(Production, Settings, UserPlatform)
};

/// The resource of a type, relative to the assets.
QString EnvironmentResourcePath(EnvironmentType type);

/// Decrypts and reads an environment. None, with the reason, when it cannot be; the text itself is never quoted.
std::optional<Environment> DecryptEnvironment(QByteArrayView resource, QString* error = nullptr);

/// The resource for an environment's JSON text. None, with the reason, for a text that does not read as an
/// environment with settings, so that a misspelt file is caught before it is packaged.
std::optional<QByteArray> EncryptEnvironment(QByteArrayView json, QString* error = nullptr);

/// Loads the packaged environment of a type, logging the outcome.
std::optional<Environment> LoadEnvironment(EnvironmentType type);

} // namespace trelm
