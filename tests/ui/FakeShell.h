/*
 * Stands in for both the app shell and the popup host in widget tests. Calls that ask the shell to
 * act are counted or appended to public fields, and queries are answered from fields a test can
 * set. Constructing one registers it for both roles and destroying it clears them, so the kit
 * reaches it without being handed a pointer. The popup list serves both sides: opening pushes,
 * closing pops, and the showing query only looks at whether it is empty.
 */
#pragma once

#include "ui/popup/PopUpData.h"
#include "ui/popup/PopupHost.h"
#include "ui/shell/Shell.h"

#include <QStringList>

#include <map>

/// The app shell as the widget kit sees it, keeping what it was asked and answering what a test sets.
class FakeShell : public trelm::IShell, public trelm::IPopupHost {
public:
    FakeShell()
    {
        trelm::SetShell(this);
        trelm::SetPopupHost(this);
    }
    // Clears both registrations whichever instance set them last. When two instances overlap, the
    // end of the inner one leaves no shell registered, not the outer one.
    ~FakeShell() override
    {
        trelm::SetShell(nullptr);
        trelm::SetPopupHost(nullptr);
    }

    void AddKey(const QString& key) override { keys << key; }
    bool IsInputBlocked() const override { return isInputBlocked; }
    bool IsLoadingShowing() const override { return isLoadingShowing; }
    bool IsAtRootState() const override { return isAtRoot; }
    void PopState() override { ++pops; }
    void OpenProfileScreen() override { ++profiles; }
    void ShowFranchiseHelp() override { ++helps; }
    void QuitApplication() override { ++quits; }
    bool IsPopupShowing() const override { return !popups.empty(); }
    bool IsForcedBlockPopupShowing() const override { return isForcedBlock; }
    bool IsFirstFranchiseHelpShowing() const override { return isFirstFranchiseHelp; }
    void OpenPopUp(std::shared_ptr<trelm::PopUpData> request, bool addToQueue) override
    {
        popups.push_back(std::move(request));
        // This is a log of every opening and a close does not shorten it, so its indexes match
        // those of the popup list only until the first close.
        queued.push_back(addToQueue);
    }
    void ClosePopUp(bool showNextPopup) override
    {
        // Recorded even when no popup is open, so a test can tell calls to close from popups
        // removed.
        closes.push_back(showNextPopup);
        if (!popups.empty())
            popups.pop_back();
    }
    std::optional<trelm::WalletBalances> CurrentBalances() const override { return balances; }
    QString SelectedPersonaId() const override { return personaId; }
    int SavedTheme(const QString& persona) const override
    {
        const auto found = savedThemes.find(persona);
        // A persona with nothing saved reads as mode 2.
        return found == savedThemes.end() ? 2 : found->second;
    }
    void SaveTheme(const QString& persona, int mode) override { savedThemes[persona] = mode; }
    void SendThemeChangeEvent(const QString& value) override { themeEvents << value; }

    // What the kit did.
    QStringList keys;
    int pops = 0;
    int profiles = 0;
    int helps = 0;
    int quits = 0;
    std::vector<std::shared_ptr<trelm::PopUpData>> popups;
    std::vector<bool> queued;
    std::vector<bool> closes;
    QStringList themeEvents;
    std::map<QString, int> savedThemes;

    // What the kit reads.
    bool isInputBlocked = false;
    bool isLoadingShowing = false;
    bool isAtRoot = true;
    bool isForcedBlock = false;
    bool isFirstFranchiseHelp = false;
    std::optional<trelm::WalletBalances> balances;
    QString personaId;
};
