// Killed while saving, left with a data folder it cannot write, or failed by a server: the next start finds its
// settings whole.
#include "robust/Harness.h"

#include "engine/storage/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace robust {
namespace {

constexpr int kKeys = 40;

QString Key(int index)
{
    return QString("key%1").arg(index);
}

/// Saves without end, every key in turn, so that a kill lands inside a save most of the time.
[[noreturn]] void SaveForever()
{
    engine::settings::Reload();
    for (int round = 1;; ++round) {
        for (int index = 0; index < kKeys; ++index)
            engine::settings::SetString(Key(index), QString("round %1 %2").arg(round).arg(QString(200, 'x')));
    }
}

TEST(InterruptedSave, AKillInTheMiddleOfSavingLeavesTheLastWholeSettings)
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    engine::settings::Reload();
    engine::settings::SetString("userSharingEnabled", "0");
    for (int index = 0; index < kKeys; ++index)
        engine::settings::SetString(Key(index), "round 0");

    std::mt19937 random(12);
    for (int kill = 0; kill < 20; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            SaveForever();
        usleep(2000 + random() % 20000);
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        engine::settings::Reload();
        EXPECT_EQ(engine::settings::GetString("userSharingEnabled"), "0") << "after kill " << kill;
        for (int index = 0; index < kKeys; ++index)
            ASSERT_TRUE(engine::settings::GetString(Key(index)).startsWith("round")) << "after kill " << kill;
    }
}

TEST(InterruptedSave, ADataFolderThatCannotBeWrittenFailsTheSignInOpenlyAndKeepsTheSettings)
{
    Harness run;
    run.Start();
    ASSERT_EQ(run.PlayTour(), 0) << run.Transcript();
    run.Stop();

    // A file where the data folder was: no cache, and no sign-in token, can be kept there.
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    ASSERT_TRUE(QDir(data).removeRecursively());
    QFile blocker(data);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    engine::settings::Reload();
    const auto successes = run.Toasts(engine::log::Level::Info).filter("Login Successful").size();
    run.Start();
    // The tour ended signed in: the sign-in that the app renews by itself needs the tokens that it cannot keep now,
    // so the start ends signed out, or fails openly when even the SDK's own files cannot be written; and the sign-in
    // that the player asks for fails openly.
    run.App().WaitFor([&] { return run.App().Shows("popupTitle") || !run.App().Shows("splash"); }, 30);
    run.App().Wait(2);
    if (!run.App().Shows("popupTitle")) {
        run.App().Tap("loginButton");
        run.App().WaitFor([&] { return run.Browse("account-full", 0) || run.App().Shows("popupTitle"); }, 30);
    }
    run.App().Expect("\"Sign-in failed\"", 30);
    EXPECT_TRUE(run.App().Shows("loginButton"));
    EXPECT_EQ(run.Toasts(engine::log::Level::Info).filter("Login Successful").size(), successes);
    EXPECT_EQ(engine::settings::GetString("userSharingEnabled"), "0") << "the tour turned data sharing off";

    run.Stop();
    engine::settings::Reload();
    EXPECT_EQ(engine::settings::GetString("userSharingEnabled"), "0");
}

TEST(InterruptedSave, AServerErrorAtSignInWipesTheLocalDataButKeepsTheSharingChoice)
{
    Harness run;
    engine::settings::SetString("userSharingEnabled", "0");
    run.server.Fault("account-token", "status", "500");
    run.Start();
    run.PassSplash();
    const QString responses = qEnvironmentVariable("XDG_DATA_HOME") + "/trelm/JsonCache";
    ASSERT_TRUE(QDir(responses).exists());
    run.App().Tap("loginButton");
    ASSERT_TRUE(run.Browse("account-full"));
    run.App().Expect("\"Server unavailable\"", 30);
    EXPECT_TRUE(run.App().Shows("loginButton"));
    EXPECT_FALSE(run.AreSettingsWhole()) << "the next start begins afresh";
    EXPECT_FALSE(QDir(responses).exists());
    EXPECT_EQ(engine::settings::GetString("userSharingEnabled"), "0") << "a refusal to share is not undone";
}

} // namespace
} // namespace robust
