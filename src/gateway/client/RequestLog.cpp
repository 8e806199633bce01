#include "gateway/client/RequestLog.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "shell/utility/Utility.h"

namespace trelm {
namespace {

qint64 NowSeconds()
{
    return engine::clock::UnixMilliseconds() / 1000;
}

/// Gives the kept copy of the text when it is equal, else keeps this one.
const QString& Share(QString& kept, const QString& text)
{
    if (kept != text)
        kept = text;
    return kept;
}

} // namespace

std::size_t RequestLog::Open(NetworkConfig::NetworkAPIs api, EStateKey currentState)
{
    Row row;
    row.networkAPI = api;
    row.startDateTime = NowSeconds();
    row.currentState = currentState;
    m_rows.push_back(row);
    changed.Raise();
    return m_rows.size() - 1;
}

void RequestLog::Describe(std::size_t row, const QString& url, const QString& headers, const QString& body)
{
    auto& entry = m_rows.at(row);
    Shared& last = m_lastTexts[entry.networkAPI];
    entry.url = Share(last.url, url);
    entry.headers = Share(last.headers, Utility::MakeJsonReadyForCSV(headers));
    entry.body = Utility::MakeJsonReadyForCSV(body);
    changed.Raise();
}

void RequestLog::Close(std::size_t row, NetworkConfig::NetworkDetailsStatus status)
{
    if (row >= m_rows.size() || m_rows[row].status != NetworkConfig::NetworkDetailsStatus::InProgress)
        return;
    auto& entry = m_rows[row];
    entry.duration = NowSeconds() - entry.startDateTime;
    entry.status = status;
    changed.Raise();
}

QByteArray RequestLog::ToCsv() const
{
    QString text = "NetworkAPI,Url,Headers,Body,Duration,Status,CurrentState\n";
    for (const auto& row : m_rows) {
        text += engine::Format("{0},{1},{2},{3},{4},{5},{6}\n", row.networkAPI, row.url, row.headers, row.body,
                               row.duration, row.status, row.currentState);
    }
    return text.toUtf8();
}

} // namespace trelm
