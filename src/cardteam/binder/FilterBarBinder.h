#pragma once

#include "cardteam/list/FilterBarBase.h"

namespace trelm {

/// The binder's bar: five sort types and the two orders, each chosen from a popup, and each choice reloads the
/// binder from its first page.
class FilterBarBinder : public trelm::FilterBarBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using FilterBarBase::FilterBarBase;

protected:
    void OnChangeViewButtonClicked() override;
    void OnSortTypeButtonClicked() override;
    void OnSortOrderingButtonClicked() override;
    void UpdateSortOrder(int index) override;

private:
    void Reload();
};

} // namespace trelm
