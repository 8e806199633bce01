#include "cardteam/list/SortChoice.h"

#include "app/popups/PopupManager.h"

namespace trelm {

void OpenSortChoice(const QString& title, QStringList options, int current, std::function<void(int)> chosen)
{
    auto* popups = PopupManager::Instance();
    if (!popups)
        return;
    auto request = std::make_shared<SelectionPopupData>();
    request->PopupTitle = title;
    request->Options = std::move(options);
    request->currentActiveIndex = current;
    request->OnOptionSelected = std::move(chosen);
    popups->OpenPopUp(request, false);
}

} // namespace trelm
