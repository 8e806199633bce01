#pragma once

#include "cardteam/list/SortChoiceBar.h"

namespace trelm {

/// The sets list's bar: six sort types and the two orders, and each choice reloads the sets from their first
/// page.
class SetsFilterBar : public trelm::SortChoiceBar {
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
