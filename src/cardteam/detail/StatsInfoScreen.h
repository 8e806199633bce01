#pragma once

#include "cardteam/detail/CardAttributes.h"

#include "engine/scene/Component.h"
#include "engine/widgets/ScrollView.h"

#include <QVariantList>

namespace trelm {

/// The card's game statistics for one game mode and one kind of owner, both chosen from selection popups. The
/// choice carries over from one card to the next.
class StatsInfoScreen : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(engine::ScrollView, scrollRect)
    SCENE_STATE(QVariantList, statRows, SetStatRows)
    SCENE_STATE(QString, modeDimensionText, SetModeDimensionText)
    SCENE_STATE(QString, userDimensionText, SetUserDimensionText)

public:
    using Component::Component;

    void InitStats(const PlayerStatsList& playerStats);
    /// The group of the current dimensions; a card without one shows no rows.
    void RefreshStatsScreen();
    Q_INVOKABLE void OpenUserPopup();
    Q_INVOKABLE void OpenModePopup();
    void UpdateModeDimension(ModeDimension mode);
    void UpdateUserDimension(UserDimension user);
    /// Forgets the card's statistics.
    void OnExitScreen();

    ModeDimension CurrentModeDimension() const;
    UserDimension CurrentUserDimension() const;

protected:
    /// The two choices read the current dimensions from the start, also for a card that has no statistics.
    void Awake() override;
    /// A hidden tab comes back at the top of its list.
    void OnDisable() override;

private:
    void ShowDimensions();

    StatsGroups m_statsLookup;
};

} // namespace trelm
