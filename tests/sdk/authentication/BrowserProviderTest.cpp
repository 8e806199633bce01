// The system browser's provider: the browsers that it starts are reaped as they end, and a browser that could not
// show the page is told at once, while every other child of the program is left to whoever started it.
#include "sdk/authentication/BrowserProvider.h"
#include "sdk/support/SdkTest.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

extern char** environ;

namespace velk::browserprovider {
namespace {

using BrowserProviderTest = support::SdkTest;

/// This program's children that run the program of that name, ended and unreaped ones included.
int ChildrenRunning(const std::string& name)
{
    int found = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream file(entry.path() / "stat");
        std::string stat;
        if (!std::getline(file, stat))
            continue;
        // "pid (name) state ppid ...": the name may hold spaces and parentheses of its own.
        const auto nameStart = stat.find('('), nameEnd = stat.rfind(')');
        if (nameStart == std::string::npos || nameEnd == std::string::npos)
            continue;
        std::istringstream rest(stat.substr(nameEnd + 1));
        char state = 0;
        pid_t parent = 0;
        rest >> state >> parent;
        found += parent == getpid() && stat.substr(nameStart + 1, nameEnd - nameStart - 1) == name;
    }
    return found;
}

TEST_F(BrowserProviderTest, EachBrowserIsReapedAsItEndsAndOneThatFailsIsToldAtOnce)
{
    const std::string before = std::getenv("BROWSER") ? std::getenv("BROWSER") : "";
    const auto provider = SystemBrowserProvider::create(hub);

    // Another child of the program, which ends too and is the business of whoever started it.
    char sleep[] = "sleep", zero[] = "0";
    char* arguments[] = {sleep, zero, nullptr};
    pid_t other = 0;
    ASSERT_EQ(posix_spawnp(&other, sleep, nullptr, nullptr, arguments, environ), 0);

    const struct {
        const char* browser;
        bool isTold;
    } cases[] = {{"true", false}, {"false", true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.browser);
        setenv("BROWSER", each.browser, 1);
        testing::internal::CaptureStderr();
        provider->show("http://127.0.0.1:9/page", "http://127.0.0.1:9/back", nullptr);
        // Only the pump's turns, no other sign-in: the provider reaps it by itself.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (ChildrenRunning(each.browser) > 0 && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Pump();
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(ChildrenRunning(each.browser), 0) << "the browser was left unreaped";
        EXPECT_EQ(said.find("http://127.0.0.1:9/page") != std::string::npos, each.isTold) << said;
    }
    int status = 0;
    EXPECT_EQ(waitpid(other, &status, 0), other) << "the provider reaped a child that was not its own";
    setenv("BROWSER", before.c_str(), 1);
}

} // namespace
} // namespace velk::browserprovider
