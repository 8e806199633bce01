/*
 * Checks how a card tile fills itself, asks for its pictures, puts them on and answers a tap,
 * alone, in a scrolled grid and in the pack and set views. HeldPictures stands in for the picture
 * loader and keeps each request, so a test can let pictures land late, out of step or not at all.
 * It has to exist before a card is filled, since the fill is what sends the requests. The last
 * test works without it, on a binder page from the sandbox.
 */
#include "cardteam/SandboxCardTeam.h"

#include "cardteam/card/UICard.h"
#include "cardteam/packs/PackCardTupple.h"
#include "cardteam/packs/PackUICard.h"
#include "cardteam/sets/SetCard.h"
#include "cardteam/sets/SetProgress.h"
#include "devtools/DebugInfo.h"
#include "records/cardteam/Binder.h"
#include "shell/ShellHooks.h"
#include "ui/list/DynamicScroll.h"

#include "engine/core/Log.h"
#include "engine/widgets/Label.h"

#include <map>

namespace trelm {
namespace {

const engine::Template kCard(":/Trelm/CardTeam/card/UICardView.qml");

/// Holds every picture request until the test answers it.
struct HeldPictures {
    struct Request {
        QString reference;
        qint64 id;
        QString type;
        // Answer empties this once it has called it, so a later Answer for the same id passes the
        // request over.
        UICard::PictureDone done;
    };

    HeldPictures()
    {
        UICard::SetPictureLoader(
            [this](const QString& reference, qint64 id, const QString& type, UICard::PictureDone done) {
                requests.push_back({reference, id, type, std::move(done)});
            });
    }
    // The loader captures this object, so it is unset before requests is destroyed; cards may
    // outlive this holder and be filled again.
    ~HeldPictures() { UICard::SetPictureLoader({}); }

    /// Answers, in order, the requests for a card with a picture of that colour.
    void Answer(qint64 id, QColor colour)
    {
        // One flat colour, so that reading the pixel at 0, 0 tells which answer a view holds.
        QImage picture(8, 8, QImage::Format_ARGB32);
        picture.fill(colour);
        // The loop relies on no callback asking for a further picture meanwhile, since a push into
        // requests could invalidate the iteration.
        for (auto& request : requests) {
            if (request.id == id && request.done)
                std::exchange(request.done, {})(picture, id);
        }
    }

    std::vector<Request> requests;
};

// Builds a card whose back and frame references derive from its second name, so requests can be
// told apart; image may be empty for a card without a figure. The stamp is asked for under program
// id 7, not the card id, so a test that answers by id should not use 7 for a card. The rating is
// 80 + cardId, so card 5 is rated 85.
std::shared_ptr<PlayerCard> MakeCard(int cardId, const QString& name, const QString& image)
{
    auto card = std::make_shared<PlayerCard>();
    card->CardId = cardId;
    card->FirstName = "Ambrose";
    card->SecondName = name;
    card->MainImage = image;
    card->UIDataList = {{UIAttribute::UIATTRIBUTE_BACK_BACKGROUND_IMAGE, "back-" + name},
                        {UIAttribute::UIATTRIBUTE_FRONT_FOREGROUND_IMAGE, "frame-" + name}};
    card->Program = trelm::Program{.ProgramId = 7, .StampImage = "stamp"};
    card->CardData.Value = std::make_shared<PlayerSkills>();
    card->CardData.Value->OverallRating = 80 + cardId;
    return card;
}

class UICardTest : public CardTeamTest {
protected:
    // Gives null when the template yields no item or its root is not a UICard.
    UICard* OpenCard()
    {
        QQuickItem* item = kCard.Instantiate(&application->Canvas());
        driver->Settle();
        return qobject_cast<UICard*>(item);
    }
};

TEST_F(UICardTest, EachViewNamesItselfWhenItAsksForAPicture)
{
    const auto pack = [] {
        auto card = std::make_shared<PackCard>();
        card->CardId = 40;
        card->CardInstanceId = 41;
        card->Type = ECardType::CARDTYPE_CARDPACK;
        card->MainImage = "pack-front";
        return card;
    };
    const auto set = [&] {
        auto card = std::make_shared<Set>();
        // Assigns only the PlayerCard part of the pack, so the set gets the same ids and main
        // image while the fields that belong to Set keep their defaults.
        static_cast<PlayerCard&>(*card) = *pack();
        return MakeSetDetails(card, std::make_shared<CardSetData>());
    };
    // One expected type for each request, in the order asked: the full card sends four, the pack
    // and set views one each.
    const struct {
        const char* view;
        std::function<void(QQuickItem*)> fill;
        std::vector<QString> types;
    } views[] = {
        {"card/UICardView.qml",
         [](QQuickItem* view) { qobject_cast<UICard*>(view)->SetBinderCardData(MakeCard(5, "Tamsin", "figure")); },
         {"playerCard", "playerCard", "playerCard", "playerCard"}},
        {"packs/PackCardView.qml",
         [&](QQuickItem* view) { qobject_cast<PackCardTupple*>(view)->UpdateTuple(pack(), 0); },
         {"packCardData"}},
        {"packs/PackUICardView.qml",
         [&](QQuickItem* view) { qobject_cast<PackUICard*>(view)->UpdateTuple(pack(), 0); },
         {"cardData"}},
        {"sets/SetCardView.qml",
         [&](QQuickItem* view) { qobject_cast<SetCard*>(view)->UpdateTuple(set(), 0); },
         {"Set"}},
    };
    for (const auto& view : views) {
        SCOPED_TRACE(view.view);
        // Made anew for each view, so requests holds only what this view asked for.
        HeldPictures pictures;
        QQuickItem* item =
            engine::Template(QString(":/Trelm/CardTeam/") + view.view).Instantiate(&application->Canvas());
        ASSERT_NE(item, nullptr);
        view.fill(item);
        std::vector<QString> types;
        for (const auto& request : pictures.requests)
            types.push_back(request.type);
        EXPECT_EQ(types, view.types);
        // The view goes while its requests are still unanswered and the holder is still alive.
        engine::Destroy(item);
    }
}

TEST_F(UICardTest, APictureThatLandsAfterARefillIsDropped)
{
    HeldPictures pictures;
    UICard* card = OpenCard();
    ASSERT_NE(card, nullptr);
    // Two fills with nothing answered in between leave both sets of requests open on the same
    // tile.
    card->SetBinderCardData(MakeCard(1, "Kettleby", "figure-1"));
    card->SetBinderCardData(MakeCard(2, "Orrin", "figure-2"));
    EXPECT_EQ(pictures.requests.size(), 8u) << "three pictures and a stamp a fill";

    pictures.Answer(1, Qt::red);
    // The answer bears the very id its request was made with, so matching those two is not enough;
    // the tile has to notice that it has since been given card 2.
    EXPECT_FALSE(card->characterImage()->HasImage());
    EXPECT_FALSE(card->cardFrameImage()->HasImage());
    EXPECT_FALSE(card->stampLogo()->HasImage());

    pictures.Answer(7, Qt::blue); // the stamp of both fills; only the second's is kept
    pictures.Answer(2, Qt::green);
    EXPECT_EQ(card->characterImage()->Image().pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(card->cardFrameImage()->Image().pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(card->stampLogo()->Image().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(card->secondName(), "Orrin");
}

TEST_F(UICardTest, APictureThatLandsAfterTheGridRefilledItsTileIsDropped)
{
    HeldPictures pictures;
    auto* list = Open("card/CardGridScene.qml")->findChild<DynamicScroll*>("list");
    std::vector<std::shared_ptr<PlayerCard>> cards;
    // Ids run from 100 to 159, so an answer reaches the pictures of one card only and never the
    // stamps under id 7.
    for (int i = 0; i < 60; ++i)
        cards.push_back(MakeCard(100 + i, QString("Vale %1").arg(i), QString("figure-%1").arg(i)));
    list->InitializeScroll<UICard>(cards, kCard);
    driver->Settle();
    EXPECT_LT(list->Pool().size(), cards.size() / 2) << "tiles only near the view";
    // Notes which card each tile showed before the scroll. TupleAt gives null for a card without a
    // tile, and such cards are left out.
    std::map<UICard*, std::shared_ptr<PlayerCard>> firstShown;
    for (int i = 0; i < int(cards.size()); ++i) {
        if (auto* tile = static_cast<UICard*>(list->TupleAt(i)))
            firstShown[tile] = tile->playerCard();
    }

    // Scrolled to the end before the first cards' pictures came: their tiles now show others.
    driver->Drag("listScroll", 0, -40000);
    driver->Settle();
    UICard* tile = nullptr;
    // Looks back from the last card for a tile that was already in use before the scroll. Null is
    // never a key in the map, so cards without a tile are passed over.
    for (int i = int(cards.size()) - 1; i >= 0 && !tile; --i) {
        auto* shown = static_cast<UICard*>(list->TupleAt(i));
        if (firstShown.contains(shown))
            tile = shown;
    }
    ASSERT_NE(tile, nullptr);
    const std::shared_ptr<PlayerCard> earlier = firstShown[tile];
    // If the tile still showed its earlier card, the red picture would be the right one and prove
    // nothing.
    ASSERT_NE(tile->playerCard(), earlier);
    pictures.Answer(earlier->CardId, Qt::red);
    EXPECT_FALSE(tile->characterImage()->HasImage());
    EXPECT_FALSE(tile->cardFrameImage()->HasImage());

    pictures.Answer(tile->playerCard()->CardId, Qt::green);
    EXPECT_EQ(tile->characterImage()->Image().pixelColor(0, 0), QColor(Qt::green));
}

TEST_F(UICardTest, PicturesArePutOnTogetherAndAMissingFigureAsksNothing)
{
    HeldPictures pictures;
    UICard* card = OpenCard();
    card->SetBinderCardData(MakeCard(3, "Vale", ""));
    std::vector<QString> asked;
    for (const auto& request : pictures.requests)
        asked.push_back(request.reference);
    // The empty figure reference sends no request, and this order fixes the indices used below: 0
    // is the back, 1 the frame, 2 the stamp.
    EXPECT_EQ(asked, (std::vector<QString>{"back-Vale", "frame-Vale", "stamp"}));

    // Called directly, because Answer would serve the back and the frame together, both being
    // asked for under card id 3.
    pictures.requests[0].done(QImage(4, 4, QImage::Format_ARGB32), 3);
    EXPECT_FALSE(card->cardBackgroundImage()->HasImage()) << "nothing is put on before the frame has come";
    pictures.requests[1].done(QImage(), 99); // a picture reported for another id counts as none
    // Even an answer without a picture ends the wait for the frame, so the back that came earlier
    // is now put on. The stamp is still unanswered and does not hold it up.
    EXPECT_TRUE(card->cardBackgroundImage()->HasImage());
    EXPECT_FALSE(card->cardFrameImage()->HasImage());
    EXPECT_FALSE(card->characterImage()->HasImage());

    // Resetting must also clear what was already put on, along with the rating and the card
    // itself.
    card->ResetCard();
    EXPECT_FALSE(card->cardBackgroundImage()->HasImage());
    EXPECT_EQ(card->ratingText(), "");
    EXPECT_EQ(card->playerCard(), nullptr);
}

TEST_F(UICardTest, ADrawnFrameShowsWhileTheServedOneIsOnItsWay)
{
    HeldPictures pictures;
    UICard* card = OpenCard();
    auto* placeholder = card->findChild<QQuickItem*>("cardFramePlaceholder");
    ASSERT_NE(placeholder, nullptr);
    card->SetBinderCardData(MakeCard(4, "Quarry", "figure-Quarry"));
    driver->Settle();
    EXPECT_TRUE(placeholder->isVisible()) << "not an empty card while its pictures come";
    EXPECT_TRUE(driver->Shows("cardRating"));

    // This serves the back, frame and figure; the stamp under id 7 stays open, and the drawn frame
    // gives way all the same.
    pictures.Answer(4, Qt::darkCyan);
    driver->Settle();
    EXPECT_TRUE(card->cardFrameImage()->HasImage());
    EXPECT_FALSE(placeholder->isVisible());
}

TEST_F(UICardTest, DebugTextIsWrittenOnlyWhileTheFlagIsSet)
{
    UICard* card = OpenCard();
    auto* debugText = card->findChild<engine::Label*>("cardDebugText");
    ASSERT_NE(debugText, nullptr);
    auto data = MakeCard(1, "Kettleby", "");
    data->IsTradeable = true;
    card->SetBinderCardData(data);
    // The card has something to report, so the empty text is due to the flag and not to the data.
    EXPECT_EQ(debugText->Text(), "");

    devtools::showDebugInfo = true;
    EXPECT_EQ(debugText->Text(), "") << "the flag shows at the next fill";
    card->SetBinderCardData(data);
    // The flag is global, so it is cleared right after the fill; the text already written stays
    // and is compared afterwards.
    devtools::showDebugInfo = false;
    EXPECT_EQ(debugText->Text(), "IsTradeable: True\nAuctionable: False\n");
}

TEST_F(UICardTest, ATapOpensTheDetailOfEveryBinderCardAndElsewhereOnlyOfACardThatOffersIt)
{
    struct Case {
        EStateKey state;
        PlayerCardActionType action;
        bool opens;
    };
    // The action makes no difference while browsing the binder: Selection opens the detail there,
    // but not from Reward.
    const Case cases[] = {
        {EStateKey::BinderBrowse, PlayerCardActionType::PlayerDetail, true},
        {EStateKey::BinderBrowse, PlayerCardActionType::Selection, true},
        {EStateKey::Reward, PlayerCardActionType::PlayerDetail, true},
        {EStateKey::Reward, PlayerCardActionType::Selection, false},
        {EStateKey::SetDetail, PlayerCardActionType::AddFromBinder, false},
    };
    QStringList logged;
    // Logging is global, so its earlier setting is kept and put back at the end.
    const bool wasLogging = engine::log::IsEnabled();
    engine::log::SetEnabled(true);
    engine::log::SetSink([&](engine::log::Level, const QString& line) { logged << line; });
    UICard* card = OpenCard();
    for (const Case& each : cases) {
        SCOPED_TRACE(int(each.state));
        // The state is copied into the hook, so the hook does not refer to the loop's variable.
        Hooks().currentStateKey = [state = each.state] { return state; };
        // New for each case, so its size counts the switches of this one tap.
        std::vector<std::pair<EStateKey, StateAdditionalData>> switches;
        Hooks().switchState = [&](EStateKey key, const StateAdditionalData& data) { switches.emplace_back(key, data); };
        auto data = MakeCard(1, "Kettleby", "");
        data->playerCardActionType = each.action;
        logged.clear();
        card->SetBinderCardData(data);
        // This line is written by the fill, so it is looked for before the tap. Only its beginning
        // is compared, which leaves the position open.
        EXPECT_TRUE(std::ranges::any_of(logged, [](const QString& line) {
            return line.startsWith("[UICard] FirstName: Ambrose, SecondName: Kettleby, Position: ");
        })) << logged.join(" | ").toStdString();
        card->OnSelected();
        // A tap that opens must switch exactly once, and the size is settled before switches[0] is
        // read.
        ASSERT_EQ(switches.size(), each.opens ? 1u : 0u);
        if (each.opens) {
            EXPECT_EQ(switches[0].first, EStateKey::PlayerDetail);
            EXPECT_EQ(switches[0].second.Key, each.state) << "the detail returns to where the card was tapped";
            EXPECT_TRUE(logged.contains("Auction Card Clicked"));
        }
    }
    // The sink refers to the local logged, so it is removed before that list goes out of scope.
    engine::log::SetSink({});
    engine::log::SetEnabled(wasLogging);
}

TEST_F(SandboxCardTeam, TheBinderLooksCollectible)
{
    auto* list = Open("card/CardGridScene.qml")->findChild<DynamicScroll*>("list");
    const auto cards =
        Reply<BinderData>("Mobile_GetBinderPage",
                          {{"count", 9}, {"filterNodeList", sandbox::Json::array()}, {"offset", 0}, {"sort", 3}})
            ->Deck;
    ASSERT_EQ(cards.size(), 9u);
    list->InitializeScroll<UICard>(cards, kCard);
    driver->Settle();

    // The first tile of the pool is taken to be that of the first card, which the next check
    // confirms.
    auto* first = static_cast<UICard*>(list->Pool()[0]);
    EXPECT_EQ(first->playerCard(), cards[0]) << "the tile holds the caller's card";
    // No test code answers a picture here; the images must have arrived by the time Settle
    // returned.
    EXPECT_TRUE(first->characterImage()->HasImage());
    EXPECT_TRUE(first->cardFrameImage()->HasImage());
    driver->Expect(QString("\"%1\"").arg(cards[0]->OverallRating()));
    ShotBoth("binder-cards");
}

} // namespace
} // namespace trelm
