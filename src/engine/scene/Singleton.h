#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

#include <QPointer>

#include <mutex>

namespace engine {

/// The base of a long-lived manager: one live instance a type, found on first use and kept across scene loads.
/// A second instance destroys itself when it wakes.
template <typename T>
class Singleton {
public:
    /// The live instance, or null when none is loaded. It never makes one.
    static T* Instance()
    {
        const std::lock_guard lock(s_mutex);
        if (!IsAlive(s_instance.data())) {
            const QList<T*> found = scenes::FindObjectsOfType<T>();
            s_instance = found.isEmpty() ? nullptr : found.first();
            if (found.size() > 1)
                log::Error("[Singleton] More than one singleton! Something went wrong.");
        }
        return s_instance.data();
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

    /// Call from `Awake`: the first instance wins.
    void WakeSingleton()
    {
        auto* self = static_cast<T*>(this);
        {
            const std::lock_guard lock(s_mutex);
            if (!IsAlive(s_instance.data())) {
                s_instance = self;
                scenes::DontDestroyOnLoad(self);
                return;
            }
            if (s_instance == self)
                return;
        }
        Destroy(self);
    }

    /// Call from `OnDestroy`.
    void ForgetSingleton()
    {
        const std::lock_guard lock(s_mutex);
        if (s_instance == static_cast<T*>(this))
            s_instance = nullptr;
    }

private:
    static inline std::recursive_mutex s_mutex;
    static inline QPointer<T> s_instance;
};

} // namespace engine
