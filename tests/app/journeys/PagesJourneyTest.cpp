#include "AppJourney.h"

#include "app/popups/ConsentPopup.h"
#include "app/popups/PopupManager.h"

namespace {

/// The maker's pages, opened from the app and loaded as the browser loads them.
class PagesJourney : public AppJourney {
protected:
    /// The page that the app opened in the browser after a tap on the control.
    support::Page Open(const QString& control)
    {
        app->Tap(control);
        std::optional<std::string> address;
        EXPECT_TRUE(app->WaitFor([&] { return (address = browser.TakeAddress()).has_value(); }, 20)) << "no page";
        app->Wait(0.3); // a finger lifts between two buttons for longer than the app-wide lock holds
        return address ? support::Visit(*address) : support::Page{};
    }
};

TEST_F(PagesJourney, TheNewsAndTheConsentLinksOpenThePagesThatTheWebSiteServes)
{
    const support::Page news = Open("newsTile");
    EXPECT_EQ(news.status, 200);
    EXPECT_NE(news.address.find("/games/brennic-tovar/brennic-tovar-27/news"), std::string::npos) << news.address;
    EXPECT_NE(news.body.find("The new season is under way"), std::string::npos);

    // No screen asks for the consent popup; it opens as any popup does.
    trelm::PopupManager::Instance()->OpenPopUp(std::make_shared<trelm::ConsentPopupData>());
    app->Expect("privacyButton");
    app->Wait(1); // the sheet slides in
    const support::Page agreement = Open("userAgreementButton");
    const support::Page privacy = Open("privacyButton");
    EXPECT_EQ(agreement.status, 200);
    EXPECT_EQ(privacy.status, 200);
    EXPECT_NE(agreement.body.find("/legalapp/WEBTERMS/US/en/PC"), std::string::npos) << agreement.body;
    EXPECT_NE(privacy.body.find("/legalapp/WEBPRIVACY/US/en/PC"), std::string::npos) << privacy.body;
    EXPECT_TRUE(app->Shows("privacyButton")) << "a link leaves the popup open";

    std::vector<std::string> served;
    for (const auto& request : server.Requests("web-page"))
        served.push_back(request.path);
    EXPECT_EQ(served,
              (std::vector<std::string>{"/www/games/brennic-tovar/brennic-tovar-27/news",
                                        "/www/legalapp/WEBTERMS/US/en/PC", "/www/legalapp/WEBPRIVACY/US/en/PC"}));
}

} // namespace
