/*
 * Checks that the wallet bar shows its figures, grouped by thousands, only while all three
 * currencies are there. The tests change the shared data and then call UpdateWalletDisplay, which
 * is handed nothing.
 */
#include "cardteam/CardTeamTest.h"

#include "cardteam/wallet/WalletDisplay.h"
#include "gateway/records/cardteam/CardTeamData.h"
#include "gateway/records/cardteam/Hub.h"

namespace trelm {
namespace {

class WalletDisplayTest : public CardTeamTest {
protected:
    WalletDisplayTest()
    {
        Open("wallet/WalletScene.qml");
        wallet = root->findChild<WalletDisplay*>("wallet");
    }

    // Members are built before the constructor's body runs, so the data already exists when the
    // scene opens.
    CardTeamData data;
    WalletDisplay* wallet = nullptr;
};

TEST_F(WalletDisplayTest, TheWalletShowsOnlyWhenItHoldsEveryCurrency)
{
    data.wallet = std::make_shared<Wallet>();
    data.wallet->balances[CurrencyType::COIN] = 1234567;
    data.wallet->balances[CurrencyType::POINT] = 880;
    // Two of three currencies are not enough: even the coins already known stay blank.
    wallet->UpdateWalletDisplay();
    EXPECT_EQ(wallet->coinText()->Text(), "");
    EXPECT_FALSE(driver->Shows("coinText"));

    // The missing third currency makes the next update show all the figures.
    data.wallet->balances[CurrencyType::TRAINING] = 12000;
    wallet->UpdateWalletDisplay();
    EXPECT_EQ(wallet->coinText()->Text(), "1,234,567");
    EXPECT_EQ(wallet->pointsText()->Text(), "880");
    EXPECT_EQ(wallet->trainingText()->Text(), "12,000");
    EXPECT_TRUE(driver->Shows("coinText"));

    // Without a wallet, as after a sign-out, none of the figures stay.
    data.wallet = nullptr;
    // The texts must be emptied too, not just hidden.
    wallet->UpdateWalletDisplay();
    EXPECT_EQ(wallet->coinText()->Text(), "");
    EXPECT_FALSE(driver->Shows("coinText"));
}

TEST_F(WalletDisplayTest, PicturesOfTheBarWithTheWallet)
{
    data.wallet = std::make_shared<Wallet>();
    data.wallet->balances[CurrencyType::COIN] = 48250;
    data.wallet->balances[CurrencyType::POINT] = 1375;
    data.wallet->balances[CurrencyType::TRAINING] = 920;
    wallet->UpdateWalletDisplay();
    ShotBoth("top-bar-wallet");
}

} // namespace
} // namespace trelm
