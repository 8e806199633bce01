/*
 * Checks logging from the arguments that cross to the native side down to the file on disk. A
 * message has to pass the threshold first; immediate listeners then get it during the write, and
 * pumped ones when their callback group is invoked. The last test covers the file's name, where a
 * refused name must leave both the file and the current name as they were.
 */
#include "sdk/foundation/LoggingService.h"
#include "sdk/support/SdkTest.h"

namespace velk::foundation {
namespace {

using Level = ILoggingService::LogLevel;
using Mode = ILoggingService::LoggingCallbackMode;
using Message = ILoggingService::LogMessage;

class Logging : public support::SdkTest {
protected:
    Logging() { hub->getLoggingService()->enableConsoleLogging(false); }
};

TEST_F(Logging, LevelsCrossAsOneByte)
{
    std::vector<std::pair<std::string, std::vector<std::uint64_t>>> calls;
    native::control::SetSpy([&](std::string_view entry, std::span<const std::uint64_t> arguments) {
        calls.emplace_back(std::string(entry), std::vector(arguments.begin(), arguments.end()));
    });
    const auto logging = hub->getLoggingService();
    logging->setThresholdLogLevel(Level::NONE);
    logging->setThresholdLogLevel("VelkFoundation", Level::VERBOSE);
    // Taken out before the getters below, whose calls would be recorded too, and before the local
    // list it writes to goes away.
    native::control::SetSpy({});

    // The first call comes from fetching the service, so the two setters are calls 1 and 2.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].first, "velk_foundation_ILoggingService_setThresholdLogLevel_0");
    // Only the low byte carries the level, so the rest of the 64-bit argument is masked off: NONE
    // arrives as 255 and VERBOSE as 1. The second overload has the module's name at index 1, which
    // moves its level to index 2.
    EXPECT_EQ(calls[1].second.at(1) & 0xFF, 255u);
    EXPECT_EQ(calls[2].first, "velk_foundation_ILoggingService_setThresholdLogLevel_1");
    EXPECT_NE(calls[2].second.at(1), 0u);
    EXPECT_EQ(calls[2].second.at(2) & 0xFF, 1u);
    EXPECT_EQ(logging->getThresholdLogLevel(), Level::NONE);
    EXPECT_EQ(logging->getThresholdLogLevel("VelkFoundation"), Level::VERBOSE);
    // A module without a threshold of its own falls back to the general one.
    EXPECT_EQ(logging->getThresholdLogLevel("VelkAuthentication"), Level::NONE);
}

TEST_F(Logging, MessagesReachThePumpedListenersInThePumpAndTheImmediateOnesAtOnce)
{
    support::Reports<Message> pumped;
    support::Reports<Message> immediate;
    const auto logging = hub->getLoggingService();
    logging->setThresholdLogLevel(Level::INFO);
    // Group 396 is the one that invokeCallbacks is given below.
    logging->addLoggingCallback(pumped.InGroup(396), Mode::OnInvokeCallbacks);
    logging->addLoggingCallback(immediate, Mode::Immediate);

    // DBG lies below INFO and is dropped, so each listener gets two messages out of three.
    logging->writeMessage("Trelm", Level::DBG, "quiet", "below the threshold");
    // An absent title and message must arrive as absent, not as empty text.
    logging->writeMessage("Trelm", Level::WARN, std::nullopt, std::nullopt);
    LoggingService::getLogger(hub, "Trelm", Level::ERR)->write("title", "message");

    ASSERT_EQ(immediate.all.size(), 2u);
    EXPECT_TRUE(pumped.all.empty());
    hub->invokeCallbacks(396);
    // Has to stop the test on a wrong size, since the lines below index into the list.
    ASSERT_EQ(pumped.all.size(), 2u);
    const Message& warning = *std::get<0>(pumped.all[0]);
    EXPECT_EQ(warning.level, Level::WARN);
    EXPECT_EQ(warning.title, std::nullopt);
    EXPECT_EQ(warning.message, std::nullopt);
    EXPECT_GT(warning.timestamp.value().seconds, 0);
    EXPECT_EQ(std::get<0>(pumped.all[1])->message, "message");
    EXPECT_EQ(std::get<0>(immediate.all[1])->level, Level::ERR);
}

TEST_F(Logging, TheLogFileStaysInItsFolder)
{
    const auto logging = hub->getLoggingService();
    const std::filesystem::path folder = std::filesystem::path(logging->getLogFilePath().value()).parent_path();
    const Text name = logging->getLogFileName();
    // Refused, and the log keeps its file: one leads outside, the others are too long for a file, the last only once
    // escaped, and the lines written to them would be lost.
    for (const std::string& refused :
         {std::string("../../../outside.log"), std::string(300, 'n'), std::string(90, '*')}) {
        logging->setLogFileName(refused);
        EXPECT_EQ(logging->getLogFileName(), name) << refused;
    }
    // Turned on only after the refusals, so the line below lands in the file whose name survived
    // them.
    logging->enableFileLogging(true);
    logging->writeMessage("Trelm", Level::FATAL, "kept", "inside");

    const std::filesystem::path file = logging->getLogFilePath().value();
    EXPECT_EQ(file.parent_path(), folder);
    EXPECT_THAT(EverythingOnDisk(), testing::HasSubstr("kept: inside"));

    // One bad name stops the whole call. Here "next.log" would be fine but the file to delete lies
    // outside; in the next call only the new name is bad. Neither may delete the file or rename
    // the log.
    logging->deleteLogFiles("../" + name.value(), "next.log"); // refused whole
    logging->deleteLogFiles(std::nullopt, std::string(90, '*'));
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(logging->getLogFileName(), name);
    // With no file named and a good new name, the current file is deleted and the log goes on as
    // "next.log".
    logging->deleteLogFiles(std::nullopt, "next.log");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(logging->getLogFileName(), "next.log");
}

} // namespace
} // namespace velk::foundation
