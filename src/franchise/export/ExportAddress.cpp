/*
 * Joins the parts of an export's address as they come; stage 0 with week index 2 gives
 * "/week/pre/3", another stage "/week/reg/3".
 */
#include "ExportAddress.h"

#include "shell/utility/Utility.h"

namespace trelm::ExportAddress {

QString LeagueBase(const QString& typed, const QString& device, quint64 leagueId)
{
    return QString("%1/%2/%3").arg(Utility::GetValidUrl(typed), device, QString::number(leagueId));
}

QString WeekPath(int stageIndex, int weekIndex)
{
    return QString(stageIndex == 0 ? "/week/pre/%1" : "/week/reg/%1").arg(weekIndex + 1);
}

} // namespace trelm::ExportAddress
