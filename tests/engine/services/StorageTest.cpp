/*
 * Checks what is kept on disk: settings across a reload, and string tables merged from a folder of
 * JSON files. Both tests work in temporary folders and write broken or competing files there by
 * hand.
 */
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/storage/StringTable.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using namespace engine;

TEST(Settings, OutliveARestartAndTheDataFolderButNotCorruption)
{
    const QTemporaryDir home;
    // Both folders must be redirected before the first Reload, or the test would read and change
    // the settings of whoever runs it.
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    settings::Reload();
    settings::SetInt("count", -3);
    settings::SetString("name", "Zoë");
    settings::SetString("gone", "soon");
    settings::DeleteKey("gone");

    // Settings live under the configuration folder, so losing the data folder must not touch them.
    QDir(paths::PersistentData()).removeRecursively();
    settings::Reload();
    EXPECT_EQ(settings::GetInt("count"), -3);
    EXPECT_EQ(settings::GetString("name"), "Zoë");
    EXPECT_FALSE(settings::HasKey("gone"));

    // The text breaks off inside "name". Although "count" could be read before that point, the
    // whole file is dropped and GetInt gives its fallback, 7.
    ASSERT_TRUE(files::WriteAtomically(paths::Configuration() + "/settings.json", R"({"count":"5","name":[)"));
    settings::Reload();
    EXPECT_EQ(settings::GetInt("count", 7), 7);
}

TEST(StringTable, TheFirstTextOfAKeyCountsWithinAFileAndAcrossFiles)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(files::WriteAtomically(folder.filePath("a.json"),
                                       R"({"L_Title":"First","L_Gap":null,"L_Title":"Second","L_Only":"A"})"));
    ASSERT_TRUE(files::WriteAtomically(folder.filePath("b.json"), R"({"L_Only":"B","L_Gap":"Late","L_New":"New"})"));
    const StringTable table(folder.path());

    EXPECT_EQ(table.Get("L_Title"), "First");
    EXPECT_EQ(table.Get("L_Only"), "A");
    EXPECT_EQ(table.Get("L_Gap"), "Late") << "a key without a text takes the next that has one";
    EXPECT_EQ(table.Get("L_Missing"), "L_Missing");

    // The walk that fills the text cache sees every entry as listed, so that it can keep the first and warn of gaps.
    QStringList listed;
    // Entries keeps duplicates and nulls, seven in all, where Get settles on one text for a key.
    for (const StringTable::Entry& entry : table.Entries())
        listed << entry.key + "=" + entry.text.value_or("(null)");
    EXPECT_EQ(listed, QStringList({"L_Title=First", "L_Gap=(null)", "L_Title=Second", "L_Only=A", "L_Only=B",
                                   "L_Gap=Late", "L_New=New"}));
}

} // namespace
