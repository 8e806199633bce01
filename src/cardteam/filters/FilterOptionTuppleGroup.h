#pragma once

#include "cardteam/filters/FilterButtonData.h"
#include "records/cardteam/RecentFilter.h"

#include "engine/scene/Component.h"

namespace trelm {

/// A row of the filter sheet: the option buttons of one section, sized by each option's share of the row, or one
/// recent filter with its remove button.
class FilterOptionTuppleGroup : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(trelm::FilterButtonData, buttons)
    SCENE_VALUE(double, paddingLeft, 0)
    SCENE_VALUE(double, paddingRight, 0)
    SCENE_VALUE(double, spacing, 0)

public:
    using OptionSelected = std::function<void(const CategoryOption&, FilterButtonData*, int searchKey)>;
    using OptionInitialized = std::function<void(FilterButtonData*, const CategoryOption&)>;

    using Component::Component;

    /// Shows as many options as the row has buttons and hides the rest; no options leave the row as it is.
    void SetOptions(int searchKey, const std::vector<std::shared_ptr<CategoryOption>>& options,
                    OptionSelected onOptionSelected, double parentWidth, OptionInitialized onOptionInitialized = {});
    /// The first button stands for the recent filter; its remove button takes it out and hides the row.
    void SetupRecentFilter(const RecentFilter& recentFilter, int index,
                           std::function<void(const RecentFilter&)> onOptionSelected,
                           std::function<void(int index)> onRecentFilterRemove);

    /// The gaps in a row of options of that size.
    static int GetSpaceMultiplyer(const CategoryOption& option);

    const QList<FilterButtonData*>& ActiveButtons() const { return m_activeButtons; }

private:
    QList<FilterButtonData*> m_activeButtons;
};

} // namespace trelm
