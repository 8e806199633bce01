/*
 * Fills a popup with a row per option and carries a tap on a row back to the opener's callback.
 * Opening casts the request to the selection data, reuses or creates rows, then fits the scroll
 * area a moment later. Rows call the virtual OnOptionSelection, so the plain popup reports and
 * closes at once, while the confirming one marks the choice and leaves the report to Confirm. The
 * confirming popup's opening runs the base opening first and builds on the data it stored.
 */
#include "SelectionPopup.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/scene/Template.h"

#include <algorithm>

namespace trelm {

void SelectionPopup::OnPopupOpen(std::shared_ptr<PopUpData> popUpData)
{
    PopUpWindowBase::OnPopupOpen(popUpData);
    m_data = std::dynamic_pointer_cast<SelectionPopupData>(popUpData);
    // The cast leaves m_data null for a request of another type, which also tells the derived
    // opening to stop.
    if (!m_data) {
        engine::log::Error("Invalid PopUpData type for SelectionPopup");
        OnClick_Close();
        return;
    }
    if (popupTitle() && !m_data->PopupTitle.isEmpty())
        popupTitle()->SetKey(m_data->PopupTitle);
    m_onOptionSelected = m_data->OnOptionSelected;

    const engine::Template prefab(m_optionsTuplePrefab);
    m_shownCount = int(m_data->Options.size());
    for (int i = 0; i < m_shownCount; ++i) {
        // Rows from an earlier opening are reused: after five options, an opening with three
        // refills rows 0 to 2, and the loop below switches off 3 and 4.
        SelectionPopupTuple* row = i < m_optionTupleList.size() ? m_optionTupleList[i] : nullptr;
        if (row) {
            row->SetActive(true);
        } else {
            row = prefab.Instantiate<SelectionPopupTuple>(optionsContainer());
            if (!row)
                return;
            m_optionTupleList.append(row);
        }
        row->Init([this](int index) { OnOptionSelection(index); }, i, m_data->Options[i],
                  i == m_data->currentActiveIndex);
    }
    for (int i = m_shownCount; i < m_optionTupleList.size(); ++i)
        m_optionTupleList[i]->SetActive(false);

    for (auto* button : closeButtons()) {
        // Removing first keeps a repeated opening from adding a second close handler.
        button->onClick.Remove(this);
        button->onClick.Add(this, &SelectionPopup::OnClick_Close);
    }

    if (m_doScaleToFit && scrollArea()) {
        engine::After(this, 0.1, [this] {
            // Rows of 900 with a minimum of 200 and a maximum of 1400 give 1100; rows of 1300
            // would give 1500 and are held at 1400.
            const double target = RowsHeight() + m_minimumScrollHeight;
            scrollArea()->setHeight(std::min(m_maximumScrollHeight, std::max(m_minimumScrollHeight, target)));
        });
    }
}

// The first row stands for them all, so the rows are taken to be equally high.
double SelectionPopup::RowHeight() const
{
    return m_optionTupleList.isEmpty() ? 0 : m_optionTupleList.front()->height();
}

double SelectionPopup::RowsHeight() const
{
    const double spacing = optionsContainer()->property("spacing").toDouble();
    // Five rows of 100 with a spacing of 10 make 500 + 40 = 540; with no rows the max keeps the
    // gap count from going negative.
    return RowHeight() * m_shownCount + spacing * std::max(0, m_shownCount - 1);
}

void SelectionPopup::OnPopupClose()
{
    // Nothing may be reported once the window is closing.
    m_onOptionSelected = nullptr;
    PopUpWindowBase::OnPopupClose();
}

void SelectionPopup::OnOptionSelection(int index)
{
    // Reported before closing, because OnPopupClose drops the callback.
    if (m_onOptionSelected)
        m_onOptionSelected(index);
    OnClick_Close();
}

void SelectionPopupWithConfirmation::OnPopupOpen(std::shared_ptr<PopUpData> popUpData)
{
    SelectionPopup::OnPopupOpen(popUpData);
    if (!m_data)
        return;
    m_closeOnConfirmation = m_data->closeOnConfirmation;
    m_closeOnSelection = m_data->closeOnSelection;
    if (m_data->ConfirmationButtonText.isEmpty()) {
        // Hides the button's parent item, so whatever else sits in it goes too.
        if (confirmButton()->parentItem())
            confirmButton()->parentItem()->setVisible(false);
    } else if (confirmButtonText()) {
        confirmButtonText()->SetKey(m_data->ConfirmationButtonText);
    }
    m_currentActiveIndex = m_data->currentActiveIndex;
    confirmButton()->onClick.Remove(this, &SelectionPopupWithConfirmation::Confirm);
    confirmButton()->onClick.Add(this, &SelectionPopupWithConfirmation::Confirm);
    // An index of -1 means nothing is chosen yet, so there is nothing to confirm.
    confirmButton()->SetInteractable(m_currentActiveIndex != -1);

    // Scheduled after the base fit, so this one decides the height. The gaps between rows count too, or the last
    // option would be cut short.
    if (scrollArea()) {
        // With the default maximum of 1400 the cap is 900: rows of 540 get 540, rows of 1040 get
        // 900. The minimum height plays no part here.
        engine::After(this, 0.1,
                      [this] { scrollArea()->setHeight(std::min(maximumScrollHeight() - 500, RowsHeight())); });
    }
}

// Doesn't call the base version, which would report and close on the first tap.
void SelectionPopupWithConfirmation::OnOptionSelection(int index)
{
    m_currentActiveIndex = index;
    confirmButton()->SetInteractable(index != -1);
    for (int i = 0; i < Rows().size(); ++i)
        Rows()[i]->SetSelected(i == index);
    if (m_closeOnSelection)
        Confirm();
}

void SelectionPopupWithConfirmation::Confirm()
{
    if (m_onOptionSelected)
        m_onOptionSelected(m_currentActiveIndex);
    // When the window stays open, a later confirmation reports the index chosen by then.
    if (m_closeOnConfirmation)
        OnClick_Close();
}

} // namespace trelm
