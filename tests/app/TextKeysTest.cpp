/*
 * Checks the app's text keys from both ends: a key that the sources or assets name must be found
 * in the global string table, and a key may be defined by one text file alone. The first test
 * gathers names by scanning file contents with a pattern, so it needs the source tree at the
 * compiled-in path. The second reads the JSON files of the texts folder directly and does not ask
 * the table.
 */
#include "engine/storage/StringTable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <map>
#include <set>

#include <gtest/gtest.h>

namespace {

const QString kSourceDir = TRELM_SOURCE_DIR;
const QString kTextsDir = kSourceDir + "/assets/texts";

/// Every text key that the code and the assets name, with a file that names it.
std::map<QString, QString> KeysInUse()
{
    // The word boundary keeps the tail of a longer name out: L_BID matches, but the same letters
    // inside XL_BID do not. At least one character must follow the underscore, so a bare "L_"
    // prefix is no key.
    static const QRegularExpression key(R"(\bL_[A-Za-z0-9_]+)");
    std::map<QString, QString> found;
    for (const char* folder : {"src", "assets"}) {
        QDirIterator files(kSourceDir + "/" + QString(folder), {"*.cpp", "*.h", "*.qml", "*.json", "*.txt"},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // The text files define the keys; counted as uses, they would make every defined key
            // look named.
            if (path.startsWith(kTextsDir))
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            // The first file that names a key stays as its place; try_emplace leaves the entry
            // alone when later files name it too.
            for (const QRegularExpressionMatch& match : key.globalMatch(text))
                found.try_emplace(match.captured(), QDir(kSourceDir).relativeFilePath(path));
        }
    }
    return found;
}

TEST(TextKeysTest, EveryKeyThatTheAppNamesHasItsText)
{
    const std::map<QString, QString> used = KeysInUse();
    // Without this check an empty scan would pass, since the loop below would have nothing to
    // test.
    ASSERT_GT(used.size(), 100u) << "the sources were not found at " << kSourceDir.toStdString();
    const engine::StringTable& table = engine::StringTable::Global();
    for (const auto& [key, where] : used)
        EXPECT_TRUE(table.Find(key).has_value()) << key.toStdString() << " (named in " << where.toStdString() << ")";
}

TEST(TextKeysTest, NoTextFileRedefinesAnotherOnesKey)
{
    // A later file would silently win over an earlier one.
    std::map<QString, QString> owner;
    // Sorted by name, so of two files that share a key the alphabetically earlier is reported as
    // its owner.
    for (const QString& name : QDir(kTextsDir).entryList({"*.json"}, QDir::Files, QDir::Name)) {
        QFile file(kTextsDir + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QJsonObject texts = QJsonDocument::fromJson(file.readAll()).object();
        // Malformed JSON also ends here, because it parses to a null document whose object is
        // empty.
        ASSERT_FALSE(texts.isEmpty()) << name.toStdString();
        for (const QString& key : texts.keys()) {
            const auto [first, isNew] = owner.try_emplace(key, name);
            EXPECT_TRUE(isNew) << key.toStdString() << " is in " << first->second.toStdString() << " and "
                               << name.toStdString();
        }
    }
}

} // namespace
