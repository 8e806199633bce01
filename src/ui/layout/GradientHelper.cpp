#include "GradientHelper.h"

#include <QJSValue>
#include <QQmlListReference>

namespace trelm {

QObject* GradientHelper::GradientOf(const QObject* rectangle)
{
    // A rectangle's gradient is a script value, as it may also name a preset.
    return rectangle->property("gradient").value<QJSValue>().toQObject();
}

void GradientHelper::Start()
{
    Apply();
    connect(this, &GradientHelper::changed, this, &GradientHelper::Apply);
}

void GradientHelper::Apply()
{
    QObject* gradient = parentItem() ? GradientOf(parentItem()) : nullptr;
    if (!gradient)
        return;
    // Qt Quick's Gradient.Vertical and Gradient.Horizontal.
    gradient->setProperty("orientation", int(m_horizontal ? Qt::Horizontal : Qt::Vertical));
    QQmlListReference stops(gradient, "stops");
    if (stops.count() < 2)
        return;
    stops.at(0)->setProperty("position", m_gradientOffset);
    stops.at(stops.count() - 1)->setProperty("position", m_gradientOffset + m_gradientWidth);
}

} // namespace trelm
