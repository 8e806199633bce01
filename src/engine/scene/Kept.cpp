#include "engine/scene/Kept.h"

#include "engine/app/Application.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <typeindex>
#include <unordered_map>

namespace engine::detail {
namespace {

using Values = std::unordered_map<std::type_index, std::shared_ptr<void>>;

/// Held by the QML engine, so that a restarted app, which has a new engine, starts with none.
class KeptValues : public QObject {
public:
    using QObject::QObject;
    Values values;
};

} // namespace

std::shared_ptr<void>& KeptSlot(const std::type_info& type)
{
    if (!Application::Exists()) {
        static Values orphans;
        return orphans[type];
    }
    QQmlEngine& qml = Application::Get().Qml();
    static QPointer<KeptValues> kept;
    if (!kept || kept->parent() != &qml)
        kept = new KeptValues(&qml);
    return kept->values[type];
}

} // namespace engine::detail
