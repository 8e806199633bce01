#include "ButtonData.h"

namespace trelm {

void ButtonData::SetupBtn(std::function<void()> action, const QString& text)
{
    if (m_btnText) {
        m_btnText->SetText({});
        if (!text.isEmpty())
            m_btnText->SetKey(text);
    }
    onClickAction = std::move(action);
    if (!m_btn)
        return;
    m_btn->setVisible(true);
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
    if (m_btn)
        m_btn->setProperty("selected", isSelected);
}

} // namespace trelm
