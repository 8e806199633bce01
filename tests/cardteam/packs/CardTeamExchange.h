#pragma once

#include "cardteam/SandboxCardTeam.h"

#include "cardteam/shell/CardTeamRequest.h"
#include "cardteam/shell/CardTeamShell.h"
#include "gateway/client/NetworkManager.h"
#include "records/cardteam/Binder.h"
#include "records/cardteam/CardSets.h"

#include "engine/core/Routine.h"

#include <set>

extern void qml_register_types_Trelm_App();

/// The pack and set screens against the sandbox's gateway, with a navigation that keeps a stack of state keys and
/// switches as the game manager does: on a later job. Commands named in `held` wait until the test serves them.
class CardTeamExchange : public SandboxCardTeam {
protected:
    struct Request {
        trelm::NetworkConfig::NetworkAPIs api;
        std::string command;
        sandbox::Json body;
        std::function<void(const QByteArray& record)> onRecord; ///< An empty text is a reply without a record.
        std::function<void(const trelm::NetworkError&)> onError;
    };

    static void SetUpTestSuite()
    {
        SandboxCardTeam::SetUpTestSuite();
        qml_register_types_Trelm_App();
    }

    CardTeamExchange()
    {
        Route<trelm::MyPacks>();
        Route<trelm::OpenPackResponse>();
        Route<trelm::DraftPackPickResponse>();
        Route<trelm::EligiblePlayerPage>();
        Route<trelm::SetBase>();
        Route<trelm::SetDetails>();
        Route<trelm::SetDetailData>();
        Route<trelm::EligibleCardSetsForCard>();
        Route<trelm::BinderData>();
        trelm::ShellHooks& hooks = trelm::Hooks();
        hooks.switchState = [this](trelm::EStateKey key, const trelm::StateAdditionalData& data) {
            Later([=, this] { Enter(key, data); });
        };
        hooks.popState = [this] { Later([this] { Leave(); }); };
        hooks.currentStateKey = [this] { return states.empty() ? trelm::EStateKey::None : states.back(); };
        hooks.updateActiveBackState = [this](trelm::EStateKey key) { Later([=, this] { UpdateBack(key); }); };
        hooks.refreshCurrentState = [this] { Later([this] { Resume(); }); };
    }
    ~CardTeamExchange() override
    {
        for (const auto& clear : m_unroute)
            clear();
    }

    /// Sends the card-team commands of that reply type to the sandbox, read as the app reads a reply's record.
    template <typename T>
    void Route()
    {
        using Gateway = trelm::CardTeamGateway<T>;
        Gateway::SetSender([this](trelm::NetworkConfig::NetworkAPIs api, const trelm::RequestBody& body,
                                  typename Gateway::OnReply onReply, typename Gateway::OnError onError) {
            Request request{api, trelm::NetworkConfig::FindMethodConfig(api)->commandName.toStdString(),
                            sandbox::Json::parse(body.Text().toStdString()),
                            [api, onReply, onError](const QByteArray& text) {
                                if (text.isEmpty())
                                    return onReply(nullptr);
                                auto record = std::make_shared<T>();
                                QString error;
                                try {
                                    if (!engine::json::Read(text, *record, &error))
                                        return onError({"Server Error", error, 200, api});
                                    record->Init();
                                } catch (const std::exception& thrown) {
                                    return onError({"Server Error", thrown.what(), 200, api});
                                }
                                onReply(record);
                            },
                            onError};
            Send(std::move(request));
        });
        m_unroute.push_back([] { Gateway::SetSender({}); });
    }

    void Send(Request request)
    {
        sent.push_back({request.command, request.body});
        if (held.contains(request.api))
            return waiting.push_back(std::move(request));
        if (immediate.contains(request.api))
            return Serve(request);
        // Answered on a later frame, as a network would.
        auto shared = std::make_shared<Request>(std::move(request));
        engine::After(&m_lifetime, 0, [this, shared] { Serve(*shared); });
    }

    /// What entering, resuming and leaving a state does to the scene.
    virtual void Enter(trelm::EStateKey key, const trelm::StateAdditionalData& data) = 0;
    virtual void Leave() = 0;
    virtual void Resume() {}
    virtual void UpdateBack(trelm::EStateKey) {}

    /// Answers a request from the sandbox: with its reply's record, a refusal, a failure or no record.
    void Serve(Request& request)
    {
        const auto fault = faults.find(request.api);
        if (fault == faults.end())
            return request.onRecord(QByteArray::fromStdString(
                server.Command(sandbox::MainPersona(), request.command, request.body).dump()));
        const auto kind = fault->second;
        faults.erase(fault);
        if (kind == Fault::Failure)
            return request.onError({"L_ServerErrorEmptyMsg", "dropped", 0, request.api});
        if (kind == Fault::NoRecord)
            return request.onRecord({});
        if (kind == Fault::Expiry)
            return trelm::NetworkManager::OnSessionExpired.Raise(); // and neither callback runs
        if (kind == Fault::Bare)
            return request.onRecord(R"({"responseData":{"uiErrorCode":0,"message":""}})");
        if (kind == Fault::Unsaid)
            return request.onRecord(R"({"responseData":{"uiErrorCode":1,"message":""}})");
        // Refused: nothing changes, and the reply says why.
        sandbox::Json record = sandbox::Json::object();
        // A set command's refusal still carries the set as it stands.
        if (request.body.contains("cardSetId"))
            record = server.Command(sandbox::MainPersona(), "Mobile_GetCardSetData",
                                    {{"cardSetId", request.body["cardSetId"]}});
        record["responseData"] = {{"uiErrorCode", 0}, {"message", kRefusal}};
        if (request.api == trelm::NetworkConfig::NetworkAPIs::makeDraftPackPicks)
            record["nextRound"] = {{"availableCards", sandbox::Json::array()}, {"state", "DRAFTPACKSTATE_INVALID"}};
        request.onRecord(QByteArray::fromStdString(record.dump()));
    }

    /// Serves the oldest held request of that command.
    void ServeHeld(trelm::NetworkConfig::NetworkAPIs api)
    {
        const auto found = std::ranges::find_if(waiting, [api](const Request& request) { return request.api == api; });
        ASSERT_NE(found, waiting.end()) << "nothing was asked";
        Request request = std::move(*found);
        waiting.erase(found);
        Serve(request);
    }

    std::vector<sandbox::Json> Sent(const std::string& command) const
    {
        std::vector<sandbox::Json> bodies;
        for (const auto& [name, body] : sent) {
            if (name == command)
                bodies.push_back(body);
        }
        return bodies;
    }

    /// Closes the popup on top, once the input lock of the tap that opened it has passed.
    void DismissPopup()
    {
        driver->Wait(0.3);
        driver->Tap("closeButton");
        driver->Wait(0.5); // its closing look
    }

    void Later(std::function<void()> job) { engine::After(&m_lifetime, 0, std::move(job)); }

    /// `Bare`: a record holding nothing but a status block without a message; `Unsaid`: the same, refusing by its
    /// code alone.
    enum class Fault { Refusal, Failure, NoRecord, Expiry, Bare, Unsaid };
    static constexpr const char* kRefusal = "The gateway turned that down.";

    std::set<trelm::NetworkConfig::NetworkAPIs> held;
    /// Answered within the request, before the screen has done anything more.
    std::set<trelm::NetworkConfig::NetworkAPIs> immediate;
    std::map<trelm::NetworkConfig::NetworkAPIs, Fault> faults;
    std::vector<Request> waiting;
    std::vector<std::pair<std::string, sandbox::Json>> sent;
    std::vector<trelm::EStateKey> states;

private:
    std::vector<std::function<void()>> m_unroute;
    /// Answers and switches still due when the test ends end with it.
    QObject m_lifetime;
};
