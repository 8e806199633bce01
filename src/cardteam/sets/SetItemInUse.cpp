/*
 * Fills one row of the redeem screen with either a plain name or a card's details and its mark.
 * The scene may leave out any part, so each is checked before use.
 */
#include "SetItemInUse.h"

namespace trelm {
namespace {

void Show(QQuickItem* item, bool shown)
{
    if (item)
        item->setVisible(shown);
}

} // namespace

void SetItemInUse::SetupItem(const QString& name)
{
    SetActive(true);
    if (itemName())
        itemName()->SetText(name);
}

void SetItemInUse::SetupItem(const PlayerCard& card)
{
    SetActive(true);
    if (itemName()) {
        itemName()->setVisible(!card.CondensedName.isEmpty());
        itemName()->SetText(card.CondensedName);
    }
    const QString rating = card.CardData.Value ? QString::number(card.CardData.Value->OverallRating) : QString();
    // A card without data gives an empty rating, which hides the container just as a rating of 0
    // does.
    Show(itemOvrContainer(), !rating.isEmpty() && rating != "0");
    if (itemOvr())
        itemOvr()->SetText(rating + " OVR");
    const QString program = card.Program ? card.Program->ProgramName : QString();
    if (itemProgram()) {
        itemProgram()->setVisible(!program.isEmpty());
        itemProgram()->SetText(program);
    }
    const bool isWildCard = card.IsWildCard.value_or(false);
    // A wildcard outranks a conflict: with both flags set, only the wildcard mark shows. The tick
    // is left for cards with neither.
    const bool isConflict = !isWildCard && card.UsedInAnotherSet.value_or(false);
    Show(wildCardImage(), isWildCard);
    Show(conflictImage(), isConflict);
    Show(tickImage(), !isWildCard && !isConflict);
}

} // namespace trelm
