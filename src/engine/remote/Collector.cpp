/*
 * Posts JSON reports over HTTP while the stored switch is on and the address is not empty;
 * otherwise a report is dropped.
 */
#include "engine/remote/Collector.h"

#include "engine/http/Http.h"
#include "engine/storage/Settings.h"

namespace engine {

void Collector::SetCollectionEnabled(bool enabled)
{
    settings::SetInt(m_switchKey, enabled);
}

bool Collector::IsCollectionEnabled() const
{
    // A switch never set counts as 1, so collection starts out on.
    return settings::GetInt(m_switchKey, 1) == 1;
}

void Collector::Post(const QByteArray& report)
{
    if (IsCollectionEnabled() && !m_address.isEmpty())
        http::Send(this, {.url = m_address, .headers = {{"Content-Type", "application/json"}}, .body = report}, {});
}

} // namespace engine
