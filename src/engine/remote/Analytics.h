/*
 * Declares an event sender on top of Collector, which supplies the posting and the remembered
 * switch; a parameter holds a text, an integer or a double.
 */
#pragma once

#include "engine/json/OrderedMap.h"
#include "engine/remote/Collector.h"

#include <variant>

namespace engine {

/// Sends named events, one a request.
class Analytics : public Collector {
public:
    using Value = std::variant<QString, qint64, double>;
    using Parameters = OrderedMap<QString, Value>;

    explicit Analytics(QString address) : Collector(std::move(address), "AnalyticsCollectionEnabled") {}

    void LogEvent(const QString& name, const Parameters& parameters = {});
};

} // namespace engine
