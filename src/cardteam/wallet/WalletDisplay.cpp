#include "cardteam/wallet/WalletDisplay.h"

#include "gateway/records/cardteam/CardTeamData.h"
#include "gateway/records/cardteam/Hub.h"

#include <QLocale>

#include <algorithm>

namespace trelm {
namespace {

/// Whole numbers with a comma between groups of three digits, whatever the phone's language.
QString Grouped(int value)
{
    QLocale locale = QLocale::c();
    locale.setNumberOptions({});
    return locale.toString(value);
}

} // namespace

void WalletDisplay::UpdateWalletDisplay()
{
    const CardTeamData* data = CardTeamData::Current();
    const auto wallet = data ? data->wallet : nullptr;
    if (!wallet) {
        // Nobody's balances, as after a sign-out: none are shown, least of all the previous account's.
        for (engine::Label* figure : {coinText(), pointsText(), trainingText()})
            figure->SetText({});
        return;
    }
    const auto& balances = wallet->balances;
    const CurrencyType all[] = {CurrencyType::COIN, CurrencyType::POINT, CurrencyType::TRAINING};
    if (!std::ranges::all_of(all, [&](CurrencyType type) { return balances.contains(type); }))
        return;
    coinText()->SetText(Grouped(*balances.Find(CurrencyType::COIN)));
    pointsText()->SetText(Grouped(*balances.Find(CurrencyType::POINT)));
    trainingText()->SetText(Grouped(*balances.Find(CurrencyType::TRAINING)));
}

} // namespace trelm
