/*
 * Gives each test a running SDK with its data, config and cache in a fresh temporary folder, and
 * checks afterwards that nothing is left over. The constructor makes the folder, hooks the
 * warnings and starts the hub; the destructor ends the hub before it counts.
 */
#include "sdk/support/SdkTest.h"

#include "sdk/bridge/interop/CallbackHelper.h"
#include "sdk/bridge/interop/Warning.h"

#include <fstream>

namespace support {
namespace {

namespace fs = std::filesystem;

fs::path NewProfile()
{
    std::string folder = fs::temp_directory_path() / "trelm-sdk-XXXXXX";
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("No folder for the test's profile");
    // The profile member is initialised before the constructor's body, so these are set by the
    // time the SDK starts.
    setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (folder + "/cache").c_str(), 1);
    return folder;
}

} // namespace

SdkTest::SdkTest() : profile(NewProfile())
{
    velk::SetWarningSink([this](const std::string& line) { m_warnings.push_back(line); });
    Restart();
}

SdkTest::~SdkTest()
{
    native::control::SetSpy({});
    // Must precede the counts: a living hub is itself a native object.
    hub.reset();
    velk::SetWarningSink({});
    EXPECT_THAT(m_warnings, testing::IsEmpty());
    EXPECT_EQ(ledger::LiveBlocks(), 0u);
    EXPECT_EQ(velk::CallbackHelper::PinnedCount(), 0u);
    EXPECT_EQ(native::control::LiveObjects(), 0u);
    fs::remove_all(profile);
}

velk::foundation::HubConfig SdkTest::Config()
{
    return {.clientId = "test-client", .encryptionSeed = "a seed for tests"};
}

void SdkTest::Restart(const velk::foundation::HubConfig& config)
{
    // Without this the new hub would start while the old one still lived.
    hub.reset();
    hub = velk::SdkManager::StartSdk(config);
}

void SdkTest::Pump()
{
    hub->idle();
    hub->invokeCallbacks();
}

std::vector<std::string> SdkTest::TakeWarnings()
{
    return std::exchange(m_warnings, {});
}

std::string SdkTest::EverythingOnDisk() const
{
    std::ostringstream everything;
    for (const auto& entry : fs::recursive_directory_iterator(profile)) {
        if (entry.is_regular_file() && entry.file_size() > 0)
            everything << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    }
    return everything.str();
}

} // namespace support
