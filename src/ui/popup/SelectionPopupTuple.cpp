#include "SelectionPopupTuple.h"

namespace trelm {

void SelectionPopupTuple::Init(std::function<void(int)> action, int index, const QString& text, bool isSelected)
{
    m_onClickAction = std::move(action);
    m_index = index;
    if (optionText())
        optionText()->SetKey(text);
    button()->onClick.Remove(this, &SelectionPopupTuple::OnClick);
    button()->onClick.Add(this, &SelectionPopupTuple::OnClick);
    SetSelected(isSelected);
}

void SelectionPopupTuple::SetSelected(bool isSelected)
{
    if (!selectionIndicator())
        return;
    selectionIndicator()->setVisible(isSelected);
    SetSelectedState(isSelected);
}

void SelectionPopupTuple::OnClick()
{
    if (m_onClickAction)
        m_onClickAction(m_index);
}

} // namespace trelm
