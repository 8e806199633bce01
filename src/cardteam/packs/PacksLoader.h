#pragma once

#include "cardteam/list/BaseLoaderScreen.h"
#include "cardteam/list/FilterBarBase.h"

#include "gateway/protocol/NetworkError.h"
#include "records/cardteam/Packs.h"

#include "engine/widgets/VideoPlayer.h"

namespace trelm {

/// The player's unopened packs as a grid. A tap on one plays the opening clip while the gateway opens the pack, and
/// the clip's end leads to the reward screen with what the pack held.
class PacksLoader : public trelm::BaseLoaderScreen {
    Q_OBJECT
    QML_ELEMENT
    /// The full-screen panel that the clip plays in.
    SCENE_REF(QQuickItem, packOpeningVideoTemplate)
    SCENE_REF(engine::VideoPlayer, videoPlayer)
    SCENE_VALUE(QString, videoClip, "video/pack-opening.webm")

public:
    using BaseLoaderScreen::BaseLoaderScreen;

    /// Asks for the packs again, on every entry and resume.
    void OnEnterPacks();
    void OnClickPackCard(const std::shared_ptr<PackCard>& packCard, int tupleIndex);

    bool IsVideoPlaying() const { return m_isVideoPlaying; }
    const std::shared_ptr<OpenPackResponse>& openPackResponse() const { return m_openPackResponse; }
    const std::shared_ptr<MyPacks>& myPacks() const { return m_myPacks; }

protected:
    void OnDisable() override;

private:
    void PopulatePackCards(const std::shared_ptr<MyPacks>& reply);
    void OnPacksFailed(const NetworkError& error);
    void PopulatePackCards(quint64 opening, const std::shared_ptr<OpenPackResponse>& reply);
    /// The opening is over without a reward: the clip goes, input comes back and the packs are shown again.
    void OnOpenFailed(quint64 opening, const std::optional<NetworkError>& error);
    void OnVideoEnded(quint64 opening);
    void EndOpening();
    void ShowEmpty(const QString& key);

    std::shared_ptr<MyPacks> m_myPacks;
    std::shared_ptr<OpenPackResponse> m_openPackResponse;
    std::shared_ptr<PackCard> m_openedPack;
    /// Counts the openings; 0, or one that is over, is no opening.
    quint64 m_opening = 0;
    bool m_isOpening = false;
    bool m_isVideoPlaying = false;
    bool m_fetchFailed = false;
    engine::RoutineHandle m_clearGrid;
};

} // namespace trelm
