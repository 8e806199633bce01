/*
 * Checks that loading the run configuration either succeeds or fails with a message that names the
 * cause: a folder that takes no files, a file that cannot be read, or a section that is lacking.
 * The files live in temporary folders, and XDG_CONFIG_HOME decides where settings are written, so
 * its value matters at the moment of each load.
 */
#include "app/RunConfig.h"
#include "engine/storage/Files.h"
#include "sandbox/Server.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// The app writes its libraries' settings beside its own: a folder that takes no file is not a file that reads badly.
TEST(RunConfig, SaysWhetherTheFileCannotBeReadOrTheFolderCannotBeWritten)
{
    QTemporaryDir home;
    const sandbox::Server server;
    const QString config = home.filePath("config.json");
    server.WriteConfig(config.toStdString());
    // An ordinary file stands where the configuration folder should be. Nothing can be created
    // beneath it, not even by a user whom permission bits do not stop.
    QFile blocker(home.filePath("a-file-not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const QByteArray folder = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", blocker.fileName().toUtf8());
    QString unwritable;
    // The configuration itself is complete here, so the folder is the only thing that can make the
    // load fail.
    const bool loaded = trelm::RunConfig::Load(config, &unwritable);
    // Put back before the second load, which must fail for its missing file and not for the folder
    // again.
    qputenv("XDG_CONFIG_HOME", folder);
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(unwritable.startsWith("the configuration folder " + blocker.fileName())) << unwritable.toStdString();
    EXPECT_TRUE(unwritable.contains("cannot be written")) << unwritable.toStdString();

    QString unreadable;
    EXPECT_FALSE(trelm::RunConfig::Load(home.filePath("missing.json"), &unreadable));
    EXPECT_TRUE(unreadable.startsWith("the configuration " + home.filePath("missing.json") + " cannot be read"))
        << unreadable.toStdString();
}

TEST(RunConfig, AFileLackingASectionThatTheAppNeedsIsRefusedWithTheReason)
{
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    const QByteArray settings = R"("Settings": {"CorvaneWalUrl": "http://127.0.0.1:1/wal/"})";
    const QByteArray platforms = R"("UserPlatform": {"PC": {"Namespace": "cem_kivo_id"}})";
    const QByteArray services = R"("RemoteServices": {"RemoteConfig": "http://127.0.0.1:1/remote/config"})";
    const QByteArray account = R"("AccountService": "http://127.0.0.1:1/account/")";
    const auto file = [](const QList<QByteArray>& sections) { return "{" + sections.join(",") + "}"; };
    // Each row leaves out one section and names the word its message must contain. The third row
    // has the platforms section but with no entries, which is refused just like an absent one.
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
    // The same four sections together load, which pins each refusal above on the section left out.
    ASSERT_TRUE(engine::files::WriteAtomically(path, file({settings, platforms, services, account})));
    QString error;
    EXPECT_TRUE(trelm::RunConfig::Load(path, &error)) << error.toStdString();
    ASSERT_TRUE(trelm::RunConfig::Environment());
    EXPECT_EQ(trelm::RunConfig::Environment()->UserPlatform.size(), 1u);
}

} // namespace
