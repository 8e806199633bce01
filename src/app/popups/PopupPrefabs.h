#pragma once

#include "ui/popup/PopUpData.h"

#include "engine/json/Record.h"
#include "engine/scene/Template.h"

#include <optional>
#include <vector>

namespace trelm {

/// One row of the popup template list: the window's view for a kind.
struct PopupPrefabData {
    EPopupType ePopupType{};
    /// The view's QML resource path.
    QString prefab;

    JSON_FIELDS(ePopupType, prefab)
};

/// The popup template list. Of several rows of one kind the first counts.
struct SOPrefabHolder {
    std::optional<std::vector<PopupPrefabData>> popUpPrefabs;

    JSON_FIELDS(popUpPrefabs)

    /// Read from the table "tables/PopupPrefabs" of the assets; none when it is missing or unreadable.
    static std::optional<SOPrefabHolder> Load();

    std::optional<engine::Template> GetPrefab(EPopupType popupType) const;
};

} // namespace trelm
