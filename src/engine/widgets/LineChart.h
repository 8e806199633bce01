#pragma once

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace engine {

/// A line chart of one series over labelled points: the line, the area below it, a dot a point and a tooltip on
/// the chosen point. Its colours are properties, so a colour-mode switch repaints the same data.
class LineChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor lineColor MEMBER m_lineColor NOTIFY styleChanged)
    Q_PROPERTY(QColor gridColor MEMBER m_gridColor NOTIFY styleChanged)
    Q_PROPERTY(QColor labelColor MEMBER m_labelColor NOTIFY styleChanged)
    Q_PROPERTY(QColor tooltipColor MEMBER m_tooltipColor NOTIFY styleChanged)
    Q_PROPERTY(QColor tooltipTextColor MEMBER m_tooltipTextColor NOTIFY styleChanged)
    Q_PROPERTY(QFont font MEMBER m_font NOTIFY styleChanged)
    Q_PROPERTY(int count READ Count NOTIFY dataChanged)

public:
    explicit LineChart(QQuickItem* parent = nullptr);

    void ClearData();
    void AddXAxisLabel(const QString& label);
    void AddData(double value);
    const QList<double>& Values() const { return m_values; }
    const QStringList& Labels() const { return m_labels; }
    int Count() const { return int(m_values.size()); }

    /// Shows the chosen point's value in a tooltip; "{c}" in the format stands for the value, as a whole amount.
    void ShowTooltip(const QString& itemFormat);
    /// The last point until a tap chooses another.
    int ChosenIndex() const { return m_chosen < 0 ? Count() - 1 : m_chosen; }
    QString TooltipText() const;
    /// Where a point is drawn, in the chart's own coordinates.
    QPointF PointPosition(int index) const;
    /// Where the tooltip is drawn: above or below its point, clear of the line and inside the chart.
    QRectF TooltipBox() const;

    /// Fades the chart in from clear.
    void PlayFadeIn(double seconds = 0.35);
    void Refresh() { update(); }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void styleChanged();
    void dataChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    /// Draws into a texture of the window's pixels rather than of canvas units, which are several times as many
    /// on a phone.
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    /// The values at the bottom and the top of the plot: round amounts with a little room around the line.
    struct Scale {
        double low = 0;
        double high = 1;
    };

    QRectF PlotArea() const;
    Scale ValueScale() const;
    QPointF PointAt(int index, const QRectF& area, const Scale& scale) const;
    double Stroke() const;
    void SetTooltipShown(bool shown);

    QList<double> m_values;
    QStringList m_labels;
    QString m_tooltipFormat = "{c}";
    bool m_isTooltipShown = false;
    int m_chosen = -1;
    QColor m_lineColor = Qt::white;
    QColor m_gridColor = Qt::gray;
    QColor m_labelColor = Qt::gray;
    QColor m_tooltipColor = Qt::white;
    QColor m_tooltipTextColor = Qt::black;
    QFont m_font;
};

} // namespace engine
