#pragma once

#include "engine/scene/Component.h"

namespace trelm {

/// Places the two-colour gradient of the rectangle it sits in: where the blend starts, how far it runs (both as shares
/// of the rectangle) and which way. The colours outside the blend are the two ends'.
class GradientHelper : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double gradientWidth MEMBER m_gradientWidth NOTIFY changed)
    Q_PROPERTY(double gradientOffset MEMBER m_gradientOffset NOTIFY changed)
    Q_PROPERTY(bool horizontal MEMBER m_horizontal NOTIFY changed)

public:
    using engine::Component::Component;

    /// Applies the values to the parent's gradient; without one, nothing happens.
    void Apply();
    /// The gradient object of a rectangle; null when it has none.
    static QObject* GradientOf(const QObject* rectangle);

Q_SIGNALS:
    void changed();

protected:
    void Start() override;

private:
    double m_gradientWidth = 0.5;
    double m_gradientOffset = 0;
    bool m_horizontal = false;
};

} // namespace trelm
