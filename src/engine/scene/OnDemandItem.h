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
    /// What a release does with the compiled files that nothing made from them uses once the item is gone.
    enum class Files {
        Keep,   ///< kept for the next time they are made, as for a tab that is chosen again and again
        Forget, ///< let go and compiled again when next made, as for a whole mode that the player has left
    };

    /// Destroys it at the frame's end and gives the freed heap back to the system once it is gone.
    void Release(Files files = Files::Keep);

private:
    QPointer<QQuickItem> m_item;
};

} // namespace engine
