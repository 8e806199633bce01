#pragma once

#include "app/navigation/EStateKey.h"
#include "gateway/protocol/NetworkError.h"
#include "ui/popup/PopUpData.h"
#include "ui/toast/ToastType.h"

#include <memory>

/// What the card detail asks of the app's shell; each does nothing while the shell's manager is not loaded.
namespace trelm::DetailShell {

void Busy(bool busy);
void ShowServerError(const NetworkError& error, std::function<void()> onClose = {});
/// A refusal inside a reply: its message, shown as it stands.
void ShowRefusal(const QString& message, NetworkConfig::NetworkAPIs api);
void ShowToast(const QString& key, ToastType type = ToastType::Success);
/// Opened at once, never queued.
void Open(const std::shared_ptr<PopUpData>& popup);
void CloseAllPopups();
void CloseTopPopup();
void PopState();
void SwitchState(EStateKey key, const StateAdditionalData& data);
/// The active state's key and the key it returns to; `None` without a game manager.
EStateKey CurrentStateKey();
EStateKey CurrentEntryKey();

} // namespace trelm::DetailShell
