#pragma once

#include "engine/json/OrderedMap.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>

namespace engine {

/// Texts by key that a service can change after release. The service answers a GET with one JSON object of them.
class RemoteConfig : public QObject {
public:
    using Values = OrderedMap<QString, QString>;

    explicit RemoteConfig(QString address) : m_address(std::move(address)) {}

    void SetDefaults(Values defaults) { m_defaults = std::move(defaults); }

    /// Always asks the service. `done` gets the reason of a failure, or nothing.
    void Fetch(std::function<void(std::optional<QString> failure)> done);

    /// Puts the fetched values in force; false when there are none.
    bool Activate();

    QString GetValue(const QString& key) const { return m_active.ValueOr(key, m_defaults.ValueOr(key)); }
    QDateTime FetchTime() const { return m_fetchTime; }

private:
    QString m_address;
    Values m_defaults;
    Values m_active;
    std::optional<Values> m_fetched;
    QDateTime m_fetchTime;
};

} // namespace engine
