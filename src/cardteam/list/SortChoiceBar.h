#pragma once

#include "cardteam/list/FilterBarBase.h"

#include <QStringList>

namespace trelm {

/// A sort bar over a card list: the sort type and the order are each chosen from a popup, and each choice is
/// handed to the derived bar, which sorts or reloads its screen.
class SortChoiceBar : public trelm::FilterBarBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A sort bar is one of its derived bars.")

public:
    using FilterBarBase::FilterBarBase;

    void UpdateSortType(int index);

protected:
    /// The sort types' texts, in value order.
    virtual QStringList SortTexts() const = 0;
    /// The screen's sort type or order has just changed.
    virtual void OnSortChosen() = 0;

    void OnSortTypeButtonClicked() override;
    void OnSortOrderingButtonClicked() override;
    void UpdateSortOrder(int index) override;
};

} // namespace trelm
