#pragma once

#include "native/core/Control.h"
#include "sdk/bridge/Callback.h"
#include "sdk/bridge/SdkManager.h"
#include "sdk/support/BlockLedger.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace support {

/// A started SDK in a profile of its own. The test fails if it leaves a block, a token, a native object or a warning.
class SdkTest : public testing::Test {
protected:
    SdkTest();
    ~SdkTest() override;

    static velk::foundation::HubConfig Config();

    /// Ends the hub and starts another, as a new run of the program would.
    void Restart(const velk::foundation::HubConfig& config = Config());
    void Pump();

    /// The bridge's warnings since they were last taken.
    std::vector<std::string> TakeWarnings();

    /// All of the profile's files, end to end.
    std::string EverythingOnDisk() const;

    const std::filesystem::path profile;
    std::shared_ptr<velk::foundation::IHub> hub;

private:
    std::vector<std::string> m_warnings;
};

/// Collects what a callback is told: `Reports<bool, Error> reports; service->check(name, reports);`
template <typename... Results>
struct Reports {
    using Report = std::tuple<velk::Nullable<Results>...>;

    velk::Callback<Results...> InGroup(std::uint32_t groupId)
    {
        return {[this](velk::Nullable<Results>... results) { all.emplace_back(std::move(results)...); }, groupId};
    }

    operator velk::Callback<Results...>() { return InGroup(0); }

    /// The one report since the last was taken.
    Report Take()
    {
        const auto taken = std::exchange(all, {});
        EXPECT_EQ(taken.size(), 1u);
        return taken.empty() ? Report{} : taken.front();
    }

    std::vector<Report> all;
};

/// Matches a `Maybe<Error>` that is there and has the code.
MATCHER_P(IsError, code, "")
{
    *result_listener << (arg ? std::to_string(arg->code) + ": " + arg->reason.value_or("") : "no error");
    return arg && arg->code == static_cast<std::uint32_t>(code);
}

} // namespace support
