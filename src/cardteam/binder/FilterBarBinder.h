#pragma once

#include "cardteam/list/SortChoiceBar.h"

namespace trelm {

/// The binder's bar: five sort types and the two orders, each chosen from a popup, and each choice reloads the
/// binder from its first page.
class FilterBarBinder : public trelm::SortChoiceBar {
    Q_OBJECT
    QML_ELEMENT

public:
    using SortChoiceBar::SortChoiceBar;

protected:
    void OnChangeViewButtonClicked() override;
    QStringList SortTexts() const override;
    void OnSortChosen() override;
};

} // namespace trelm
