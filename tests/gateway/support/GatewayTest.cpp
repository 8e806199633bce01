#include "gateway/support/GatewayTest.h"

#include "engine/http/Http.h"
#include "engine/json/Json.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "gateway/protocol/JsonManager.h"

#include <QDir>
#include <QFile>

#include <chrono>
#include <fstream>

extern void qml_register_types_Trelm_Gateway();

namespace trelm::testing {
namespace {

struct Services {
    QString RemoteConfig;
    QString Analytics;
    QString CrashReports;

    JSON_FIELDS(RemoteConfig, Analytics, CrashReports)
};

struct RunConfig {
    Services RemoteServices;

    JSON_FIELDS(RemoteServices)
};

constexpr double kFrame = 1.0 / 60;

} // namespace

GatewayTest::GatewayTest()
{
    static const bool registered = (qml_register_types_Trelm_Gateway(), true);
    (void)registered;
    for (const auto* folder : {"data", "config", "cache"})
        qputenv((QString("XDG_") + folder + "_HOME").toUpper().toUtf8(), profile.filePath(folder).toUtf8());
    QDir(profile.path()).mkpath("config/trelm");
    std::ofstream(profile.filePath("config/trelm/velk.conf").toStdString())
        << "AccountService=" << server->Origin() << "/account/\nSignInTimeoutSeconds=60\n";
    engine::settings::Reload();
    engine::log::SetEnabled(true);
    engine::log::SetSink([this](engine::log::Level, const QString& line) { m_log << line; });

    auto& hooks = Hooks();
    hooks = {};
    hooks.showLoadingScreen = [this](const QString&) { shell.loading = true; };
    hooks.hideLoadingScreen = [this] { shell.loading = false; };
    hooks.openGenericPopup = [this](const GenericPopupRequest& popup) { shell.popups.push_back(popup); };
    // As the app's popup does: one speaks for a lost connection, and its Retry runs whatever failed while it is up.
    hooks.openNoInternetPopup = [this](std::function<void()> retry) {
        if (!shell.noInternetOnTop) {
            ++shell.noInternetPopups;
            shell.noInternetOnTop = true;
            shell.retry = std::move(retry);
        } else if (retry) {
            shell.retry = shell.retry ? [first = shell.retry, retry] {
                first();
                retry();
            } : retry;
        }
    };
    hooks.isPopupShowing = [] { return false; };
    hooks.showToast = [this](const QString& text, ToastType type) { shell.toasts.emplace_back(text, type); };
    hooks.exitToRoot = [this](ExitToRootReason reason) { shell.exits.push_back(reason); };
    // As the app's server-error popup does: it stays away while the no-internet popup is up.
    hooks.showServerError = [this](const NetworkError& error, const std::function<void()>&) {
        if (!shell.noInternetOnTop)
            shell.popups.push_back({"L_Error", error.ErrorMessage.value_or(""), "L_ok_CTA", {}});
    };
    hooks.exitToRootWithError = [this](const NetworkError& error) {
        shell.exits.push_back(ExitToRootReason::NetworkError);
        shell.popups.push_back({"L_Error", error.ErrorMessage.value_or(""), "L_ok_CTA", {}});
    };
    hooks.currentStateKey = [] { return EStateKey::Menu; };
    hooks.previousStateKey = [] { return EStateKey::None; };
    hooks.updateTimer = [this](int seconds) { shell.timers.push_back(seconds); };
    hooks.userSharingEnabled = [] { return engine::settings::GetInt("userSharingEnabled", 1) == 1; };
    hooks.appShortVersion = [] { return QString("26.3.34"); };
    hooks.remoteServicesReady = [this] { shell.remoteServicesReady = true; };

    engine::Application::Options options;
    options.isStepped = true;
    application = std::make_unique<engine::Application>(options);
    NetworkManager::ServerInitializedCallback.Add(&m_owner,
                                                  [this](bool status) { serverInitialized.push_back(status); });
    AuthenticationManager::PersonaDataAvailable.Add(&m_owner, [this] { ++personaRequests; });
    NetworkManager::OnSessionExpired.Add(&m_owner, [this] { ++sessionExpiries; });
}

GatewayTest::~GatewayTest()
{
    if (scene)
        QuitApp();
    application.reset();
    engine::http::Shutdown();
    Hooks() = {};
    engine::log::SetSink({});
    server.reset();
}

void GatewayTest::StartApp()
{
    const auto config = engine::json::Parse<RunConfig>(QByteArray::fromStdString(server->Config()));
    PyreManager::SetServiceAddresses(
        {config->RemoteServices.RemoteConfig, config->RemoteServices.Analytics, config->RemoteServices.CrashReports});
    JsonManager::Initialize();
    QFile file(profile.filePath("Managers.qml"));
    file.open(QIODevice::WriteOnly);
    file.write("import QtQuick\nimport Trelm.Gateway\nItem {\n    NetworkManager {}\n    AuthNetworkManager {}\n"
               "    PyreManager {}\n}\n");
    file.close();
    scene = engine::Template(file.fileName()).Instantiate(&application->Canvas());
    ASSERT_NE(scene, nullptr);
    Network().Init(ServerType::LocalStatic,
                   engine::json::Parse<Environment>(QByteArray::fromStdString(server->Config())));
    ASSERT_NE(Network().GetAuthenticationManager(), nullptr);
    application->Step(kFrame);
}

void GatewayTest::QuitApp()
{
    engine::ComponentLoop::BroadcastQuit();
    engine::Destroy(scene);
    scene = nullptr;
    application->Step(kFrame);
}

bool GatewayTest::RunUntil(const std::function<bool()>& condition, double realSeconds)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) {
            ADD_FAILURE() << "the condition never held\n" << Log();
            return false;
        }
        engine::http::WaitForActivity(2);
        application->Step(kFrame);
    }
    return true;
}

void GatewayTest::Advance(double seconds)
{
    for (double done = 0; done < seconds - 1e-9; done += 1) {
        application->Step(1);
        engine::http::WaitForActivity(1);
    }
}

void GatewayTest::ChooseOnThePage(const std::string& linkId)
{
    std::optional<std::string> address;
    RunUntil([&] { return bool(address = browser.TakeAddress()); });
    if (address)
        support::Follow(*address, linkId);
}

void GatewayTest::SignInWith(const std::string& accountLink, std::size_t persona)
{
    const int asked = personaRequests;
    const auto initialized = serverInitialized.size();
    Network().PerformManualLogin();
    ChooseOnThePage(accountLink);
    RunUntil([&] { return personaRequests > asked || State() == STATE::LOGIN_SUCCESS || State() == STATE::READY; });
    if (personaRequests > asked)
        Network().ConfirmPersonaSelection(Network().GetPersonaList().at(persona).personaId);
    RunUntil([&] { return serverInitialized.size() > initialized; });
}

void GatewayTest::AttemptSignIn()
{
    const auto ended = [this] { return State() == STATE::READY || State() == STATE::LOGIN_SUCCESS; };
    Network().PerformManualLogin();
    std::optional<std::string> address;
    RunUntil([&] {
        return bool(address = browser.TakeAddress()) || State() == STATE::GET_CORVANE_SESSION_ID ||
               State() == STATE::WAIT_FOR_CORVANE_SESSION_ID || ended();
    });
    if (address)
        support::Follow(*address, "account-full");
    RunUntil([&] { return ended() || State() == STATE::PERSONA_CONFIRMATION; });
    if (State() == STATE::PERSONA_CONFIRMATION) {
        Network().ConfirmPersonaSelection(Network().GetPersonaList().at(0).personaId);
        RunUntil(ended);
    }
    Settle();
}

void GatewayTest::StartSignedIn()
{
    StartApp();
    SignInWith();
    Settle();
    ASSERT_EQ(State(), STATE::LOGIN_SUCCESS);
}

void GatewayTest::Settle()
{
    application->Step(kFrame);
    RunUntil([] { return engine::http::InFlight() == 0; });
    application->Step(kFrame);
}

std::string GatewayTest::EverythingSaid()
{
    std::string everything = Log();
    for (const auto& exchange : server->Requests("analytics"))
        everything += "\n" + exchange.body;
    for (const auto& exchange : server->Requests("crash-report"))
        everything += "\n" + exchange.body;
    if (scene) {
        const auto path = Network().ExportNetworkDetailsToCSV();
        everything += "\n" + engine::files::Read(path).value_or("").toStdString();
    }
    return everything;
}

} // namespace trelm::testing
