/*
 * Gives scene behaviour a life cycle on top of QQuickItem, with macros for the properties that a
 * scene fills in or shows. Construction puts a component on the live list, QML completion queues
 * it, and WakePending runs Awake, then OnEnable if it is shown. The Update and LateUpdate passes
 * reach it while it is enabled, until End closes it for good. RefreshEnabled works out the enabled
 * state from the flags, the visibility and the parent. The macros end in `private:`, so members
 * declared after one need their own access label.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"

#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// A reference that the scene sets: a required QML property and the member behind it.
#define SCENE_REF(Type, name)                                                                                          \
    Q_PROPERTY(Type* name READ name WRITE set_##name REQUIRED)                                                         \
                                                                                                                       \
public:                                                                                                                \
    Type* name() const                                                                                                 \
    {                                                                                                                  \
        return m_##name;                                                                                               \
    }                                                                                                                  \
    void set_##name(Type* value)                                                                                       \
    {                                                                                                                  \
        m_##name = value;                                                                                              \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    QPointer<Type> m_##name;

/// The same for a reference that the scene may leave out.
#define SCENE_OPTIONAL_REF(Type, name)                                                                                 \
    Q_PROPERTY(Type* name READ name WRITE set_##name)                                                                  \
                                                                                                                       \
public:                                                                                                                \
    Type* name() const                                                                                                 \
    {                                                                                                                  \
        return m_##name;                                                                                               \
    }                                                                                                                  \
    void set_##name(Type* value)                                                                                       \
    {                                                                                                                  \
        m_##name = value;                                                                                              \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    QPointer<Type> m_##name;

/// A setting that the scene may give; the member holds the default until it does.
#define SCENE_VALUE(Type, name, ...)                                                                                   \
    Q_PROPERTY(Type name MEMBER m_##name)                                                                              \
                                                                                                                       \
public:                                                                                                                \
    const Type& name() const                                                                                           \
    {                                                                                                                  \
        return m_##name;                                                                                               \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    Type m_##name{__VA_ARGS__};

/// Items that the scene lists, in its order.
#define SCENE_LIST(Type, name)                                                                                         \
    Q_PROPERTY(QQmlListProperty<Type> name READ name##_qmlList)                                                        \
                                                                                                                       \
public:                                                                                                                \
    const QList<Type*>& name() const                                                                                   \
    {                                                                                                                  \
        return m_##name;                                                                                               \
    }                                                                                                                  \
    QQmlListProperty<Type> name##_qmlList()                                                                            \
    {                                                                                                                  \
        return {this, &m_##name};                                                                                      \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    QList<Type*> m_##name;

/// A value that the code sets and the view shows.
#define SCENE_STATE(Type, name, Setter, ...)                                                                           \
    Q_PROPERTY(Type name READ name NOTIFY sceneStateChanged)                                                           \
                                                                                                                       \
public:                                                                                                                \
    const Type& name() const                                                                                           \
    {                                                                                                                  \
        return m_##name;                                                                                               \
    }                                                                                                                  \
    void Setter(const Type& value)                                                                                     \
    {                                                                                                                  \
        if (m_##name == value)                                                                                         \
            return;                                                                                                    \
        m_##name = value;                                                                                              \
        Q_EMIT sceneStateChanged();                                                                                    \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    Type m_##name{__VA_ARGS__};

namespace engine {

/// A piece of behaviour in the scene. It wakes once, is enabled while it and its ancestors are shown, starts before
/// its first update, is updated once a frame while enabled and is destroyed with its item or by `Destroy`.
/// Routines, tweens, subscriptions and guarded callbacks that it owns end with it.
class Component : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The component's own switch, apart from whether its item is shown.
    Q_PROPERTY(bool enabledSelf READ IsEnabledSelf WRITE SetEnabledSelf NOTIFY enabledSelfChanged)

public:
    // Joins the live list at once, before QML has completed it, so a pass can meet a component
    // that is not awake and has to check its flags before calling a hook.
    explicit Component(QQuickItem* parent = nullptr);
    // Leaves the live list and marks itself as gone in the running passes, whose snapshots may
    // still hold its pointer. End does nothing here if Destroy has already called it.
    ~Component() override;

    /// Shows or hides the item, and so enables or disables it and every component below it.
    void SetActive(bool active) { setVisible(active); }
    // Reads the item's own visible flag, whatever its ancestors do: a shown item under a hidden
    // parent gives true here and false from IsActiveInHierarchy.
    bool IsActiveSelf() const;
    bool IsActiveInHierarchy() const { return isVisible(); }

    // The switch alone, which can be true while the component is hidden or not yet awake.
    // QQuickItem's own `enabled` is a separate property.
    bool IsEnabledSelf() const { return m_isEnabledSelf; }
    // An equal value does nothing. Otherwise enabledSelfChanged goes out first, while
    // IsActiveAndEnabled still has its old value, and a hook follows only if the enabled state
    // really changes.
    void SetEnabledSelf(bool enabled);
    /// Woken, switched on and shown.
    bool IsActiveAndEnabled() const { return m_isEnabled; }

    RoutineHandle StartCoroutine(Routine routine) { return StartRoutine(this, std::move(routine)); }
    void StopAllCoroutines() { StopRoutines(this); }

    /// Wraps a callback so that it does nothing once this component has ended.
    template <typename Callback>
    auto Guarded(Callback callback) const
    {
        // Qualified because the member of the same name hides the free function here; without it
        // the call would find the one-argument member and not compile.
        return engine::Guarded(this, std::move(callback));
    }

    /// Every live component, woken or not, in no set order.
    static const QList<Component*>& All();

Q_SIGNALS:
    void enabledSelfChanged();
    // One signal serves all SCENE_STATE properties of a component, so a change to one makes
    // bindings to the others evaluate again too. Setting an equal value emits nothing.
    void sceneStateChanged();

protected:
    // Runs once, even on a hidden or switched-off component. WakePending repeats until its queue
    // is empty, so a component completed during an Awake wakes in the same call.
    virtual void Awake() {}
    // Can run many times, once for each turn from disabled to enabled, and first before Start.
    virtual void OnEnable() {}
    // Runs in the first Update pass that finds the component enabled, just before its first
    // Update. The started flag is set beforehand and never reset, so a Start that throws is not
    // tried again.
    virtual void Start() {}
    // Skipped in the pass that ran Start if Start left the component disabled.
    virtual void Update() {}
    // Needs Start to have run: a component enabled after the Update pass went by gets no
    // LateUpdate until a later pass starts it.
    virtual void LateUpdate() {}
    // IsActiveAndEnabled is already false when this runs. End calls it before OnDestroy if the
    // component was still enabled.
    virtual void OnDisable() {}
    // Skipped for a component that never woke. It comes before End kills the tweens and ends the
    // lifetime.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Queues the component instead of waking it, so that WakePending can sort outer before inner,
    // and requests a frame. An override must call this one, or the component never wakes.
    void componentComplete() override;
    // Qt reports effective visibility here, so hiding an ancestor disables this component too. An
    // override that leaves out this call cuts that link.
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    friend struct ComponentLoop;
    friend void Destroy(QObject* object);
    void Wake();
    // Calls a hook only when the result differs from `m_isEnabled`. With the component awake and
    // switched on under a hidden parent the result is false; showing the parent makes it true and
    // runs OnEnable once.
    void RefreshEnabled();
    // Marks the component as ended between OnDisable and OnDestroy; from then on neither Wake nor
    // RefreshEnabled can bring it back, though the object lives on until it is deleted.
    void End();

    bool m_isEnabledSelf = true;
    bool m_isAwake = false;
    bool m_isStarted = false;
    // The state last announced through the hooks, not a setting: writing it without calling the
    // matching hook would put the two out of step.
    bool m_isEnabled = false;
    bool m_isEnded = false;
};

/// Ends the object and every component below it now, and deletes it at the frame's end.
void Destroy(QObject* object);

/// What the frame does with components.
struct ComponentLoop {
    /// Wakes what was completed since the last call, and enables it where it is shown.
    static void WakePending();
    // Walks a snapshot of the live list, so components made during the pass wait for the next one
    // and those deleted during it are skipped.
    static void Update();
    static void LateUpdate();
    // Reaches disabled and hidden components too, as long as they are awake and not ended;
    // BroadcastQuit picks them the same way.
    static void BroadcastPause(bool paused);
    static void BroadcastQuit();
};

} // namespace engine
