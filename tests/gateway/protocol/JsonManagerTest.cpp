#include "Fixtures.h"

#include "engine/storage/Files.h"

namespace trelm {
namespace {

using NetworkConfig::NetworkAPIs;
using testing::Counted;

class ResponseCache : public testing::ProtocolTest {
protected:
    static void Store(NetworkAPIs api, const QByteArray& text) { JsonManager::SaveToCache(api, text, {}, {}); }

    static std::shared_ptr<Counted> Load(NetworkAPIs api)
    {
        std::shared_ptr<Counted> record;
        const bool hit = JsonManager::TryLoadFromCache(api, record);
        EXPECT_EQ(hit, record != nullptr);
        return record;
    }

    static QString FileOf(NetworkAPIs api) { return JsonManager::GetCacheFilePath(JsonManager::CacheKey(api)); }
};

TEST_F(ResponseCache, TheLastReplyOfACommandOutlivesARestart)
{
    EXPECT_EQ(JsonManager::CacheKey(NetworkAPIs::getStaticInfo), "1225353369");
    Store(NetworkAPIs::getStaticInfo, R"({"responseInfo":{"value":{"number":1}}})");
    Store(NetworkAPIs::getStaticInfo, R"({"responseInfo":{"value":{"number":2}}})");
    Store(NetworkAPIs::getMyLeagues, R"({"responseInfo":{"value":{"number":3}}})");
    ASSERT_TRUE(JsonManager::SaveAllCacheToFile());

    JsonManager::LoadCacheFromFiles();
    const auto record = Load(NetworkAPIs::getStaticInfo);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->number, 2);
    EXPECT_EQ(record->inits, 2);
    EXPECT_EQ(engine::files::Read(FileOf(NetworkAPIs::getStaticInfo)), R"({"responseInfo":{"value":{"number":2}}})");
    EXPECT_TRUE(QFile::exists(FileOf(NetworkAPIs::getMyLeagues)));
    EXPECT_EQ(Load(NetworkAPIs::getChemistryInfo), nullptr);
}

TEST_F(ResponseCache, OnlyARecordIsAHit)
{
    const QByteArray misses[] = {
        R"({"error":{"errorcode":5,"errortdf":{"errorString":"Try later"}}})",
        R"({"responseInfo":{"tdfid":1}})",
        "{}",
        "not json",
    };
    for (const QByteArray& text : misses) {
        Store(NetworkAPIs::getChemistryInfo, text);
        EXPECT_EQ(Load(NetworkAPIs::getChemistryInfo), nullptr) << text.toStdString();
    }
}

TEST_F(ResponseCache, ACorruptFileIsAMissAndOtherNamesAreSkipped)
{
    Store(NetworkAPIs::getStaticInfo, R"({"responseInfo":{"value":{"number":1}}})");
    ASSERT_TRUE(JsonManager::SaveAllCacheToFile());
    ASSERT_TRUE(engine::files::WriteAtomically(FileOf(NetworkAPIs::getStaticInfo), "{\"responseInfo\":{\"val"));
    ASSERT_TRUE(engine::files::WriteAtomically(JsonManager::GetCacheFilePath(""), "{}"));
    ASSERT_TRUE(engine::files::WriteAtomically(JsonManager::CacheDirectory() + "/-42.txt", "{}"));

    JsonManager::LoadCacheFromFiles();
    EXPECT_EQ(Load(NetworkAPIs::getStaticInfo), nullptr);
    ASSERT_EQ(parsingErrors.size(), 1u);
    EXPECT_EQ(parsingErrors[0].api, NetworkAPIs::getStaticInfo);
    EXPECT_EQ(QDir(JsonManager::CacheDirectory()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

TEST_F(ResponseCache, AWipedFolderIsRemadeFromMemoryAtTheNextSave)
{
    Store(NetworkAPIs::getChemistryInfo, R"({"responseInfo":{"value":{"number":4}}})");
    ASSERT_TRUE(QDir(JsonManager::CacheDirectory()).removeRecursively());

    ASSERT_TRUE(JsonManager::SaveAllCacheToFile());
    JsonManager::LoadCacheFromFiles();
    EXPECT_EQ(Load(NetworkAPIs::getChemistryInfo)->number, 4);
}

TEST_F(ResponseCache, AFailedSaveIsReportedAndKeepsMemory)
{
    Store(NetworkAPIs::getChemistryInfo, R"({"responseInfo":{"value":{"number":4}}})");
    QDir(JsonManager::CacheDirectory()).removeRecursively();
    ASSERT_TRUE(engine::files::WriteAtomically(JsonManager::CacheDirectory(), "in the way"));

    EXPECT_FALSE(JsonManager::SaveAllCacheToFile());
    EXPECT_EQ(Load(NetworkAPIs::getChemistryInfo)->number, 4);
}

} // namespace
} // namespace trelm
