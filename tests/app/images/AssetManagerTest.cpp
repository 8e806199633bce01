/*
 * Tests how picture references become addresses, cache ids, files and finally images, with a
 * sandbox server answering the downloads. The fixture builds a stepped application and a network
 * manager on that server's configuration, and Load drives frames until the asynchronous callback
 * has come. The tests then judge a load by three things: the picture, the number of image requests
 * that the server recorded and the log lines collected. Calling AssetManager::Initialize again
 * within a test plays the part of a restart.
 */
#include "app/images/AssetManager.h"
#include "app/images/CardImageUrl.h"
#include "shell/utility/ConstantData.h"

#include "engine/app/Application.h"
#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/http/Http.h"
#include "engine/json/Json.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "franchise/leagues/FranchiseManager.h"
#include "gateway/client/NetworkManager.h"
#include "sandbox/Server.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>

#include <gtest/gtest.h>

namespace trelm {
namespace {

// Two sources in one reference: the server path before the bar is tried first, and the swap
// picture after it is the fallback.
constexpr auto kChemistry = "$_VELK_GS_CDN_$/images/chemistry/1.png|kqimage:1:chemistry";
constexpr auto kChemistryPath = "/images/chemistry/1.png";

/// The image service against the sandbox's image server, in a fresh profile, on the stepped clock.
class AssetManagerTest : public testing::Test {
protected:
    AssetManagerTest()
    {
        // The profile folders must point into the temporary home before the settings are reloaded;
        // otherwise the tests would read and write the profile of whoever runs them.
        for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            qputenv(folder, home.filePath(folder).toUtf8());
        engine::settings::Reload();
        engine::log::SetEnabled(true);
        // The sink holds this fixture's address, so the destructor has to replace it before the
        // list of lines is gone.
        engine::log::SetSink([this](engine::log::Level, const QString& line) { lines << line; });
        engine::Application::Options options;
        options.isStepped = true;
        application = std::make_unique<engine::Application>(options);
        network = std::make_unique<NetworkManager>();
        network->Init(ServerType::LocalStatic,
                      engine::json::Parse<Environment>(QByteArray::fromStdString(server.Config())));
        // The environment is there to ask only after Init has been given the sandbox's
        // configuration. The expected addresses are built on this base.
        dataServer = NetworkManager::GetEnvironment()->Settings->DataServer;
        AssetManager::Initialize();
    }

    ~AssetManagerTest() override
    {
        // Background work may still use the network manager or the application, so it is finished
        // before either goes. The log sink is replaced last, so that lines logged during the
        // teardown still have a live list to land in.
        engine::jobs::WaitForBackground();
        network.reset();
        application.reset();
        engine::http::Shutdown();
        engine::log::SetSink({});
    }

    /// The picture of a reference and whether it came at all, after the frames that its load needed.
    QImage Load(const QString& reference, bool* completed = nullptr)
    {
        QImage picture;
        bool done = false;
        // The callback writes to locals of this method by reference, which is why the method waits
        // for it before returning. The card id 7 and the type are fixed: the log test below
        // expects them in its message.
        AssetManager::LoadTextureAsyncViaCDN(reference, 7, "playerCard", [&](const QImage& image, qint64 cardID) {
            EXPECT_FALSE(done) << "completed twice";
            EXPECT_EQ(cardID, 7);
            picture = image;
            done = true;
        });
        // The limit is in real time, because the application's clock moves only when stepped and
        // the transfer runs outside it.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Each round lets the transfer move on, lets background work finish, and then steps one
        // frame so that the application can act on the results.
        while (!done && std::chrono::steady_clock::now() < limit) {
            engine::http::WaitForActivity(2);
            engine::jobs::WaitForBackground();
            application->Step(1.0 / 60);
        }
        EXPECT_TRUE(done) << "never completed";
        if (completed)
            *completed = done;
        return picture;
    }

    // Counts image requests that the server received, failed ones included, so a fallback after a
    // failure makes two.
    std::size_t Downloads() const { return server.Requests("image").size(); }
    bool Said(const QString& text) const
    {
        return std::any_of(lines.cbegin(), lines.cend(), [&](const QString& line) { return line.contains(text); });
    }

    QTemporaryDir home;
    QStringList lines;
    sandbox::Server server;
    std::unique_ptr<engine::Application> application;
    std::unique_ptr<NetworkManager> network;
    QString dataServer;
};

TEST_F(AssetManagerTest, ReferencesBecomeAddressesBelowTheDataServerOrNone)
{
    // An address keeps the part from /images/ on and drops the host before it. A swap reference
    // turns its two fields round: kqimage:x:1 becomes swap-1-x.png, and a third field is ignored.
    // An empty address stands for the fallback, as with a path that climbs out through dots, plain
    // or percent-encoded. In a swap field slashes are encoded instead, so the result stays one
    // file name.
    const struct {
        const char* value;
        bool isSwap;
        QString address;
    } cases[] = {
        {"https://elsewhere.example/images/a.png", false, "/images/a.png"},
        {"kqimage:x:1:2", false, "/resource/mobile/img/png/swap-1-x.png"},
        {"kqimage:x:1:2|more", false, "/resource/mobile/img/png/swap-1-x.png"},
        {"card kqimage:x:1", true, "/resource/mobile/img/png/swap-1-x.png"},
        {"kqimage:x", false, ""},
        {"/pictures/a.png", false, ""},
        {"", false, ""},
        {"/images/../control/reset", false, ""},
        {"/images/a/%2E%2E/%2e%2e/control", false, ""},
        {"/images/a.png?x=1", false, ""},
        {"kqimage:a/../../control:b?c", false, "/resource/mobile/img/png/swap-b%3Fc-a%2F..%2F..%2Fcontrol.png"},
    };
    for (const auto& each : cases) {
        const QString expected = each.address.isEmpty() ? "fallback" : dataServer + each.address;
        EXPECT_EQ(Utility::GetCardImageUrl(each.value, "fallback", each.isSwap), expected) << each.value;
    }
}

TEST_F(AssetManagerTest, CacheIdsAndFilesFollowTheReference)
{
    // Ids are equal where references differ only in a colon against an underscore, or in a
    // backslash against two dollar signs.
    EXPECT_EQ(AssetManager::GetCacheID("kqimage:x:1:2"), AssetManager::GetCacheID("kqimage_x_1_2"));
    EXPECT_EQ(AssetManager::GetCacheID("a\\b"), AssetManager::GetCacheID("a$$b"));
    // An id may be negative, and the file name keeps the sign.
    for (const qint64 id : {qint64(-42), qint64(42)})
        EXPECT_EQ(AssetManager::GetCacheFilePath(id),
                  QDir(ConstantData::ImageCachePath()).filePath(QString::number(id) + ".png"));
}

TEST_F(AssetManagerTest, APictureIsDownloadedOncePerInstallAndReadFromDiskAfterARestart)
{
    const QImage first = Load(kChemistry);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(Downloads(), 1u);
    // The second load is served from memory: the count stays at one, though no file has been
    // written yet.
    EXPECT_EQ(Load(kChemistry), first);
    EXPECT_EQ(Downloads(), 1u);

    const QString file = AssetManager::GetCacheFilePath(QString(kChemistryPath));
    // A download does not write the file itself; that waits for SaveCachedFilesToDisk.
    EXPECT_FALSE(QFile::exists(file));
    AssetManager::SaveCachedFilesToDisk();
    ASSERT_TRUE(QFile::exists(file));
    const auto written = QFileInfo(file).lastModified();
    // The second save has nothing new, so the file's modification time must stay as it was.
    AssetManager::SaveCachedFilesToDisk();
    EXPECT_EQ(QFileInfo(file).lastModified(), written) << "nothing new, nothing written";

    // After the restart the picture has to come from the saved file, since the download count does
    // not grow.
    AssetManager::Initialize();
    EXPECT_EQ(Load(kChemistry).size(), first.size());
    EXPECT_EQ(Downloads(), 1u);
}

TEST_F(AssetManagerTest, AnUndecodableCacheFileIsAMissAndAWipedFolderIsMadeAgain)
{
    const QString file = AssetManager::GetCacheFilePath(QString(kChemistryPath));
    // The bad file is planted under the id of the server path before the first load, so the load
    // meets it there and has to download instead.
    ASSERT_TRUE(engine::files::WriteAtomically(file, "not a picture"));
    EXPECT_FALSE(Load(kChemistry).isNull());
    EXPECT_EQ(Downloads(), 1u);

    // The folder goes while the picture is still in memory, so the save has to make the folder
    // again before it can write.
    QDir(ConstantData::ImageCachePath()).removeRecursively();
    AssetManager::SaveCachedFilesToDisk();
    AssetManager::Initialize();
    EXPECT_FALSE(Load(kChemistry).isNull());
    EXPECT_EQ(Downloads(), 1u) << "read back from the folder that the save made again";
}

TEST_F(AssetManagerTest, AFailedServerPathFallsBackToTheSwapPicture)
{
    // This fault hits one request: the server path gets the 500, and the swap picture, asked for
    // next, arrives. That makes the two downloads.
    server.Fault("image", "status", "500");
    EXPECT_FALSE(Load(kChemistry).isNull());
    EXPECT_EQ(Downloads(), 2u);
    EXPECT_TRUE(Said("[AssetManager] Failed to download texture: " + dataServer + kChemistryPath));
}

TEST_F(AssetManagerTest, EveryWayFailingGivesNone)
{
    // A starred fault lasts, so the path and its swap picture both fail and two requests are made.
    // An unstarred one is spent on the first request. The path below /nowhere has no address, so
    // its single request is the swap picture's, and kqimage:x lacks a field and asks for nothing.
    const struct {
        const char* reference;
        const char* fault;
        std::size_t downloads;
        const char* said;
    } cases[] = {
        {kChemistry, "status*", 2, "swap-chemistry-1.png - HTTP 404"},
        {"$_VELK_GS_CDN_$/images/chemistry/1.png", "junk", 1, "No valid CDN or Swap Image path found."},
        {"kqimage:x", "", 0, "Failed to download texture:  - "},
        {"$_VELK_GS_CDN_$/nowhere/a.png|kqimage:1:chemistry", "status", 1, "Failed to download texture:  - "},
        {"", "", 0, "Relative path is null or empty. Type: playerCard, CardID: 7"},
    };
    // Requests, cached pictures and log lines are cleared first, so that the counts and messages
    // found belong to this case alone.
    for (const auto& each : cases) {
        server.Reset();
        AssetManager::Initialize();
        lines.clear();
        // An empty fault name means that the server answers normally.
        if (*each.fault)
            server.Fault("image", each.fault, "404");
        EXPECT_TRUE(Load(each.reference).isNull()) << each.reference;
        EXPECT_EQ(Downloads(), each.downloads) << each.reference;
        EXPECT_TRUE(Said(each.said)) << each.reference << "\n" << lines.join("\n").toStdString();
    }
}

TEST_F(AssetManagerTest, TeamsHaveCrestsAndColoursAndTheUnknownTheNoTeamLook)
{
    EXPECT_EQ(AssetManager::GetTeamImage(1), "teams/anchors.svg");
    EXPECT_TRUE(engine::resources::Load(AssetManager::GetTeamImage(1)).has_value());
    EXPECT_EQ(AssetManager::GetTeamColor(1), QColor("#12306B"));
    QColor left, right, noLeft, noRight;
    AssetManager::GetTeamGradientColor(1, left, right);
    EXPECT_EQ(std::pair(left, right), std::pair(QColor("#12306B"), QColor("#FFC53D")));

    EXPECT_TRUE(AssetManager::GetTeamImage(999).isEmpty());
    EXPECT_EQ(AssetManager::GetTeamColor(999), QColor(Qt::white));
    // Both colours still hold team 1's values here, so the comparison also shows that the call
    // overwrites them.
    AssetManager::GetTeamGradientColor(999, left, right);
    AssetManager::GetNoTeamGradientColor(noLeft, noRight);
    EXPECT_EQ(std::pair(left, right), std::pair(noLeft, noRight));
    EXPECT_TRUE(engine::resources::Load(AssetManager::GetFranchiseNoTeamIcon()).has_value());

    // The leagues show a team, and a member without one, in the same crest and colours as the cards.
    const auto team = FranchiseManager::GetTeamLook(1);
    const auto noTeam = FranchiseManager::GetTeamLook(FranchiseManager::kNoTeam);
    EXPECT_EQ(std::tuple(team.crest, team.primary, team.secondary),
              std::tuple(AssetManager::GetTeamImage(1), QColor("#12306B"), QColor("#FFC53D")));
    EXPECT_EQ(std::tuple(noTeam.crest, noTeam.primary, noTeam.secondary),
              std::tuple(AssetManager::GetFranchiseNoTeamIcon(), noLeft, noRight));
}

} // namespace
} // namespace trelm
