#pragma once

#include "engine/json/Enum.h"

#include <QStringList>

#include <functional>
#include <memory>

// The requests from which popups are opened. The caller makes one for each opening, and the window keeps it.
namespace trelm {

class PopUpWindowBase;

NAMED_ENUM(EPopupType, PersonaSelectionPopup, InfoPopup, GenericPopup, SelectionPopup, SelectionPopupWithConfirmation,
           PlaceBidPopup, PlaceAuctionPopup, NoInternetPopup, ConsentPopup, FranchiseHelpPopup, ToggleAutoPilot,
           FranchiseForceResultPopup, FranchiseExportPopup, WhatsNewPopup, AppearancePopup);

/// A request for a popup; enough by itself for the kinds that take no data.
struct PopUpData {
    explicit PopUpData(EPopupType type = {}) : PopupType(type) {}
    virtual ~PopUpData() = default;

    EPopupType PopupType;
};

/// A button of a generic popup; without a text it is hidden.
struct ButtonInfo {
    QString buttonText;
    std::function<void()> onClickAction = {};
};

/// A title, a message and up to two buttons.
struct GenericPopupData : PopUpData {
    explicit GenericPopupData(QString title = {}, QString message = {}, ButtonInfo first = {}, ButtonInfo second = {})
        : PopUpData(EPopupType::GenericPopup), PopupTitle(std::move(title)), PopupMessage(std::move(message)),
          button1(std::move(first)), button2(std::move(second))
    {
    }

    QString PopupTitle;
    QString PopupMessage;
    ButtonInfo button1;
    ButtonInfo button2;
    bool hideCloseBtn = false;
    /// A button closes the popup before its action runs.
    bool closeOnAction = true;
    std::function<void()> onCloseButtonAction;
    std::function<void()> onCloseAction;
};

/// Up to three buttons whose actions are handed the window.
struct GenericButtonPopupData : PopUpData {
    QString PopupTitle;
    QString PopupDisc;
    QString LeftButtonText;
    QString RightButtonText;
    QString CenterButtonText;
    int actionCount = 0;
    std::function<void(PopUpWindowBase*)> leftBtnAction;
    std::function<void(PopUpWindowBase*)> rightBtnAction;
    std::function<void(PopUpWindowBase*)> centerBtnAction;
};

/// A text to read.
struct InfoPopupData : PopUpData {
    explicit InfoPopupData(QString title = {}, QString message = {})
        : PopUpData(EPopupType::InfoPopup), PopupTitle(std::move(title)), PopupMessage(std::move(message))
    {
    }

    QString PopupTitle;
    QString PopupMessage;
};

/// The choice of a persona.
struct PersonaPopupData : PopUpData {
    explicit PersonaPopupData(QString buttonText = "L_lets_go_CTA")
        : PopUpData(EPopupType::PersonaSelectionPopup), actionButtonText(std::move(buttonText))
    {
    }

    QString actionButtonText;
};

/// A list to choose from, with or without a confirming button.
struct SelectionPopupData : PopUpData {
    explicit SelectionPopupData(EPopupType type = EPopupType::SelectionPopup) : PopUpData(type) {}

    QString PopupTitle;
    QStringList Options;
    std::function<void(int)> OnOptionSelected;
    QString ConfirmationButtonText;
    int currentActiveIndex = -1;
    bool closeOnConfirmation = true;
    bool closeOnSelection = false;
};

/// A lost connection.
struct NoInternetPopupData : PopUpData {
    explicit NoInternetPopupData(std::function<void()> retry = {})
        : PopUpData(EPopupType::NoInternetPopup), retryAction(std::move(retry))
    {
    }

    std::function<void()> retryAction;
    /// Seconds until Retry can be tapped.
    int offsetTimer = 6;
};

/// The user agreement and the privacy policy.
struct ConsentPopupData : PopUpData {
    ConsentPopupData() : PopUpData(EPopupType::ConsentPopup) {}

    std::function<void()> closeAction;
};

} // namespace trelm
