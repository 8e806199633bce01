#pragma once

#include "engine/scene/Template.h"

#include <QPointer>
#include <QQuickItem>

namespace engine {

/// An item made from its file into a slot when it is first wanted and let go when it is no longer: a screen that
/// holds no memory while nobody looks at it. What must outlive it belongs in records or `Kept` values.
class OnDemandItem {
public:
    QQuickItem* Item() const { return m_item; }

    /// Makes it from the file under the slot unless it is there already; true when it was made now. Its components
    /// have woken.
    bool Make(QQuickItem* slot, const QString& path, const QVariantMap& properties = {});
    /// Destroys it at the frame's end and gives the freed heap back to the system once it is gone.
    void Release();

private:
    QPointer<QQuickItem> m_item;
};

} // namespace engine
