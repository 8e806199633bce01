/*
 * Numbers each fill of a reused picture, so that an answer arriving late can be told from the
 * current one.
 */
#include "LatePicture.h"

#include "cardteam/card/UICard.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"

namespace trelm {

void LatePicture::Forget(engine::Picture* target)
{
    ++m_fill;
    target->SetImage({});
}

void LatePicture::Load(const QObject* owner, engine::Picture* target, const QString& reference, qint64 id,
                       const QString& type, const QString& failure)
{
    Forget(target);
    // If fill 1 is answered after fill 2 began, 1 no longer matches m_fill and the picture is
    // dropped. The guard watches the owner, not this object, which must therefore live as long as
    // the owner.
    UICard::LoadPicture(reference, id, type,
                        engine::Guarded(owner, [this, target = QPointer(target), failure, reference,
                                                fill = m_fill](const QImage& picture, qint64) {
                            if (fill != m_fill || !target)
                                return;
                            if (picture.isNull())
                                engine::log::Error("{0}", failure);
                            else
                                UICard::ShowPicture(target, picture, reference);
                        }));
}

} // namespace trelm
