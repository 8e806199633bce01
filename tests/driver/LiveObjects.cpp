/*
 * Keeps a process-wide set of the QObjects that are alive, filled by two functions put into Qt's
 * hook table. The constructor empties the set and installs them, the destructor takes them out,
 * and in between `ByClass` counts what is left. One mutex guards the set, as the hooks run on
 * whichever thread makes or destroys an object.
 */
#include "driver/LiveObjects.h"

#include <QObject>
#include <QtCore/private/qhooks_p.h>

#include <cassert>
#include <mutex>
#include <unordered_set>

namespace driver {
namespace {

/// Qt's hooks are plain functions, so what they fill is global.
struct Registry {
    std::mutex lock;
    std::unordered_set<QObject*> alive;
    bool isCounting = false;
};

Registry& Objects()
{
    static Registry registry;
    return registry;
}

void Added(QObject* object)
{
    const std::lock_guard guard(Objects().lock);
    Objects().alive.insert(object);
}

void Removed(QObject* object)
{
    const std::lock_guard guard(Objects().lock);
    // An object made before counting began is not in the set, and erasing it does nothing.
    Objects().alive.erase(object);
}

} // namespace

LiveObjects::LiveObjects()
{
    const std::lock_guard guard(Objects().lock);
    assert(!Objects().isCounting);
    Objects().isCounting = true;
    Objects().alive.clear();
    qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&Added);
    qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&Removed);
}

LiveObjects::~LiveObjects()
{
    const std::lock_guard guard(Objects().lock);
    qtHookData[QHooks::AddQObject] = 0;
    qtHookData[QHooks::RemoveQObject] = 0;
    Objects().alive.clear();
    Objects().isCounting = false;
}

std::map<QString, int> LiveObjects::ByClass() const
{
    const std::lock_guard guard(Objects().lock);
    std::map<QString, int> counts;
    // The class is read here and not in `Added`, which Qt calls from QObject's own constructor,
    // before the derived class is in place.
    for (const QObject* object : Objects().alive)
        ++counts[object->metaObject()->className()];
    return counts;
}

} // namespace driver
