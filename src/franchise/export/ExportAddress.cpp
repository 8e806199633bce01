#include "ExportAddress.h"

#include <QRegularExpression>

namespace trelm::ExportAddress {

QString Completed(const QString& typed)
{
    if (typed.startsWith("http://") || typed.startsWith("https://"))
        return typed;
    return "https://" + typed;
}

bool IsValid(const QString& typed)
{
    static const QRegularExpression pattern(R"(^(https?://)?(www\.)?[\w\-]+(\.[\w\-]+)+[/#?]?.*$)",
                                            QRegularExpression::UseUnicodePropertiesOption);
    return !typed.isEmpty() && pattern.match(Completed(typed)).hasMatch();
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
