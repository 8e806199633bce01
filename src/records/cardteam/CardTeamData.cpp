#include "records/cardteam/CardTeamData.h"

#include "records/cardteam/DepthChart.h"
#include "records/cardteam/Hub.h"

namespace trelm {
namespace {

CardTeamData* current = nullptr;

} // namespace

CardTeamData* CardTeamData::Current()
{
    return current;
}

const StaticInfo* CardTeamData::CurrentStaticInfo()
{
    return current ? current->staticInfo.get() : nullptr;
}

CardTeamData::CardTeamData()
{
    current = this;
}

CardTeamData::~CardTeamData()
{
    if (current == this)
        current = nullptr;
}

// The two replies that install themselves.

void EnterHubData::Init()
{
    if (current)
        current->SetWallet(wallet);
}

void DepthChart::Init()
{
    if (current)
        current->depthChart = std::make_shared<DepthChart>(*this);
}

} // namespace trelm
