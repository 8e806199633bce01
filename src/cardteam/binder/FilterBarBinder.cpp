#include "FilterBarBinder.h"

#include "cardteam/binder/BinderLoader.h"

#include "app/popups/PopupManager.h"
#include "app/utility/ConstantData.h"

namespace trelm {
namespace {

template <typename Key>
QStringList TextsOf(const ConstantData::Texts<Key>& texts)
{
    QStringList options;
    for (const auto& entry : texts)
        options << entry.second;
    return options;
}

void OpenChoice(const QString& title, QStringList options, int current, std::function<void(int)> chosen)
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

} // namespace

void FilterBarBinder::OnChangeViewButtonClicked()
{
    FilterBarBase::OnChangeViewButtonClicked();
    engine::log::Info("Binder: Change View Button Clicked");
}

void FilterBarBinder::OnSortTypeButtonClicked()
{
    if (!loaderScreen())
        return;
    OpenChoice("L_Sort_By", TextsOf(ConstantData::SortTypeBinderMap), loaderScreen()->SortTypeIndex(),
               Guarded([this](int index) {
                   if (!loaderScreen())
                       return;
                   loaderScreen()->SetSortTypeIndex(index);
                   Reload();
               }));
}

void FilterBarBinder::OnSortOrderingButtonClicked()
{
    if (!loaderScreen())
        return;
    OpenChoice("L_Order_By", TextsOf(ConstantData::SortOrderingMap), loaderScreen()->SortOrderIndex(),
               Guarded([this](int index) { UpdateSortOrder(index); }));
}

void FilterBarBinder::UpdateSortOrder(int index)
{
    FilterBarBase::UpdateSortOrder(index);
    Reload();
}

void FilterBarBinder::Reload()
{
    if (auto* binder = qobject_cast<BinderLoader*>(loaderScreen()))
        binder->RefreshScreen(true);
}

} // namespace trelm
