#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace trelm {

struct PopUpData;

/// The wallet's three balances, each absent while the wallet holds none of that currency.
struct WalletBalances {
    std::optional<int> coins;
    std::optional<int> points;
    std::optional<int> training;
};

/// What the widget kit asks of the app shell: navigation, the popups, the busy overlay and the stored settings.
/// The shell registers itself once its managers are up; until then the kit's controls act on their own alone.
class IShell {
public:
    virtual ~IShell() = default;

    /// Adds to the trail of user actions that goes with a crash report.
    virtual void AddKey(const QString& key) = 0;

    /// Whether the app's input is switched off, or the busy overlay is up.
    virtual bool IsInputBlocked() const = 0;
    virtual bool IsLoadingShowing() const = 0;

    virtual bool IsAtRootState() const = 0;
    virtual void PopState() = 0;
    virtual void OpenProfileScreen() = 0;
    virtual void ShowFranchiseHelp() = 0;
    virtual void QuitApplication() = 0;

    virtual bool IsPopupShowing() const = 0;
    /// The persona choice outside the profile screen, or the what's-new popup: back leaves them alone.
    virtual bool IsForcedBlockPopupShowing() const = 0;
    /// The first-time franchise help is showing, which back may not close.
    virtual bool IsFirstFranchiseHelpShowing() const = 0;
    virtual void OpenPopUp(std::shared_ptr<PopUpData> request, bool addToQueue) = 0;

    /// The signed-in player's balances; none before the first wallet arrives or after a sign-out.
    virtual std::optional<WalletBalances> CurrentBalances() const = 0;

    /// The account-side (pid) id of the selected persona, which keys its colour mode; empty when none is selected.
    virtual QString SelectedPersonaId() const = 0;
    /// The colour-mode choice stored for the persona: 2 when nothing is stored.
    virtual int SavedTheme(const QString& personaId) const = 0;
    virtual void SaveTheme(const QString& personaId, int mode) = 0;
    virtual void SendThemeChangeEvent(const QString& value) = 0;
};

/// The registered shell; null while none is. The shell sets itself and clears itself when it ends.
IShell* RegisteredShell();
void SetShell(IShell* shell);

} // namespace trelm
