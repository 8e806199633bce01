#pragma once

#include <QString>

/// Where a league's exported pieces are posted, under the address that the player typed.
namespace trelm::ExportAddress {

/// The address is checked and completed by `Utility::IsValidUrl` and `Utility::GetValidUrl`.
/// "{address}/{device}/{league}", nothing trimmed or escaped, so a trailing "/" gives "//".
QString LeagueBase(const QString& typed, const QString& device, quint64 leagueId);

/// "/week/pre/N" for the pre-season (stage 0), else "/week/reg/N", N counting weeks from 1.
QString WeekPath(int stageIndex, int weekIndex);

} // namespace trelm::ExportAddress
