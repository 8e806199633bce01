/*
 * Draws a series of values as a line over a grid, with a tooltip at one chosen point. Values and
 * labels are paired by index, and a change to either asks for a repaint. Painting, the tooltip's
 * placement and PointPosition share PlotArea, ValueScale and PointAt, so that they agree on where
 * a point lies; nothing of this geometry is cached. A press picks the chosen point, which the next
 * paint shows.
 */
#include "engine/widgets/LineChart.h"

#include "engine/core/Numbers.h"
#include "engine/core/Tween.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include <algorithm>

namespace engine {
namespace {

// Counts the steps between lines: the grid has one line more, as both edges are drawn.
constexpr int kGridLines = 4;

/// 1, 2, 2.5 or 5 times a power of ten, at least the given step, so that the grid reads in round amounts.
double RoundStep(double step)
{
    // The power of ten at or below the step: 30 gives 10, and the first factor that reaches 30
    // makes 50. A step of 70 passes all four factors and becomes 100.
    const double power = std::pow(10.0, std::floor(std::log10(step)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0}) {
        if (factor * power >= step)
            return factor * power;
    }
    return 10 * power;
}

} // namespace

LineChart::LineChart(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    connect(this, &LineChart::styleChanged, this, [this] { update(); });
}

QSGNode* LineChart::updatePaintNode(QSGNode* node, UpdatePaintNodeData* data)
{
    if (window()) {
        // Measures how many device pixels one unit of the item covers on screen. A chart 400 wide
        // shown at half size on a ratio of 1 gets a texture 200 wide; the cap at 1.0 keeps the
        // texture from growing beyond the item's own size.
        const double pixelsPerUnit =
            window()->effectiveDevicePixelRatio() * std::abs(mapToScene({1, 0}).x() - mapToScene({0, 0}).x());
        const QSize pixels =
            (size() * std::min(1.0, pixelsPerUnit)).toSize().expandedTo({1, 1}).boundedTo(size().toSize());
        if (pixels != textureSize())
            setTextureSize(pixels);
    }
    return QQuickPaintedItem::updatePaintNode(node, data);
}

void LineChart::ClearData()
{
    m_values.clear();
    m_labels.clear();
    // The old index would point into values that are gone.
    m_chosen = -1;
    Q_EMIT dataChanged();
    update();
}

void LineChart::AddXAxisLabel(const QString& label)
{
    m_labels.append(label);
    update();
}

void LineChart::AddData(double value)
{
    m_values.append(value);
    Q_EMIT dataChanged();
    update();
}

void LineChart::ShowTooltip(const QString& itemFormat)
{
    m_tooltipFormat = itemFormat;
    SetTooltipShown(true);
}

void LineChart::SetTooltipShown(bool shown)
{
    m_isTooltipShown = shown;
    update();
}

QString LineChart::TooltipText() const
{
    if (m_values.isEmpty())
        return {};
    QString text = m_tooltipFormat;
    return text.replace("{c}", FormatN0(m_values[ChosenIndex()]));
}

void LineChart::PlayFadeIn(double seconds)
{
    // An earlier fade still running would compete for the opacity.
    Tween::KillAll(this);
    setOpacity(0);
    Tween::Property(this, "opacity", 1, seconds);
}

QRectF LineChart::PlotArea() const
{
    const QFontMetricsF metrics(m_font);
    // Measured on a fixed long number rather than on the values, so that the plot does not shift
    // sideways as data changes.
    const double labelWidth = metrics.horizontalAdvance(FormatN0(99999999)) + metrics.height() * 0.5;
    // Room above for the tooltip and below for the axis labels.
    return QRectF(labelWidth, metrics.height() * 2.2, width() - labelWidth - metrics.height() * 0.8,
                  height() - metrics.height() * 3.8);
}

LineChart::Scale LineChart::ValueScale() const
{
    if (m_values.isEmpty())
        return {};
    // Values 100 and 200 get a pad of 15, so 85 to 215 must fit; a quarter of that, 32.5, rounds
    // to 50, and the scale is 50 to 250. Equal values still get a pad of at least 1, so the range
    // is not empty.
    const auto [least, most] = std::ranges::minmax(m_values);
    // A little room above and below, so that the line never runs along an edge.
    const double pad = std::max((most - least) * 0.15, std::max(std::abs(most) * 0.05, 1.0));
    const double from = std::max(0.0, least - pad);
    const double to = most + pad;
    double step = RoundStep((to - from) / kGridLines);
    double low = std::floor(from / step) * step;
    // Rounding low down can leave the top short. Values 160 and 310 need 137.5 to 332.5: step 50
    // from 100 ends at 300, so the step, nudged past 50, rounds to 100 and the scale becomes 100
    // to 500.
    while (low + step * kGridLines < to) {
        step = RoundStep(step * 1.01);
        low = std::floor(from / step) * step;
    }
    return {low, low + step * kGridLines};
}

QPointF LineChart::PointAt(int index, const QRectF& area, const Scale& scale) const
{
    const int count = Count();
    // A single value sits in the middle, which also avoids dividing by zero.
    const double x = count == 1 ? area.center().x() : area.left() + area.width() * index / (count - 1);
    const double share = scale.high > scale.low ? (m_values[index] - scale.low) / (scale.high - scale.low) : 0.5;
    return {x, area.bottom() - area.height() * share};
}

QPointF LineChart::PointPosition(int index) const
{
    return PointAt(index, PlotArea(), ValueScale());
}

double LineChart::Stroke() const
{
    return std::max(2.0, QFontMetricsF(m_font).height() / 8);
}

QRectF LineChart::TooltipBox() const
{
    if (m_values.isEmpty())
        return {};
    const QFontMetricsF metrics(m_font);
    const QRectF area = PlotArea();
    const Scale scale = ValueScale();
    const QPointF chosen = PointAt(ChosenIndex(), area, scale);
    const QSizeF size(metrics.horizontalAdvance(TooltipText()) + metrics.height(), metrics.height() * 1.4);
    // The inner max keeps the clamp's bounds in order when the box is wider than the chart; the
    // box then starts at 0.
    const double left = std::clamp(chosen.x() - size.width() / 2, 0.0, std::max(0.0, width() - size.width()));

    // How high and how low the line and its dots run under the box's width.
    const double dot = Stroke() * 1.6;
    double top = chosen.y();
    double bottom = chosen.y();
    for (int i = 0; i + 1 < Count(); ++i) {
        const QPointF from = PointAt(i, area, scale);
        const QPointF to = PointAt(i + 1, area, scale);
        // Clips the segment to the box's width, widened by a dot on both sides. A segment is
        // straight, so its highest and lowest points there are at the two ends.
        const double start = std::max(from.x(), left - dot);
        const double end = std::min(to.x(), left + size.width() + dot);
        if (start > end)
            continue;
        const auto yAt = [&from, &to](double x) {
            return to.x() > from.x() ? from.y() + (to.y() - from.y()) * (x - from.x()) / (to.x() - from.x()) : from.y();
        };
        top = std::min({top, yAt(start), yAt(end)});
        bottom = std::max({bottom, yAt(start), yAt(end)});
    }
    const double gap = dot + Stroke() * 2;
    // Above the point where there is room, else below it, within the plot.
    const QRectF above(QPointF(left, top - gap - size.height()), size);
    if (above.top() >= 0)
        return above;
    const QRectF below(QPointF(left, bottom + gap), size);
    if (below.bottom() <= area.bottom())
        return below;
    // Neither place fits, so the box is moved down to the top edge, even if it covers the line.
    return above.translated(0, -above.top());
}

void LineChart::paint(QPainter* painter)
{
    const QRectF area = PlotArea();
    if (area.width() <= 0 || area.height() <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(m_font);
    const QFontMetricsF metrics(m_font);

    const Scale scale = ValueScale();
    for (int line = 0; line <= kGridLines; ++line) {
        const double y = area.bottom() - area.height() * line / kGridLines;
        // Set anew for each line, because the label below it changes the pen.
        painter->setPen(QPen(m_gridColor, std::max(1.0, metrics.height() / 24), Qt::DashLine));
        painter->drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter->setPen(m_labelColor);
        const QRectF labelBox(0, y - metrics.height() / 2, area.left() - metrics.height() * 0.4, metrics.height());
        painter->drawText(labelBox, Qt::AlignRight | Qt::AlignVCenter,
                          FormatN0(scale.low + (scale.high - scale.low) * line / kGridLines));
    }
    // An empty chart still shows its grid.
    if (m_values.isEmpty())
        return;

    QPainterPath line;
    for (int i = 0; i < Count(); ++i) {
        const QPointF point = PointAt(i, area, scale);
        i == 0 ? line.moveTo(point) : line.lineTo(point);
        if (i < m_labels.size()) {
            painter->setPen(m_labelColor);
            const QRectF labelBox(point.x() - metrics.height() * 2, area.bottom() + metrics.height() * 0.4,
                                  metrics.height() * 4, metrics.height());
            painter->drawText(labelBox, Qt::AlignHCenter | Qt::AlignTop, m_labels[i]);
        }
    }
    // The line's path, continued down to the axis and back, encloses the area to fill.
    QPainterPath below = line;
    below.lineTo(PointAt(Count() - 1, area, scale).x(), area.bottom());
    below.lineTo(PointAt(0, area, scale).x(), area.bottom());
    below.closeSubpath();
    QLinearGradient fade(0, area.top(), 0, area.bottom());
    QColor top = m_lineColor;
    top.setAlphaF(0.35);
    QColor bottom = m_lineColor;
    bottom.setAlphaF(0);
    fade.setColorAt(0, top);
    fade.setColorAt(1, bottom);
    painter->fillPath(below, fade);

    const double stroke = Stroke();
    painter->setPen(QPen(m_lineColor, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(line);
    // Set only after drawPath, which would otherwise fill the open line with this brush.
    painter->setBrush(m_lineColor);
    for (int i = 0; i < Count(); ++i)
        painter->drawEllipse(PointAt(i, area, scale), stroke * 1.6, stroke * 1.6);

    if (!m_isTooltipShown)
        return;
    // Drawn last, to lie over the line and dots.
    const QRectF box = TooltipBox();
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_tooltipColor);
    painter->drawRoundedRect(box, box.height() / 2, box.height() / 2);
    painter->setPen(m_tooltipTextColor);
    painter->drawText(box, Qt::AlignCenter, TooltipText());
}

void LineChart::mousePressEvent(QMouseEvent* event)
{
    if (m_values.isEmpty()) {
        // Leaves the press to an item underneath.
        event->ignore();
        return;
    }
    // The nearest point along the axis.
    const QRectF area = PlotArea();
    const double step = Count() > 1 ? area.width() / (Count() - 1) : 1;
    // With the plot starting at 60 and points 100 apart, a press at 230 gives 1.7 and picks index
    // 2. The clamp sends presses in the margins to the first or last point.
    m_chosen = std::clamp(RoundToInt((event->position().x() - area.left()) / step), 0, Count() - 1);
    update();
    event->accept();
}

} // namespace engine
