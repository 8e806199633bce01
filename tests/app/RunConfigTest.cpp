#include "app/RunConfig.h"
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
    QFile blocker(home.filePath("a-file-not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const QByteArray folder = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", blocker.fileName().toUtf8());
    QString unwritable;
    const bool loaded = trelm::RunConfig::Load(config, &unwritable);
    qputenv("XDG_CONFIG_HOME", folder);
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(unwritable.startsWith("the configuration folder " + blocker.fileName())) << unwritable.toStdString();
    EXPECT_TRUE(unwritable.contains("cannot be written")) << unwritable.toStdString();

    QString unreadable;
    EXPECT_FALSE(trelm::RunConfig::Load(home.filePath("missing.json"), &unreadable));
    EXPECT_TRUE(unreadable.startsWith("the configuration " + home.filePath("missing.json") + " cannot be read"))
        << unreadable.toStdString();
}

} // namespace
