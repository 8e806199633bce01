#include "LeagueTuple.h"

#include "FranchiseManager.h"

#include "engine/core/Log.h"

namespace trelm {

namespace {

const std::pair<SkillLevel, const char*> kSkillLevels[] = {
    {SkillLevel::SKILLLEVEL_ROOKIE, "Rookie"},
    {SkillLevel::SKILLLEVEL_PRO, "Pro"},
    {SkillLevel::SKILLLEVEL_ALL_PRO, "All-Pro"},
    {SkillLevel::SKILLLEVEL_ALL_BRENNIC, "All-Brennic"},
};

QString SkillLevelText(const std::optional<DataContainers::Settings>& settings)
{
    if (settings)
        for (const auto& [level, text] : kSkillLevels)
            if (level == settings->SkillLevel)
                return text;
    return {};
}

} // namespace

void LeagueTuple::UpdateTuple(const std::shared_ptr<League>& league, int /*index*/)
{
    if (!league)
        return;
    m_leagueData = league;
    SetDebugText({});
    SetLeagueName(league->LeagueName);
    SetLeagueSeasonName(league->SeasonText);
    ShowLastAdvance();
    // The age runs on while the card is on screen; a reused card keeps its one repeat.
    if (!m_ageRepeat.IsRunning())
        m_ageRepeat = engine::Every(this, 1, 1, [this] { ShowLastAdvance(); });
    // A league without settings, or with a level outside the table, shows no difficulty rather than the last card's.
    SetDifficultyLevel(SkillLevelText(league->Settings));
    SetMemberCount(QString::number(league->NumMembers));
    SetQuarterDuration(league->Settings ? QString("%1m").arg(league->Settings->QuarterLength) : QString());
    const auto look = FranchiseManager::GetLeagueLook(league->Teams);
    SetTeamLogo(look.crest);
    SetGradientTop(look.primary);
    SetGradientBottom(look.secondary);
}

void LeagueTuple::ShowLastAdvance()
{
    if (m_leagueData)
        SetLastAdvanceTime(FranchiseManager::GetLastAdvanceTime(m_leagueData->SecondsSinceLastAdvance()));
}

void LeagueTuple::OnClick_LeagueTuple()
{
    if (!m_leagueData)
        return engine::log::Error("League data is null on click.");
    m_leagueData->HandleOnClick();
}

} // namespace trelm
