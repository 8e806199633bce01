#include "NoInternetPopup.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/storage/StringTable.h"

namespace trelm {

void NoInternetPopup::OnPopupOpen(std::shared_ptr<PopUpData> popUpData)
{
    PopUpWindowBase::OnPopupOpen(popUpData);
    m_popupData = std::dynamic_pointer_cast<NoInternetPopupData>(popUpData);
}

void NoInternetPopup::Start()
{
    m_retryTimer = 1;
    retryBtn()->onClick.Add(this, &NoInternetPopup::OnRetry);
    if (m_popupData && m_popupData->retryAction) {
        RefreshLabel();
        m_isCountingDown = true;
        retryBtn()->SetInteractable(false);
    } else {
        if (m_popupData)
            m_popupData->offsetTimer = 0;
        retryText()->SetKey("L_ok_CTA");
        retryBtn()->SetInteractable(true);
    }
}

void NoInternetPopup::Update()
{
    if (!m_isCountingDown || !m_popupData)
        return;
    m_retryTimer -= engine::clock::DeltaTime();

    if (m_retryTimer > 0)
        return;
    m_retryTimer = 1;
    if (--m_popupData->offsetTimer <= 0) {
        m_isCountingDown = false;
        m_popupData->offsetTimer = 0;
        retryBtn()->SetInteractable(true);
    }
    RefreshLabel();
}

void NoInternetPopup::RefreshLabel()
{
    const QString retry = engine::StringTable::Global().Get(m_retryCTAString);
    const int seconds = m_popupData ? m_popupData->offsetTimer : 0;
    retryText()->SetText(seconds <= 0 ? retry : engine::Format("{0} ({1}s)", retry, seconds));
}

void NoInternetPopup::OnRetry()
{
    if (m_popupData && m_popupData->retryAction)
        m_popupData->retryAction();
    OnClick_Close();
}

} // namespace trelm
