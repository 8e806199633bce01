#pragma once

#include "ui/popup/ButtonData.h"

namespace trelm {

/// An option button of the filter sheet, with a button that takes the option out again.
class FilterButtonData : public trelm::ButtonData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* removeFilterButton MEMBER m_removeFilterButton)

public:
    using ButtonData::ButtonData;

    /// A chosen option shows as chosen, and its name, when too long for the button, scrolls.
    void SetButtonSelected(bool isSelected)
    {
        ButtonData::SetButtonSelected(isSelected);
        SetBtnTextScroll(isSelected);
    }

    /// The action gets the row that holds the button. Bound once, however often it is set up.
    void SetupRemoveButton(std::function<void(QQuickItem* row)> action);
    engine::Button* RemoveButton() const { return m_removeFilterButton; }

private:
    QPointer<engine::Button> m_removeFilterButton;
    std::function<void(QQuickItem*)> m_onRemove;
};

} // namespace trelm
