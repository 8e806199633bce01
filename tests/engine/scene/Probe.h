/*
 * Components that write their lifecycle calls, as "name call", into one journal shared by the
 * whole class, so a test can compare the order across several of them. Update is not journalled;
 * it runs the test's callback, if set.
 */
#pragma once

#include "engine/scene/Component.h"

#include <QStringList>

/// A component that writes down what happened to it.
class Probe : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QStringList journal;
    std::function<void()> onUpdate;

protected:
    void Awake() override { journal.append(objectName() + " awake"); }
    void OnEnable() override { journal.append(objectName() + " enable"); }
    void Start() override { journal.append(objectName() + " start"); }
    void Update() override
    {
        if (onUpdate)
            onUpdate();
    }
    void OnDisable() override { journal.append(objectName() + " disable"); }
    void OnDestroy() override { journal.append(objectName() + " destroy"); }
};
