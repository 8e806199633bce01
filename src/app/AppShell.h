#pragma once

#include "ui/shell/Shell.h"

namespace trelm {

/// What the widget kit asks of the shell, answered by the game manager, the UI manager, the popup manager and the
/// sign-in.
/// The game manager registers it while it lives.
class AppShell : public IShell {
public:
    void AddKey(const QString& key) override;
    bool IsInputBlocked() const override;
    bool IsLoadingShowing() const override;
    bool IsAtRootState() const override;
    void PopState() override;
    void OpenProfileScreen() override;
    void ShowFranchiseHelp() override;
    void QuitApplication() override;
    bool IsPopupShowing() const override;
    bool IsForcedBlockPopupShowing() const override;
    bool IsFirstFranchiseHelpShowing() const override;
    void OpenPopUp(std::shared_ptr<PopUpData> request, bool addToQueue) override;
    std::optional<WalletBalances> CurrentBalances() const override;

    QString SelectedPersonaId() const override;
    int SavedTheme(const QString& personaId) const override;
    void SaveTheme(const QString& personaId, int mode) override;
    void SendThemeChangeEvent(const QString& value) override;
};

} // namespace trelm
