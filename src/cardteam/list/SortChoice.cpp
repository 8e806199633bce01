/*
 * Packs a choice's title, texts, current index and callback into the selection popup's data, then
 * has the card-team shell open it.
 */
#include "cardteam/list/SortChoice.h"

#include "cardteam/shell/CardTeamShell.h"

namespace trelm {

void OpenSortChoice(const QString& title, QStringList options, int current, std::function<void(int)> chosen)
{
    auto request = std::make_shared<SelectionPopupData>();
    request->PopupTitle = title;
    request->Options = std::move(options);
    request->currentActiveIndex = current;
    request->OnOptionSelected = std::move(chosen);
    cardteam::OpenPopup(request);
}

} // namespace trelm
