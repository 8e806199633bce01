#pragma once

#include "devtools/samples/SampleScreen.h"
#include "sdk/authentication/BrowserProvider.h"
#include "sdk/authentication/ID21RetrofitService.h"

namespace trelm::devtools {

/// Links the game's user to a publisher account in the browser through the retrofit service, then quits.
class RetrofitNFFExample : public trelm::devtools::SampleScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    NAMED_MEMBER_ENUM(State, START, LINKING, DONE, ERROR);

    static constexpr const char* CLIENT_ID = "TTJM_OCE_OSHZ_EZ_QG_AWKJDL";

    explicit RetrofitNFFExample(QQuickItem* parent = nullptr);

    State AuthExampleState = State::START;
    std::shared_ptr<velk::authentication::ID21RetrofitService> RetrofitService;
    std::shared_ptr<velk::browserprovider::IBrowserProvider> BrowserProvider;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Move(State to) { SampleScreen::Move(AuthExampleState, to); }
    void Initialize();
    void LinkKivoAccount();
};

} // namespace trelm::devtools
