#pragma once

#include "app/journeys/AppJourney.h"

#include "sandbox/core/Accounts.h"

#include "engine/json/Json.h"

#include <nlohmann/json.hpp>

/// The whole app signed in against a sandbox of its own, in a fresh profile, on the stepped clock, at the market.
class AuctionJourney : public AppJourney {
protected:
    AuctionJourney()
    {
        // One time for both sides, so that a countdown reads as the sandbox meant it.
        startUnixMilliseconds = kStart.count() * 1000;
        server.SetTime(sandbox::Time(kStart));
    }

    void SetUp() override
    {
        Start();
        if (HasFatalFailure())
            return;
        SignInAndChoose("korbitTile");
        if (HasFatalFailure())
            return;
        app->Absent("\"Choose your player\"", 30);
        app->Wait(1);
        if (!app->Shows("browseList"))
            app->Tap("korbitTile");
        app->Expect("browseList", 30);
        app->Wait(2);
    }

    /// From the market to the detail of the binder's first card.
    void OpenFirstBinderCard()
    {
        app->Tap("binderTab");
        app->Expect("binderGrid");
        app->Wait(2);
        app->Tap("cardSecondName[1]");
        app->Expect("binderPanel");
        app->Wait(1);
    }

    /// The sandbox's answer to a command, past every fault and unrecorded.
    sandbox::Json Send(const std::string& command, const sandbox::Json& payload = sandbox::Json::object())
    {
        return server.Command(sandbox::MainPersona(), "Mobile_" + command, payload);
    }
    std::int64_t Coins() { return Send("GetHubEntryData")["wallet"]["balances"]["COIN"]; }

    /// The sandbox's record, read as the app reads it.
    template <typename T>
    std::shared_ptr<T> Read(const sandbox::Json& json)
    {
        auto record = std::make_shared<T>();
        QString error;
        EXPECT_TRUE(engine::json::Read(QByteArray::fromStdString(json.dump()), *record, &error)) << error.toStdString();
        return record;
    }

    /// The bodies of the commands of that name that reached the sandbox, as sent.
    std::vector<std::string> Bodies(const std::string& command)
    {
        std::vector<std::string> bodies;
        for (const auto& exchange : server.Requests("Mobile_" + command))
            bodies.push_back(exchange.payload);
        return bodies;
    }

    static constexpr std::chrono::seconds kStart{1'800'000'000};
};
