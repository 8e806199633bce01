#include "app/RunConfig.h"

#include "engine/storage/Files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(RunConfig, AFileLackingASectionThatTheAppNeedsIsRefusedWithTheReason)
{
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    const QByteArray settings = R"("Settings": {"CorvaneWalUrl": "http://127.0.0.1:1/wal/"})";
    const QByteArray platforms = R"("UserPlatform": {"PC": {"Namespace": "cem_kivo_id"}})";
    const QByteArray services = R"("RemoteServices": {"RemoteConfig": "http://127.0.0.1:1/remote/config"})";
    const QByteArray account = R"("AccountService": "http://127.0.0.1:1/account/")";
    const auto file = [](const QList<QByteArray>& sections) { return "{" + sections.join(",") + "}"; };
    const std::pair<const char*, QByteArray> lacking[] = {
        {"settings", file({platforms, services, account})},
        {"platforms", file({settings, services, account})},
        {"platforms", file({settings, R"("UserPlatform": {})", services, account})},
        {"remote services", file({settings, platforms, account})},
        {"account service", file({settings, platforms, services})},
    };
    const QString path = home.filePath("config.json");
    for (const auto& [section, text] : lacking) {
        SCOPED_TRACE(section);
        ASSERT_TRUE(engine::files::WriteAtomically(path, text));
        QString error;
        EXPECT_FALSE(trelm::RunConfig::Load(path, &error));
        EXPECT_TRUE(error.contains(section)) << error.toStdString();
    }
    ASSERT_TRUE(engine::files::WriteAtomically(path, file({settings, platforms, services, account})));
    QString error;
    EXPECT_TRUE(trelm::RunConfig::Load(path, &error)) << error.toStdString();
    ASSERT_TRUE(trelm::RunConfig::Environment());
    EXPECT_EQ(trelm::RunConfig::Environment()->UserPlatform.size(), 1u);
}

} // namespace
