#include "engine/core/Lifetime.h"

#include <QSet>

namespace engine {
namespace {

QSet<const QObject*>& Ended()
{
    static auto* const ended = new QSet<const QObject*>; // outlives every static object that may be in it
    return *ended;
}

} // namespace

bool IsAlive(const QObject* object)
{
    return object && !Ended().contains(object);
}

void EndLifetime(const QObject* object)
{
    if (!IsAlive(object))
        return;
    Ended().insert(object);
    QObject::connect(object, &QObject::destroyed, [object] { Ended().remove(object); });
}

QObject* Forever()
{
    static auto* const forever = new QObject;
    return forever;
}

} // namespace engine
