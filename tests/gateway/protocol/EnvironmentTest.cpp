#include "gateway/protocol/Environment.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "gateway/protocol/EncryptionUtil.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace trelm {
namespace {

TEST(Environment, ReadsBackWhatTheBuildsKeyEncryptedInTheFilesOrder)
{
    const QByteArray plain = R"({"production":true,"Settings":{"CorvaneWalUrl":"https://gate.example.test/",
        "heartbeatinterval":45},"UserPlatform":{"XBSX":{"Namespace":"xbl","PlatformName":"Xbox"},
        "PS5":{"Namespace":"psn","CorvaneServiceId":"quartz-2027"}}})";
    const QByteArray resource = EncryptEnvironment(plain).value();
    ASSERT_EQ(resource.size() % 16, 0);

    QString error;
    const auto environment = DecryptEnvironment(resource, &error);
    ASSERT_TRUE(environment) << error.toStdString();
    EXPECT_TRUE(environment->Production);
    EXPECT_EQ(environment->Settings->CorvaneWalUrl, "https://gate.example.test/");
    EXPECT_EQ(environment->Settings->HeartbeatInterval, 45);
    ASSERT_EQ(environment->UserPlatform.size(), 2u);
    EXPECT_EQ(environment->UserPlatform.begin()->first, UserPlatformType::XBSX);
    EXPECT_EQ(environment->UserPlatform.Find(UserPlatformType::PS5)->CorvaneServiceId, "quartz-2027");
}

TEST(Environment, WhatDoesNotDecryptOrReadStaysAbsentWithAReason)
{
    const QByteArray ivOnly(16, '\x01');
    const QByteArray notAnEnvironment = EncryptionUtil::EncryptAes(R"({"Settings":[1,2]})").value();
    const QByteArray notJson = EncryptionUtil::EncryptAes("Settings=1").value();
    QByteArray truncated = EncryptionUtil::EncryptAes("{}").value();
    truncated.chop(1);
    for (const QByteArray& resource : {QByteArray(), ivOnly, truncated, notAnEnvironment, notJson}) {
        QString error;
        EXPECT_EQ(DecryptEnvironment(resource, &error), std::nullopt);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(error.contains("Settings=1"));
    }
    EXPECT_EQ(EnvironmentResourcePath(EnvironmentType::Production), "Environments/envProd");
    EXPECT_EQ(EnvironmentResourcePath(EnvironmentType::Test), "Environments/envTest");
}

TEST(Environment, OnlyAnEnvironmentWithSettingsIsEncrypted)
{
    for (const QByteArray& json : {QByteArray(R"({"UserPlatform":{}})"), QByteArray(R"({"Settings":)"),
                                   QByteArray(R"({"UserPlatform":{"PS6":{}},"Settings":{}})")}) {
        QString error;
        EXPECT_EQ(EncryptEnvironment(json, &error), std::nullopt) << json.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(Environment, TheToolWritesWhatTheAppReadsAndRefusesAMisspeltFile)
{
    const QTemporaryDir folder;
    const auto run = [&](const QByteArray& json) {
        EXPECT_TRUE(engine::files::WriteAtomically(folder.filePath("env.json"), json));
        QProcess tool;
        tool.start(ENCRYPT_ENVIRONMENT_TOOL, {folder.filePath("env.json"), folder.filePath("envProd")});
        EXPECT_TRUE(tool.waitForFinished());
        return tool.exitCode();
    };

    ASSERT_EQ(run(R"({"Settings":{"VelkClientId":"trelm-phone"},"UserPlatform":{"PC":{}}})"), 0);
    const auto environment = DecryptEnvironment(engine::files::Read(folder.filePath("envProd")).value());
    ASSERT_TRUE(environment);
    EXPECT_EQ(environment->Settings->VelkClientId, "trelm-phone");
    EXPECT_NE(run(R"({"Setings":{}})"), 0);
}

TEST(Environment, AMissingResourceIsReportedByName)
{
    QStringList lines;
    engine::log::SetEnabled(true);
    engine::log::SetSink([&](engine::log::Level, const QString& line) { lines << line; });
    EXPECT_EQ(LoadEnvironment(EnvironmentType::Test), std::nullopt);
    engine::log::SetSink({});
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains("Environments/envTest")) << lines[0].toStdString();
}

TEST(EncryptionUtil, NameHashIsTheHashOfTheHexadecimalHash)
{
    EXPECT_EQ(EncryptionUtil::GetMD5NameHashStr("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(EncryptionUtil::GetMD5NameHash("abc"), -989526804);
    EXPECT_EQ(EncryptionUtil::GetMD5NameHash("getStaticInfo"), 1225353369);
    // UTF-8 bytes, not UTF-16 units or Latin-1.
    EXPECT_EQ(EncryptionUtil::GetMD5NameHashStr("Zoë"), "fb44af73417cf03c023d098e7f07c114");
}

} // namespace
} // namespace trelm
