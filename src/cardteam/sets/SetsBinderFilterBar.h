#pragma once

#include "cardteam/list/FilterBarBase.h"

namespace trelm {

/// The set binder view's bar: the five binder sort types and the two orders, each chosen from a popup. A choice
/// sorts the cards already fetched, with no new request.
class SetsBinderFilterBar : public trelm::FilterBarBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using FilterBarBase::FilterBarBase;

    void UpdateSortType(int index);

protected:
    void OnSortTypeButtonClicked() override;
    void OnSortOrderingButtonClicked() override;
    void UpdateSortOrder(int index) override;

private:
    void Resort();
};

} // namespace trelm
