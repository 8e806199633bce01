#pragma once

#include "cardteam/CardTeamTest.h"

#include "cardteam/card/UICard.h"

#include "sandbox/Server.h"
#include "sandbox/core/Accounts.h"

#include "engine/core/Clock.h"
#include "engine/json/Json.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

/// The card-team scenes against a sandbox: its replies read as the app reads them, its pictures fetched as the
/// image service would.
class SandboxCardTeam : public CardTeamTest {
protected:
    SandboxCardTeam()
    {
        // One time for both sides, so that a countdown reads as the sandbox meant it.
        engine::clock::UseSteppedWallTime(kStart.count() * 1000);
        server.SetTime(sandbox::Time(kStart));
        trelm::UICard::SetPictureLoader(
            [this](const QString& reference, qint64 id, const QString&, trelm::UICard::PictureDone done) {
                const QString path = reference.section('|', 0, 0);
                const auto result = http.Get(path.mid(path.indexOf("/images")).toStdString());
                QImage picture;
                if (result && result->status == 200)
                    picture.loadFromData(QByteArray::fromStdString(result->body), "PNG");
                done(picture, id);
            });
        trelm::UICard::SetCrestLookup([](qint64 teamId) { return teamId ? QString("teams/harts.svg") : QString(); });
    }
    ~SandboxCardTeam() override
    {
        trelm::UICard::SetPictureLoader({});
        trelm::UICard::SetCrestLookup({});
    }

    /// The reply's record, read and initialised.
    template <typename T>
    std::shared_ptr<T> Reply(const std::string& command, const sandbox::Json& payload)
    {
        const auto reply = server.Command(sandbox::MainPersona(), command, payload);
        auto record = std::make_shared<T>();
        QString error;
        EXPECT_TRUE(engine::json::Read(QByteArray::fromStdString(reply.dump()), *record, &error))
            << error.toStdString();
        record->Init();
        return record;
    }

    static constexpr std::chrono::seconds kStart{1'800'000'000};

    sandbox::Server server;
    httplib::Client http{server.Origin()};
};
