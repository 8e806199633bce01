/*
 * Reads the popup template table into a holder and looks up a kind's view in it. Both steps log a
 * failure and return none, so callers must test the result.
 */
#include "app/popups/PopupPrefabs.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/storage/Files.h"

namespace trelm {

std::optional<SOPrefabHolder> SOPrefabHolder::Load()
{
    const std::optional<QByteArray> text = engine::resources::Load("tables/PopupPrefabs");
    SOPrefabHolder holder;
    QString error;
    if (!text || !engine::json::Read(*text, holder, &error)) {
        engine::log::Error("[PopupManager] The popup template list is unreadable: {0}", error);
        return std::nullopt;
    }
    return holder;
}

std::optional<engine::Template> SOPrefabHolder::GetPrefab(EPopupType popupType) const
{
    if (!popUpPrefabs) {
        engine::log::Error("Prefab data is null");
        return std::nullopt;
    }
    const auto row = std::ranges::find(*popUpPrefabs, popupType, &PopupPrefabData::ePopupType);
    // The first match decides: a blank path in it fails the lookup even when a later row of the
    // same kind has one.
    if (row == popUpPrefabs->end() || row->prefab.isEmpty()) {
        engine::log::Error("Popup Prefab not available for Type: {0}", engine::EnumName(popupType));
        return std::nullopt;
    }
    return engine::Template(row->prefab);
}

} // namespace trelm
