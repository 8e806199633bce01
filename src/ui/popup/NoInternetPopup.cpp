/*
 * Holds back the retry of failed requests behind a countdown. OnPopupOpen stores the request,
 * Start begins the countdown if a retry waits there, and Update steps it down until the button is
 * enabled. JoinRetry chains further retries into the same request, and OnRetry takes them out,
 * closes the window and runs them.
 */
#include "NoInternetPopup.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/FrameDemand.h"
#include "engine/storage/StringTable.h"

#include <utility>

namespace trelm {

void NoInternetPopup::OnPopupOpen(std::shared_ptr<PopUpData> popUpData)
{
    PopUpWindowBase::OnPopupOpen(popUpData);
    m_popupData = std::dynamic_pointer_cast<NoInternetPopupData>(popUpData);
}

void NoInternetPopup::JoinRetry(std::function<void()> retry)
{
    if (!retry || !m_popupData)
        return;
    if (!m_popupData->retryAction) {
        m_popupData->retryAction = std::move(retry);
        return;
    }
    // Wraps both callbacks into one, so that retries A, B and C run in the order they joined, from
    // a single tap.
    m_popupData->retryAction = [first = std::move(m_popupData->retryAction), second = std::move(retry)] {
        first();
        second();
    };
}

bool NoInternetPopup::HoldsRetry() const
{
    return m_popupData && m_popupData->retryAction;
}

void NoInternetPopup::OnDragHandler(const DragGestureData& dragData)
{
    // A drag could close the window and lose the waiting retry, so it is passed on only when none
    // waits.
    if (!HoldsRetry())
        PopUpWindowBase::OnDragHandler(dragData);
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
    engine::frames::Request(); // the countdown moves with the frames' time
    m_retryTimer -= engine::clock::DeltaTime();

    if (m_retryTimer > 0)
        return;
    // Starts the next second: from 6 the label steps to (5s), (4s) and so on, and the sixth step
    // enables the button with the plain text.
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
    // Closed first: a retry that fails again at once opens a popup of its own rather than joining this closing one.
    auto retry = m_popupData ? std::exchange(m_popupData->retryAction, {}) : std::function<void()>();
    OnClick_Close();
    if (retry)
        retry();
}

} // namespace trelm
