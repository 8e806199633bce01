#pragma once

#include "cardteam/card/CardFace.h"
#include "ui/list/DynamicScrollTuple.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"

#include <QColor>
#include <QImage>

#include <array>
#include <functional>

namespace trelm {

/// The tile that shows one card wherever cards are shown: backdrop, figure and frame stacked, the program's stamp, a
/// large rating, the position, the names, the badges and the team's crest.
class UICard : public trelm::DynamicScrollTupleBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Picture, cardBackgroundImage)
    SCENE_REF(engine::Picture, characterImage)
    SCENE_REF(engine::Picture, cardFrameImage)
    SCENE_REF(engine::Picture, stampLogo)
    SCENE_OPTIONAL_REF(engine::Picture, teamLogo)
    /// Shows whether the card may be traded, while the cheat menu asks for debug data.
    SCENE_OPTIONAL_REF(engine::Label, testText)
    SCENE_STATE(bool, isFilled, SetIsFilled, false)
    SCENE_STATE(QString, firstName, SetFirstName)
    SCENE_STATE(QString, secondName, SetSecondName)
    SCENE_STATE(QString, positionText, SetPositionText)
    SCENE_STATE(QString, ratingText, SetRatingText)
    SCENE_STATE(QString, titleText, SetTitleText)
    SCENE_STATE(bool, showLineUp, SetShowLineUp, false)
    SCENE_STATE(bool, showBound, SetShowBound, false)
    SCENE_STATE(bool, showLimited, SetShowLimited, false)
    SCENE_STATE(bool, hasCrest, SetHasCrest, false)
    SCENE_STATE(QColor, printColor, SetPrintColor, Qt::white)
    SCENE_STATE(QColor, rarityColor, SetRarityColor, RarityColor(0))
    DYNAMIC_SCROLL_TUPLE(PlayerCard)

public:
    /// Reports a picture, or a null image, with the id it was asked for; exactly once.
    using PictureDone = std::function<void(const QImage& picture, qint64 id)>;
    /// The type names the view that asks, for the report of a picture that could not be had.
    using PictureLoader =
        std::function<void(const QString& reference, qint64 id, const QString& type, PictureDone done)>;
    /// A picture that the loader gave earlier in the run, again, from memory; a null image when it has none.
    using PictureRecall = std::function<QImage(const QString& reference)>;
    /// The crest's asset path for a team; empty when it has none.
    using CrestLookup = std::function<QString(qint64 teamId)>;

    /// Set once by the app before any card is shown.
    static void SetPictureLoader(PictureLoader loader);
    /// Without one, a shown picture stays whole in every view that shows it.
    static void SetPictureRecall(PictureRecall recall);
    static void SetCrestLookup(CrestLookup lookup);
    /// Loads one picture through the app's loader; an empty reference, or a result for another id, reports none.
    static void LoadPicture(const QString& reference, qint64 id, const QString& type, PictureDone done);
    /// Shows a loaded picture of the reference in the target, which, when the app can recall it, keeps only its
    /// drawing and asks the app for the picture again when it must draw anew.
    static void ShowPicture(engine::Picture* target, const QImage& picture, const QString& reference);
    /// The team's crest through the app's lookup; empty when it has none.
    static QString CrestOf(qint64 teamId);

    using DynamicScrollTupleBase::DynamicScrollTupleBase;

    void UpdateTuple(const std::shared_ptr<PlayerCard>& data, int index);
    /// Binds and shows a card. The card is shared: it is the caller's object.
    void SetBinderCardData(const std::shared_ptr<PlayerCard>& card);
    /// Back to the template's look, bound to nothing.
    void ResetCard();
    /// Puts the three composite pictures on, loaded for those references (none: not to be recalled); a missing
    /// figure leaves the template's.
    void SetTextures(const QImage& player, const QImage& background, const QImage& frame,
                     const std::array<QString, 3>& references = {});
    /// Writes the debug text; a change of the flag shows at the next fill.
    void SetText();

    const std::shared_ptr<PlayerCard>& playerCard() const { return m_playerCard; }
    /// Does what the card offers; a card of a list opens its detail, returning to that list.
    void OnSelected() override;

protected:
    /// Whether a tap on the card opens its detail.
    static bool CanShowCardDetailOnClick(const PlayerCard& card);

protected:
    void Awake() override;

private:
    void Initialize();
    void ShowCrest();
    void LoadPictures();
    void LoadStamp();

    std::shared_ptr<PlayerCard> m_playerCard;
    /// Counts the fills, so that a picture asked for by an earlier fill is dropped when it lands.
    quint64 m_fill = 0;
    bool m_isDefaultInitialized = false;
    QImage m_defaultCharacter;
    QString m_defaultCharacterSource;
    QString m_defaultStampSource;
};

} // namespace trelm
