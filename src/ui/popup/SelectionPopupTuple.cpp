/*
 * Shows one option and hands its index to the stored action on a tap; Init may run again on the
 * same row, replacing action, index and text.
 */
#include "SelectionPopupTuple.h"

#include "ui/buttons/NimbButtonHandler.h"

namespace trelm {

void SelectionPopupTuple::Init(std::function<void(int)> action, int index, const QString& text, bool isSelected)
{
    m_onClickAction = std::move(action);
    m_index = index;
    if (optionText())
        optionText()->SetKey(text);
    // Dropped before being added again, so a reused row reports a tap once.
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
    // The chosen option's text, when too long for the row, scrolls.
    if (textAutoScroller())
        textAutoScroller()->AutoScroll(isSelected);
    // The handler is looked up among the button's descendants, and a button without one is simply
    // skipped.
    if (auto* handler = button()->findChild<NimbButtonHandler*>())
        handler->IsTextHighlightedColor(isSelected);
}

void SelectionPopupTuple::OnClick()
{
    if (m_onClickAction)
        m_onClickAction(m_index);
}

} // namespace trelm
