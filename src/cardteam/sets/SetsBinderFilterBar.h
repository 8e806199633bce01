#pragma once

#include "cardteam/list/SortChoiceBar.h"

namespace trelm {

/// The set binder view's bar: the five binder sort types and the two orders. A choice sorts the cards already
/// fetched, with no new request.
class SetsBinderFilterBar : public trelm::SortChoiceBar {
    Q_OBJECT
    QML_ELEMENT

public:
    using SortChoiceBar::SortChoiceBar;

protected:
    QStringList SortTexts() const override;
    void OnSortChosen() override;
};

} // namespace trelm
