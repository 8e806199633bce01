/*
 * Keeps the fixed table of developer screens and opens one of them as a scene. The launcher lists
 * the table or looks a name up in it, then hands the entry found to the opening function, which
 * makes the QML types known, registers the entry's scene file and loads it.
 */
#include "devtools/DevScreens.h"

#include "engine/scene/Scenes.h"

#include <algorithm>
#include <array>

// Declared at global scope because the function is defined there; inside the namespace this would
// declare a different function.
extern void qml_register_types_Trelm_Dev();

namespace trelm::devtools {
namespace {

// The order here is the order of the listing. Scene paths are relative to ":/Trelm/Dev/", which is
// put in front when a screen is opened.
constexpr auto kScreens = std::to_array<DevScreen>({
    {"cheats", "cheats/CheatManagerView.qml", "the cheat menu, inert, and its debug-data flag"},
    {"signin", "signin/KivoQuickCodeUIView.qml", "the test sign-in: browser, persona, persona code and token, gateway"},
    {"authentication", "samples/VelkAuthenticationExampleView.qml", "SDK sample: second-generation sign-in"},
    {"age-compliance", "samples/AgeComplianceExampleView.qml", "SDK sample: sign-in, then the age check"},
    {"kivo-auth", "samples/KivoAuthExampleView.qml", "SDK sample: sign-in, e-mail registration, code sign-in"},
    {"authentication-service", "samples/AuthenticationServiceExampleView.qml",
     "SDK sample: browser sign-in, guest sign-in and sign-outs"},
    {"id30", "samples/ID30AuthServiceExampleView.qml", "SDK sample: third-generation silent and account sign-in"},
    {"retrofit-link", "samples/RetrofitNFFExampleView.qml", "SDK sample: link an account in the browser"},
    {"retrofit", "samples/RetrofitExampleView.qml", "SDK sample: game-token sign-in and unlink"},
    {"app-authentication", "samples/AppAuthenticationExampleView.qml", "the app's sign-in sample"},
    {"app-browser-signin", "samples/KivoAuthNFFExampleView.qml", "the app's browser sign-in sample"},
    {"card-image", "layout/TestScriptView.qml", "a card's main and frame pictures by the address rules"},
    {"card-layout", "layout/TestAnimationView.qml", "card tiles arranged in a centred grid"},
});

} // namespace

std::span<const DevScreen> DevScreens()
{
    return kScreens;
}

const DevScreen* FindDevScreen(const QString& name)
{
    // The match is exact and case-sensitive: "Cheats" does not find "cheats".
    const auto found = std::ranges::find_if(kScreens, [&](const DevScreen& each) { return name == each.name; });
    // The pointer leads into the static table, so it stays valid for the whole run and the caller
    // does not own it.
    return found == kScreens.end() ? nullptr : &*found;
}

void OpenDevScreen(const DevScreen& screen)
{
    // A static's initializer runs once, so opening a second screen does not register the types
    // again. The comma expression only supplies a value to store.
    static const bool registered = (qml_register_types_Trelm_Dev(), true);
    static_cast<void>(registered);
    // Screens all use scene number 0, so the registration has to come before the load that refers
    // to it.
    engine::scenes::Register(0, QString::fromLatin1(screen.name),
                             QStringLiteral(":/Trelm/Dev/%1").arg(QString::fromLatin1(screen.scene)));
    engine::scenes::Load(0);
}

} // namespace trelm::devtools
