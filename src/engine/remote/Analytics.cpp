/*
 * Turns an event into one JSON object with its name and parameters, and hands it to Collector's
 * Post.
 */
#include "engine/remote/Analytics.h"

#include "engine/json/Json.h"

namespace engine {
namespace {

struct EventReport {
    QString name;
    OrderedMap<QString, json::Value> parameters;

    JSON_FIELDS(name, parameters)
};

} // namespace

void Analytics::LogEvent(const QString& name, const Parameters& parameters)
{
    EventReport report{name};
    // Each value is written by its held type: the number 5 stays 5, the text 5 gains quotes.
    for (const auto& [key, value] : parameters)
        report.parameters[key].text = std::visit([](const auto& held) { return json::Write(held); }, value);
    Post(json::Write(report));
}

} // namespace engine
