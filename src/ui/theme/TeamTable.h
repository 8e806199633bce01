#pragma once

#include <QColor>
#include <QString>

#include <vector>

/// The packaged team table: each team's crest and two colours, the league's own looks and the look of a member
/// without a team. Read once, on first use; main thread only.
namespace trelm::TeamTable {

struct TeamLook {
    qint64 id = 0;
    QString nickname;
    std::vector<QString> abbreviations;
    QString crest; ///< A path under the assets, as pictures take it; empty for a row without one.
    QColor primary;
    QColor secondary;
};

/// The league's teams, in the table's order.
const std::vector<TeamLook>& Teams();
/// The looks that are no team's: the league's own and that of a team outside the known ones.
const std::vector<TeamLook>& Generic();
/// Of a member without a team.
const TeamLook& NoTeam();

} // namespace trelm::TeamTable
