/*
 * Wires one popup button to a replaceable action and sets its look. SetupBtn writes the label,
 * then hands over to SetupAction, which stores the action and registers OnClick; a tap looks the
 * action up only when it happens.
 */
#include "ButtonData.h"

#include "ui/buttons/NimbButtonHandler.h"

namespace trelm {

void ButtonData::SetupBtn(std::function<void()> action, const QString& text)
{
    if (m_btnText) {
        // Cleared first, so that an empty key leaves no old text.
        m_btnText->SetText({});
        if (!text.isEmpty())
            m_btnText->SetKey(text);
    }
    if (m_btn)
        m_btn->setVisible(true);
    SetupAction(std::move(action));
}

void ButtonData::SetupAction(std::function<void()> action)
{
    onClickAction = std::move(action);
    if (!m_btn)
        return;
    // Through the button's handler when it has one, so that the tap takes the app-wide lock like any other.
    if (auto* handler = m_btn->findChild<NimbButtonHandler*>()) {
        // Removing this object's listener before adding it keeps one registration: two setups
        // still give one run per tap.
        handler->RemoveClickListener(this);
        handler->AddClickListener(this, [this] { OnClick(); });
        return;
    }
    m_btn->onClick.Remove(this, &ButtonData::OnClick);
    m_btn->onClick.Add(this, &ButtonData::OnClick);
}

void ButtonData::OnClick()
{
    if (onClickAction)
        onClickAction();
}

void ButtonData::SetButtonSelected(bool isSelected)
{
    if (!m_btn)
        return;
    m_btn->setProperty("selected", isSelected);
    if (auto* handler = m_btn->findChild<NimbButtonHandler*>()) {
        handler->IsTextHighlightedColor(isSelected);
        handler->IsImageHighlightedImage(isSelected);
    }
}

void ButtonData::SetBtnTextScroll(bool enable)
{
    if (m_textAutoScroller)
        m_textAutoScroller->AutoScroll(enable);
}

} // namespace trelm
