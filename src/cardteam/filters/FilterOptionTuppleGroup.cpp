/*
 * Lays out one row of the filter sheet from a fixed set of buttons. SetOptions binds options to
 * the buttons in order and sizes them by share, while SetupRecentFilter turns the first button
 * into a recent filter.
 */
#include "cardteam/filters/FilterOptionTuppleGroup.h"

namespace trelm {

int FilterOptionTuppleGroup::GetSpaceMultiplyer(const CategoryOption& option)
{
    // A row of n equal options has n - 1 gaps: two for thirds, one for halves, none for a whole,
    // and three for the remaining sizes.
    switch (option.Size) {
    case Size::ONE_THIRD:
        return 2;
    case Size::ONE_HALF:
        return 1;
    case Size::WHOLE:
        return 0;
    default:
        return 3;
    }
}

void FilterOptionTuppleGroup::SetOptions(int searchKey, const std::vector<std::shared_ptr<CategoryOption>>& options,
                                         OptionSelected onOptionSelected, double parentWidth,
                                         OptionInitialized onOptionInitialized)
{
    if (options.empty())
        return;
    m_activeButtons.clear();
    for (qsizetype i = 0; i < buttons().size(); ++i) {
        FilterButtonData* button = buttons()[i];
        const std::shared_ptr<CategoryOption> option =
            i < qsizetype(options.size()) ? options[size_t(i)] : std::shared_ptr<CategoryOption>();
        if (!option) {
            if (button->Btn())
                button->Btn()->setVisible(false);
            continue;
        }
        // The click captures the shared pointer by value, so the option stays alive as long as the
        // button can be tapped.
        button->SetupBtn([=] { onOptionSelected(*option, button, searchKey); }, option->DisplayString);
        m_activeButtons.append(button);
        button->key = option->Key;
        if (onOptionInitialized)
            onOptionInitialized(button, *option);
        if (button->Btn()) {
            // Size counts as a percentage of the width left after padding and gaps. With a parent
            // width of 420, padding of 10 on each side and spacing of 8, a ONE_HALF option of 50
            // gets (400 - 8) * 50 / 100 = 196, and two of them with their gap fill 400.
            const double free =
                parentWidth - (paddingLeft() + paddingRight()) - spacing() * GetSpaceMultiplyer(*option);
            button->Btn()->setWidth(free * int(option->Size) / 100);
        }
    }
}

void FilterOptionTuppleGroup::SetupRecentFilter(const RecentFilter& recentFilter, int index,
                                                std::function<void(const RecentFilter&)> onOptionSelected,
                                                std::function<void(int index)> onRecentFilterRemove)
{
    if (buttons().isEmpty())
        return;
    SetActive(true);
    FilterButtonData* button = buttons().front();
    // Holds its own copy of the filter, so the tap does not depend on the caller's list.
    button->SetupBtn([recentFilter, onOptionSelected] { onOptionSelected(recentFilter); }, {});
    if (button->Text())
        button->Text()->SetText(recentFilter.label);
    if (button->RemoveButton())
        button->RemoveButton()->setVisible(true);
    button->SetupRemoveButton([this, index, onRecentFilterRemove](QQuickItem*) {
        onRecentFilterRemove(index);
        SetActive(false);
    });
}

} // namespace trelm
