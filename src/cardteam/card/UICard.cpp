/*
 * Fills one card tile and keeps late pictures from landing on the wrong card. A fill first resets
 * the tile to the template's look, which also raises the fill number, then binds the card, sets
 * its texts and badges, and starts the picture loads. Each load remembers the fill number it began
 * under and is ignored if the number has moved on. The loader, the recall and the crest lookup are
 * shared by all tiles and are set through static functions.
 */
#include "cardteam/card/UICard.h"

#include "cardteam/detail/PlayerDetailEntry.h"
#include "cardteam/shell/CardTeamShell.h"
#include "devtools/DebugInfo.h"
#include "records/cardteam/CardTeamData.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <array>

namespace trelm {
namespace {

/// How the card names itself when a picture of it cannot be had.
const QString kPictureType = QStringLiteral("playerCard");

// The static lives inside the function, so it is built at first use and a setter may run at any
// point of startup. Recall and Crests work the same way.
UICard::PictureLoader& Loader()
{
    static UICard::PictureLoader loader;
    return loader;
}

UICard::PictureRecall& Recall()
{
    static UICard::PictureRecall recall;
    return recall;
}

UICard::CrestLookup& Crests()
{
    static UICard::CrestLookup lookup;
    return lookup;
}

/// An empty reference, or no loader, reports none at once and asks nobody.
void Load(const QString& reference, qint64 id, const QString& type, UICard::PictureDone done)
{
    if (reference.isEmpty() || !Loader()) {
        done({}, id);
        return;
    }
    // The caller gets back the id it asked with, even when the loader reports another one; in that
    // case the picture is replaced by a null image.
    Loader()(reference, id, type, [id, done = std::move(done)](const QImage& picture, qint64 reported) {
        done(reported == id ? picture : QImage(), id);
    });
}

} // namespace

void UICard::SetPictureLoader(PictureLoader loader)
{
    Loader() = std::move(loader);
}

void UICard::SetPictureRecall(PictureRecall recall)
{
    Recall() = std::move(recall);
}

void UICard::SetCrestLookup(CrestLookup lookup)
{
    Crests() = std::move(lookup);
}

void UICard::LoadPicture(const QString& reference, qint64 id, const QString& type, PictureDone done)
{
    Load(reference, id, type, std::move(done));
}

void UICard::ShowPicture(engine::Picture* target, const QImage& picture, const QString& reference)
{
    if (reference.isEmpty() || !Recall()) {
        target->SetImage(picture);
        return;
    }
    // The callback holds its own copy of the recall function, so setting another one later affects
    // only pictures shown after that.
    target->SetImage(picture, [recall = Recall(), reference] { return recall(reference); });
}

QString UICard::CrestOf(qint64 teamId)
{
    return Crests() ? Crests()(teamId) : QString();
}

void UICard::Awake()
{
    Initialize();
}

void UICard::Initialize()
{
    // Exchange returns the old flag, so only the first call goes on. It has to come before any
    // card picture is put on, or that picture would be remembered as the template's default.
    if (std::exchange(m_isDefaultInitialized, true))
        return;
    m_defaultCharacter = characterImage()->Image();
    m_defaultCharacterSource = characterImage()->Source();
    m_defaultStampSource = stampLogo()->Source();
}

void UICard::UpdateTuple(const std::shared_ptr<PlayerCard>& data, int /*index*/)
{
    // A null entry leaves the tile as it was, with any earlier card still bound and shown.
    if (!data) {
        engine::log::Error("UICard: data is null in UpdateTuple");
        return;
    }
    SetBinderCardData(data);
}

bool UICard::CanShowCardDetailOnClick(const PlayerCard& card)
{
    // Every card of the binder opens its detail; elsewhere only a card that offers it.
    return cardteam::CurrentStateKey() == EStateKey::BinderBrowse ||
           card.playerCardActionType == PlayerCardActionType::PlayerDetail;
}

void UICard::OnSelected()
{
    if (!m_playerCard || !CanShowCardDetailOnClick(*m_playerCard))
        return;
    engine::log::Info("Auction Card Clicked");
    // The current state key is read while the arguments are built, before the switch, so it names
    // the screen the tap came from.
    cardteam::SwitchState(EStateKey::PlayerDetail, StateAdditionalData(cardteam::CurrentStateKey(),
                                                                       PlayerDetailEntry::OfCard(m_playerCard, this)));
}

void UICard::ResetCard()
{
    Initialize();
    // Loads still under way hold the old number, so their results no longer match and are dropped.
    ++m_fill;
    m_playerCard.reset();
    characterImage()->SetSource(m_defaultCharacterSource);
    // A template figure without a source was given as an image, so the image itself has to be put
    // back.
    if (m_defaultCharacterSource.isEmpty())
        characterImage()->SetImage(m_defaultCharacter);
    stampLogo()->SetSource(m_defaultStampSource);
    // The null figure is skipped, which keeps the default restored just above, while the null
    // backdrop and frame replace those of the card before.
    SetTextures({}, {}, {});
    if (teamLogo()) {
        teamLogo()->Clear();
        teamLogo()->setVisible(false);
    }
    SetHasCrest(false);
    SetIsFilled(false);
    SetShowLineUp(false);
    SetShowLimited(false);
    SetShowBound(false);
    for (auto setter : {&UICard::SetFirstName, &UICard::SetSecondName, &UICard::SetPositionText, &UICard::SetRatingText,
                        &UICard::SetTitleText})
        (this->*setter)({});
    SetRarityColor(RarityColor(0));
}

void UICard::SetBinderCardData(const std::shared_ptr<PlayerCard>& card)
{
    Initialize();
    if (!card) {
        engine::log::Warning("PlayerCard is null");
        return;
    }
    SetActive(true);
    // The reset must come before the binding, because it clears m_playerCard, and before the
    // loads, because they must start under the new fill number.
    ResetCard();
    m_playerCard = card;
    engine::log::Info("Setting UICard data for CardId: {0}, Name: {1} {2}", card->CardId, card->FirstName,
                      card->SecondName);
    SetText();

    LoadPictures();
    const CardFace face = CardFace::Of(*card, CardTeamData::Current());
    SetFirstName(face.firstName);
    SetSecondName(face.secondName);
    SetPositionText(face.position);
    engine::log::Info("[UICard] FirstName: " + card->FirstName + ", SecondName: " + card->SecondName +
                      ", Position: " + face.position);
    SetRatingText(face.rating);
    SetTitleText(face.title);
    SetShowLineUp(face.showLineUp);
    SetShowLimited(face.showLimited);
    SetShowBound(face.showBound);
    SetPrintColor(face.printColor);
    SetRarityColor(face.rarityColor);
    LoadStamp();
    ShowCrest();
    SetIsFilled(true);
}

void UICard::LoadPictures()
{
    // The three are put on together, once all have been reported, as one picture.
    struct Join {
        std::array<QString, 3> references;
        std::array<QImage, 3> pictures;
        // Every report counts, a null image included, so a missing picture does not hold up the
        // others. With no frame reference, Load reports at once and pending goes from 3 to 2; the
        // two real loads bring it to 0, and the last one puts the pictures on.
        int pending = 3;
    };
    const PlayerCard& card = *m_playerCard;
    // The callbacks share this object, which lives until the last of them is gone. The order of
    // the slots is figure, backdrop, frame, as SetTextures takes them.
    const auto join = std::make_shared<Join>(
        Join{{card.MainImage, card.GetUIDataString(UIAttribute::UIATTRIBUTE_BACK_BACKGROUND_IMAGE),
              card.GetUIDataString(UIAttribute::UIATTRIBUTE_FRONT_FOREGROUND_IMAGE)}});
    const quint64 fill = m_fill;
    for (size_t slot = 0; slot < join->references.size(); ++slot) {
        Load(join->references[slot], card.CardId, kPictureType,
             Guarded([this, join, slot, fill](const QImage& picture, qint64) {
                 join->pictures[slot] = picture;
                 if (--join->pending == 0 && fill == m_fill)
                     SetTextures(join->pictures[0], join->pictures[1], join->pictures[2], join->references);
             }));
    }
}

void UICard::LoadStamp()
{
    // A card without a program keeps the template's stamp that the reset put back; so does one
    // whose stamp fails to load.
    if (!m_playerCard->Program)
        return;
    const trelm::Program& program = *m_playerCard->Program;
    const quint64 fill = m_fill;
    Load(program.StampImage, program.ProgramId, kPictureType,
         Guarded([this, fill, stamp = program.StampImage](const QImage& picture, qint64) {
             if (fill != m_fill || picture.isNull())
                 return;
             ShowPicture(stampLogo(), picture, stamp);
             stampLogo()->setVisible(true);
         }));
}

void UICard::ShowCrest()
{
    if (!teamLogo())
        return;
    // One lookup decides the source, the visibility and the flag, so the three agree.
    const QString crest = CrestOf(m_playerCard->TeamId);
    teamLogo()->SetSource(crest);
    teamLogo()->setVisible(!crest.isEmpty());
    SetHasCrest(!crest.isEmpty());
}

void UICard::SetText()
{
    // This needs the card bound already, which is why the fill calls it only after setting
    // m_playerCard.
    if (!devtools::showDebugInfo || !m_playerCard || !testText())
        return;
    const auto flag = [](bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); };
    testText()->SetText(engine::Format("IsTradeable: {0}\n", flag(m_playerCard->IsTradeable)) +
                        engine::Format("Auctionable: {0}\n", flag(m_playerCard->IsAuctionable)));
}

void UICard::SetTextures(const QImage& player, const QImage& background, const QImage& frame,
                         const std::array<QString, 3>& references)
{
    if (!player.isNull())
        ShowPicture(characterImage(), player, references[0]);
    ShowPicture(cardBackgroundImage(), background, references[1]);
    ShowPicture(cardFrameImage(), frame, references[2]);
}

} // namespace trelm
