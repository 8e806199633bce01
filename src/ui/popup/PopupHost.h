#pragma once

namespace trelm {

/// What a popup window asks of whoever keeps the open windows: the popup manager, once it is loaded.
class IPopupHost {
public:
    virtual ~IPopupHost() = default;
    /// Takes the top window off the stack, closes it and, when asked, opens the next waiting request.
    virtual void ClosePopUp(bool showNextPopup) = 0;
};

/// The host that windows ask; null while none is loaded. The host sets itself and clears itself when it ends.
IPopupHost* PopupHost();
void SetPopupHost(IPopupHost* host);

} // namespace trelm
