#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using namespace engine;

TEST(Settings, OutliveARestartAndTheDataFolderButNotCorruption)
{
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    settings::Reload();
    settings::SetInt("count", -3);
    settings::SetString("name", "Zoë");
    settings::SetString("gone", "soon");
    settings::DeleteKey("gone");

    QDir(paths::PersistentData()).removeRecursively();
    settings::Reload();
    EXPECT_EQ(settings::GetInt("count"), -3);
    EXPECT_EQ(settings::GetString("name"), "Zoë");
    EXPECT_FALSE(settings::HasKey("gone"));

    ASSERT_TRUE(files::WriteAtomically(paths::Configuration() + "/settings.json", R"({"count":"5","name":[)"));
    settings::Reload();
    EXPECT_EQ(settings::GetInt("count", 7), 7);
}

} // namespace
