#include "PacksLoader.h"

#include "cardteam/list/BusyOverlay.h"
#include "cardteam/list/CardGrids.h"
#include "cardteam/packs/PackCardTupple.h"
#include "cardteam/reward/RewardScreen.h"
#include "cardteam/shell/CardTeamRequest.h"
#include "cardteam/shell/CardTeamShell.h"
#include "cardteam/shell/Refusal.h"
#include "gateway/client/NetworkManager.h"
#include "records/cardteam/CardBodies.h"

#include "engine/core/Log.h"

namespace trelm {
namespace {

const engine::Template kPackTemplate(":/Trelm/CardTeam/packs/PackCardView.qml");
/// The pack tile is drawn for this cell.
constexpr QSizeF kPackCellSize(300, 520);

/// A reply that holds nothing to show is a failed opening: the pack may be spent, but nothing can be shown.
std::optional<NetworkError> ProblemOf(const std::shared_ptr<OpenPackResponse>& reply)
{
    const auto api = NetworkConfig::NetworkAPIs::openPack;
    if (!reply)
        return NetworkError{"L_NO_RESPONSE_DESC", {}, 200, api};
    if (!reply->responseData.message.isEmpty())
        return NetworkError{reply->responseData.message, {}, 200, api};
    // An answer that holds nothing refused by its code alone, when it has one; else it said nothing.
    if (reply->cardAwardItemList.empty()) {
        const QString refusal = cardteam::RefusalOf(reply->responseData);
        return NetworkError{refusal.isEmpty() ? QString("L_NO_RESPONSE_DESC") : refusal, {}, 200, api};
    }
    return std::nullopt;
}

} // namespace

void PacksLoader::OnDisable()
{
    BaseLoaderScreen::OnDisable();
    m_openPackResponse.reset();
}

void PacksLoader::OnEnterPacks()
{
    ShowBusyOverlay(true);
    if (emptyStateObject())
        emptyStateObject()->SetActive(false);
    cardteam::FitGrid(auctionGridScroll(), kPackCellSize);
    cardteam::Post<MyPacks>(
        this, NetworkConfig::NetworkAPIs::getMyPacks, {},
        [this](std::shared_ptr<MyPacks> reply) { PopulatePackCards(reply); },
        [this](const NetworkError& error) { OnPacksFailed(error); });
}

void PacksLoader::PopulatePackCards(const std::shared_ptr<MyPacks>& reply)
{
    if (reply && reply->responseData.uiErrorCode == 1 && !reply->responseData.message.isEmpty())
        cardteam::ShowServerError({reply->responseData.message, {}, 200, NetworkConfig::NetworkAPIs::getMyPacks});
    m_myPacks = reply ? reply : std::make_shared<MyPacks>();
    if (m_myPacks->packs.empty()) {
        engine::log::Error("Failed to fetch PackCards or no data available.");
        ShowEmpty("L_packsScreenEmptyMsg");
    }
    if (!auctionGridScroll())
        return ShowBusyOverlay(false);
    auctionGridScroll()->Clear();
    auctionGridScroll()->InitializeScroll<PackCardTupple>(m_myPacks->packs, kPackTemplate,
                                                          Guarded([] { ShowBusyOverlay(false); }));
}

void PacksLoader::OnPacksFailed(const NetworkError& error)
{
    engine::log::Error("Error fetching PacksCards: {0}", error.ErrorMessage.value_or(QString()));
    ShowEmpty("L_ServerErrorEmptyMsg");
    ShowBusyOverlay(false);
    cardteam::ShowServerError(error);
}

void PacksLoader::OnClickPackCard(const std::shared_ptr<PackCard>& packCard, int tupleIndex)
{
    // One opening at a time: input is off during one, but a tap already on its way must not start a second.
    if (m_isOpening || !packCard)
        return;
    engine::log::Info("Pack card clicked at Tuple: {0}", tupleIndex);
    m_openPackResponse.reset();
    m_openedPack = packCard;
    m_isVideoPlaying = true;
    m_isOpening = true;
    m_fetchFailed = false;
    const quint64 opening = ++m_opening;
    cardteam::ToggleInput(false);

    videoPlayer()->Clear(); // no frame of an earlier opening may show
    packOpeningVideoTemplate()->setVisible(true);
    // An opening that failed stopped its clip, which never ended: its handlers would hear this clip's end first, and
    // take this opening's with them.
    videoPlayer()->onPrepared.Remove(this);
    videoPlayer()->onEnded.Remove(this);
    videoPlayer()->onPrepared.Add(this, [this] {
        videoPlayer()->onPrepared.Remove(this);
        videoPlayer()->Play();
    });
    videoPlayer()->onEnded.Add(this, [this, opening] { OnVideoEnded(opening); });
    videoPlayer()->Prepare(videoClip());
    m_clearGrid = engine::AtEndOfFrame(this, [this] {
        if (auctionGridScroll())
            auctionGridScroll()->Clear();
    });
    // An expired session answers neither way; the shell signs in again, and the opening is over.
    NetworkManager::OnSessionExpired.Add(this, [this, opening] { OnOpenFailed(opening, std::nullopt); });

    OpenPacks_PostBody body;
    body.cardInstanceId = packCard->CardInstanceId;
    cardteam::Post<OpenPackResponse>(
        this, NetworkConfig::NetworkAPIs::openPack, body,
        [this, opening](std::shared_ptr<OpenPackResponse> reply) { PopulatePackCards(opening, reply); },
        [this, opening](const NetworkError& error) { OnOpenFailed(opening, error); });
}

void PacksLoader::PopulatePackCards(quint64 opening, const std::shared_ptr<OpenPackResponse>& reply)
{
    if (opening != m_opening || !m_isOpening)
        return;
    if (const auto problem = ProblemOf(reply))
        return OnOpenFailed(opening, problem);
    m_openPackResponse = reply;
    if (m_isVideoPlaying)
        return; // the clip's end carries it to the reward screen
    EndOpening();
    if (RewardScreen* reward = RewardScreen::Active())
        reward->PopulateReward(EStateKey::Packs, StateAdditionalData(EStateKey::PacksBrowse, reply), true);
}

void PacksLoader::OnOpenFailed(quint64 opening, const std::optional<NetworkError>& error)
{
    if (opening != m_opening || !m_isOpening)
        return;
    const bool rewardShown = !m_isVideoPlaying;
    m_fetchFailed = true;
    m_clearGrid.Stop();
    EndOpening();
    // A clip still loading would otherwise start once loaded, behind the hidden panel.
    videoPlayer()->onPrepared.Remove(this);
    videoPlayer()->Stop();
    packOpeningVideoTemplate()->setVisible(false);
    m_isVideoPlaying = false;
    cardteam::ToggleInput(true);
    ShowBusyOverlay(false);
    if (error) {
        cardteam::ShowServerError(*error, [] {
            if (cardteam::CurrentStateKey() == EStateKey::Reward)
                cardteam::PopState();
        });
    }
    if (!rewardShown)
        OnEnterPacks(); // the grid was cleared for the clip; the packs that are left come back
}

void PacksLoader::OnVideoEnded(quint64 opening)
{
    videoPlayer()->onEnded.Remove(this);
    if (opening != m_opening)
        return;
    packOpeningVideoTemplate()->setVisible(false);
    m_isVideoPlaying = false;
    if (m_fetchFailed || !m_isOpening)
        return;
    std::any payload = m_openedPack;
    if (m_openPackResponse) {
        payload = m_openPackResponse;
        EndOpening();
    }
    cardteam::SwitchState(EStateKey::Reward, StateAdditionalData(EStateKey::PacksBrowse, payload));
    // The reward screen stands in for the tab's screen until the reward state is left.
    cardteam::ToggleCurrentScreen(false);
}

void PacksLoader::EndOpening()
{
    m_isOpening = false;
    NetworkManager::OnSessionExpired.Remove(this);
}

void PacksLoader::ShowEmpty(const QString& key)
{
    if (emptyStateObject())
        emptyStateObject()->SetEmptyState(key);
}

} // namespace trelm
