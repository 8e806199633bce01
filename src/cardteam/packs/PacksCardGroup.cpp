#include "PacksCardGroup.h"

#include "app/UIManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Template.h"

namespace trelm {
namespace {

const engine::Template kPackTemplate(":/Trelm/CardTeam/packs/PackCardView.qml");

} // namespace

void PacksCardGroup::Start()
{
    for (QQuickItem* child : horizontalLayoutGroup()->childItems()) {
        if (auto* tile = qobject_cast<PackCardTupple*>(child))
            m_packCardTemplates.emplace_back(tile);
    }
    if (m_packCardTemplates.empty()) {
        engine::log::Error("[PacksCardGroup] The row holds no pack tile.");
        return;
    }
    while (int(m_packCardTemplates.size()) < UIManager::currentElementCount) {
        auto* tile = kPackTemplate.Instantiate<PackCardTupple>(horizontalLayoutGroup());
        if (!tile)
            return;
        m_packCardTemplates.emplace_back(tile);
    }
}

void PacksCardGroup::UpdateTuple(const std::shared_ptr<PackCardRow>& data, int index)
{
    m_index = index;
    for (size_t column = 0; column < m_packCardTemplates.size(); ++column) {
        PackCardTupple* tile = m_packCardTemplates[column];
        if (!tile)
            continue;
        const bool present = data && column < data->packs.size() && data->packs[column];
        tile->SetActive(present);
        if (present)
            tile->UpdateTuple(data->packs[column], index * int(m_packCardTemplates.size()) + int(column));
    }
}

} // namespace trelm
