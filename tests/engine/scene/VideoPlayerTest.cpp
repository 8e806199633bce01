#include "driver/Driver.h"

#include "engine/app/Application.h"
#include "engine/widgets/VideoPlayer.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace {

constexpr double kFrame = 1.0 / 60;

class VideoPlayerTest : public testing::Test {
protected:
    VideoPlayerTest()
    {
        engine::Application::Options options;
        options.isStepped = true;
        application = std::make_unique<engine::Application>(options);
        application->Show();
        driver = std::make_unique<driver::Driver>(*application);
        player = new engine::VideoPlayer(&application->Canvas());
        player->setSize(application->Canvas().size());
        player->onPrepared.Add(player, [this] {
            ++prepared;
            player->Play();
        });
        player->onEnded.Add(player, [this] { ++ended; });
    }

    ~VideoPlayerTest() override
    {
        driver.reset();
        application.reset();
    }

    // The clip plays in real time inside the media backend, while the player bounds it on the frame clock: frames are
    // pumped no faster than real time, within a bound of frame time, until the player answers.
    bool PumpUntil(const std::function<bool()>& isDone, double seconds)
    {
        for (double pumped = 0; !isDone(); pumped += kFrame) {
            if (pumped > seconds)
                return false;
            driver->Wait(kFrame);
            QThread::msleep(static_cast<unsigned long>(std::ceil(kFrame * 1000)));
        }
        return true;
    }

    std::unique_ptr<engine::Application> application;
    std::unique_ptr<driver::Driver> driver;
    engine::VideoPlayer* player = nullptr;
    int prepared = 0;
    int ended = 0;
    QTemporaryDir folder;
};

TEST_F(VideoPlayerTest, ThePackClipPlaysToItsEndAndItsFramesAreDrawn)
{
    player->setProperty("stallSeconds", 20); // a loaded machine may be slow to start the backend
    player->Prepare("video/pack-opening.webm");
    EXPECT_EQ(engine::LiveClipPipelines(), 1);
    ASSERT_TRUE(PumpUntil([this] { return player->HasFrame(); }, 30)) << "no frame came";
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(ended, 0);

    const QString path = folder.filePath("mid-play.png");
    driver->Shot(path);
    const QImage shot(path);
    ASSERT_FALSE(shot.isNull());
    // The clip's glowing core sits in the middle, on navy; black would mean no frame was drawn.
    const QColor middle = shot.pixelColor(shot.width() / 2, shot.height() / 2);
    EXPECT_GT(middle.red(), 180) << middle.name().toStdString();
    EXPECT_GT(middle.green(), 100) << middle.name().toStdString();

    ASSERT_TRUE(PumpUntil([this] { return ended > 0; }, 30)) << "the clip never ended";
    driver->Wait(0.5);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(player->IsPlaying());
    // The ended clip's pipeline, with its decoder and frames, has gone; its last frame still shows.
    EXPECT_EQ(engine::LiveClipPipelines(), 0);
    EXPECT_TRUE(player->HasFrame());
}

// Frames stepped as fast as they go: the clock waits for the backend while the clip runs, so that it plays every
// frame rather than running out of its allowance first. The poster is there only until the clip's first frame.
TEST_F(VideoPlayerTest, OnTheSteppedClockTheClipPlaysEveryFrameAndItsPosterGoesWithIt)
{
    const QString poster = folder.filePath("poster.png");
    QImage(8, 8, QImage::Format_RGB32).save(poster);
    player->setProperty("poster", poster);
    EXPECT_FALSE(player->HasPoster()) << "read before any clip";
    player->Prepare("video/pack-opening.webm");
    EXPECT_TRUE(player->HasPoster());
    ASSERT_TRUE(driver->WaitFor([this] { return player->HasFrame(); }, 20)) << "no frame came";
    driver->Wait(kFrame);
    EXPECT_FALSE(player->HasPoster()) << "kept past the first frame";
    ASSERT_TRUE(driver->WaitFor([this] { return ended > 0; }, 20)) << "the clip never ended";
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(player->ClipFrames(), 75);
    EXPECT_EQ(player->FramesShown(), player->ClipFrames()) << "frames were dropped";
    EXPECT_FALSE(player->HasPoster()) << "kept after the clip";
}

// A stopped clip stands where it is, its pipeline kept; played again, it goes on from there to its end.
TEST_F(VideoPlayerTest, AStoppedClipHoldsItsFrameAndPlaysOnFromIt)
{
    player->Prepare("video/pack-opening.webm");
    ASSERT_TRUE(driver->WaitFor([this] { return player->FramesShown() >= 10; }, 20));
    player->Stop();
    const int shown = player->FramesShown();
    QThread::msleep(300);
    driver->Wait(0.3);
    EXPECT_LE(player->FramesShown(), shown + 1) << "frames came while stopped"; // one may have been on its way
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(engine::LiveClipPipelines(), 1);
    player->Play();
    ASSERT_TRUE(driver->WaitFor([this] { return ended > 0; }, 20)) << "the clip never ended";
    EXPECT_EQ(player->ClipFrames(), 75);
    EXPECT_EQ(player->FramesShown(), 75) << "frames were dropped";
}

TEST_F(VideoPlayerTest, AClipThatCannotPlayEndsAtOnce)
{
    QFile corrupt(folder.filePath("corrupt.webm"));
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    corrupt.write(QByteArray("\x1a\x45\xdf\xa3 not a clip at all ").repeated(200));
    corrupt.close();

    // One player in turn: each failure also leaves it ready for the next clip. A corrupt clip may stall the backend
    // rather than fail in it; either way it ends.
    player->setProperty("stallSeconds", 1);
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"playing with nothing prepared", [this] { player->Play(); }},
        {"a missing file", [this] { player->Prepare(folder.filePath("missing.webm")); }},
        {"a missing asset", [this] { player->Prepare("video/missing.webm"); }},
        {"a corrupt file", [this, &corrupt] { player->Prepare(corrupt.fileName()); }},
        {"a clip that the backend is slow to load",
         [this] {
             player->setProperty("stallSeconds", 0);
             player->Prepare("video/pack-opening.webm");
         }},
    };
    for (const auto& [name, start] : cases) {
        SCOPED_TRACE(name);
        prepared = 0;
        ended = 0;
        start();
        EXPECT_TRUE(PumpUntil([this] { return ended > 0; }, 10));
        driver->Wait(0.2);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(prepared, 0);
        EXPECT_FALSE(player->HasFrame());
    }
}

} // namespace
