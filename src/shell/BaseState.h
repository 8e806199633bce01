#pragma once

#include "shell/EStateKey.h"

#include <QDateTime>
#include <QObject>

namespace trelm {

struct DragGestureData;
struct SwipeGestureData;

/// One visit to a screen. It is made on entry and dropped on exit, so it can own the callbacks of that visit.
/// Overrides of enter, pause and resume run the base first.
class BaseState : public QObject {
public:
    explicit BaseState(EStateKey key) : m_key(key) {}

    EStateKey Key() const { return m_key; }

    virtual void OnEnter(const StateAdditionalData& data);
    virtual void OnExit() {}
    virtual void Tick() {}
    virtual void OnPause();
    virtual void OnResume();
    virtual void OnSwipeHandler(const SwipeGestureData&) {}
    virtual void OnDragHandler(const DragGestureData&) {}

    /// When it was last entered or resumed.
    QDateTime lastStateChangeTime;
    StateAdditionalData additionalData;

private:
    EStateKey m_key;
};

} // namespace trelm
