#pragma once

#include "ui/buttons/NimbButtonHandler.h"

#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"

namespace trelm {

class BaseLoaderScreen;

/// The sort-and-view bar above a card list: it cycles the view type, shows the sort order and the item count, and
/// hands the sort and order buttons to the derived bar. The view shows the icons for the indices it exposes.
class FilterBarBase : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A bar is one of its derived bars.")
    SCENE_OPTIONAL_REF(trelm::NimbButtonHandler, sortTypeButton)
    SCENE_OPTIONAL_REF(trelm::NimbButtonHandler, sortOrderingButton)
    SCENE_OPTIONAL_REF(trelm::NimbButtonHandler, changeViewButton)
    SCENE_OPTIONAL_REF(engine::Label, itemsCountText)
    /// What the icons show now: a `SortOrdering` value and a view type.
    SCENE_STATE(int, currentSortOrderIndex, SetCurrentSortOrderIndex, 0)
    SCENE_STATE(int, currentViewTypeIndex, SetCurrentViewTypeIndex, 1)

public:
    using Component::Component;

    /// Drives that screen; the buttons are bound on the first call only.
    virtual void Init(BaseLoaderScreen* loaderScreen);

    /// An index other than 0, 1 or 2 keeps the icon.
    void UpdateViewIcon(int viewTypeIndex);
    /// An index other than `DSC` or `ASC` keeps the icon.
    void UpdateSortOrderIcon(int sortOrderIndex);
    void UpdateItemsCount(int count);
    void ClearItemsCount();

    BaseLoaderScreen* loaderScreen() const { return m_loaderScreen; }

protected:
    /// The next view type, written into the screen, which then shows it.
    virtual void OnChangeViewButtonClicked();
    virtual void OnSortTypeButtonClicked() {}
    virtual void OnSortOrderingButtonClicked() {}
    /// Stores the order in the screen and shows its icon.
    virtual void UpdateSortOrder(int index);

private:
    BaseLoaderScreen* m_loaderScreen = nullptr;
    bool m_isInitialized = false;
};

} // namespace trelm
