#pragma once

#include "cardteam/list/FilterBarBase.h"

namespace trelm {

/// The sets list's bar: six sort types and the two orders, each chosen from a popup, and each choice reloads the
/// sets from their first page.
class SetsFilterBar : public trelm::FilterBarBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using FilterBarBase::FilterBarBase;

    void UpdateSortType(int index);

protected:
    void OnChangeViewButtonClicked() override;
    void OnSortTypeButtonClicked() override;
    void OnSortOrderingButtonClicked() override;
    void UpdateSortOrder(int index) override;
};

} // namespace trelm
