#pragma once

#include "engine/widgets/Picture.h"

#include <QString>

namespace trelm {

/// The picture of a tile or panel that is filled again and again, which arrives some time after each fill: only
/// the picture asked for by the latest fill lands, so a view refilled with another pack or set never shows the
/// picture of the one before.
class LatePicture {
public:
    /// Drops what earlier fills asked for and clears the target.
    void Forget(engine::Picture* target);
    /// Forgets, then loads the picture of the reference for that id into the target while the owner lives. A
    /// picture that cannot be loaded logs `failure` and leaves the target empty. The type names the asking view.
    void Load(const QObject* owner, engine::Picture* target, const QString& reference, qint64 id, const QString& type,
              const QString& failure);

private:
    quint64 m_fill = 0;
};

} // namespace trelm
