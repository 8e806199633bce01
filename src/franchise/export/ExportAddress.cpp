#include "ExportAddress.h"

namespace trelm::ExportAddress {

QString Completed(const QString& typed)
{
    if (typed.startsWith("http://") || typed.startsWith("https://"))
        return typed;
    return "https://" + typed;
}

QString LeagueBase(const QString& typed, const QString& device, quint64 leagueId)
{
    return QString("%1/%2/%3").arg(Completed(typed), device, QString::number(leagueId));
}

QString WeekPath(int stageIndex, int weekIndex)
{
    return QString(stageIndex == 0 ? "/week/pre/%1" : "/week/reg/%1").arg(weekIndex + 1);
}

} // namespace trelm::ExportAddress
