#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace engine {

namespace theme {
/// The family that every text is set in.
inline constexpr char kFontFamily[] = "Inter";
/// "#RRGGBB" or "#RRGGBBAA", as the app's tables write colours; none for anything else.
std::optional<QColor> ParseColor(const QString& text);
/// How far apart two colours read, from 1:1 to 21:1, by their relative luminance.
double Contrast(const QColor& first, const QColor& second);
/// The text colour, brightened on a dark ground or darkened on a light one just enough to read at 4.5:1; a colour
/// that already reads comes back as it is.
QColor Legible(const QColor& ink, const QColor& ground);
} // namespace theme

/// Colours, type and spacing, for light and dark. No view spells out a colour or a font.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isDark READ IsDark NOTIFY changed)

    Q_PROPERTY(QColor background READ background NOTIFY changed)
    Q_PROPERTY(QColor surface READ surface NOTIFY changed)
    Q_PROPERTY(QColor surfaceRaised READ surfaceRaised NOTIFY changed)
    Q_PROPERTY(QColor surfacePressed READ surfacePressed NOTIFY changed)
    Q_PROPERTY(QColor divider READ divider NOTIFY changed)
    /// The edge of a card or a sheet, which keeps it apart from the page under it.
    Q_PROPERTY(QColor outline READ outline NOTIFY changed)
    Q_PROPERTY(QColor text READ text NOTIFY changed)
    Q_PROPERTY(QColor textMuted READ textMuted NOTIFY changed)
    Q_PROPERTY(QColor textDisabled READ textDisabled NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed)
    Q_PROPERTY(QColor accentPressed READ accentPressed NOTIFY changed)
    Q_PROPERTY(QColor onAccent READ onAccent NOTIFY changed)
    Q_PROPERTY(QColor gold READ gold NOTIFY changed)
    Q_PROPERTY(QColor success READ success NOTIFY changed)
    Q_PROPERTY(QColor warning READ warning NOTIFY changed)
    Q_PROPERTY(QColor danger READ danger NOTIFY changed)
    Q_PROPERTY(QColor scrim READ scrim NOTIFY changed)

    Q_PROPERTY(QFont display READ display CONSTANT)
    Q_PROPERTY(QFont title READ title CONSTANT)
    Q_PROPERTY(QFont heading READ heading CONSTANT)
    Q_PROPERTY(QFont body READ body CONSTANT)
    Q_PROPERTY(QFont bodyStrong READ bodyStrong CONSTANT)
    Q_PROPERTY(QFont caption READ caption CONSTANT)
    /// Tabular figures, for prices, scores and countdowns.
    Q_PROPERTY(QFont figures READ figures CONSTANT)
    Q_PROPERTY(QFont figuresLarge READ figuresLarge CONSTANT)

    Q_PROPERTY(double grid MEMBER kGrid CONSTANT)
    Q_PROPERTY(double gap MEMBER kGap CONSTANT)
    Q_PROPERTY(double margin MEMBER kMargin CONSTANT)
    Q_PROPERTY(double radius MEMBER kRadius CONSTANT)
    Q_PROPERTY(double touch MEMBER kTouch CONSTANT)
    /// A phone's width: popups and toasts are no wider on a larger window.
    Q_PROPERTY(double sheet MEMBER kSheet CONSTANT)
    /// The widest that a screen read as one column, or a sheet, grows on a larger window, centred there.
    Q_PROPERTY(double column MEMBER kColumn CONSTANT)
    /// The gap between two rows of a list, and between two of its columns.
    Q_PROPERTY(double listGap MEMBER kListGap CONSTANT)

public:
    static Theme& Get();
    static Theme* create(QQmlEngine*, QJSEngine*);

    bool IsDark() const { return m_isDark; }
    void SetDark(bool dark);

    QColor background() const;
    QColor surface() const;
    QColor surfaceRaised() const;
    QColor surfacePressed() const;
    QColor divider() const;
    QColor outline() const;
    QColor text() const;
    QColor textMuted() const;
    QColor textDisabled() const;
    QColor accent() const;
    QColor accentPressed() const;
    QColor onAccent() const;
    QColor gold() const;
    QColor success() const;
    QColor warning() const;
    QColor danger() const;
    QColor scrim() const;

    static QFont display();
    static QFont title();
    static QFont heading();
    static QFont body();
    static QFont bodyStrong();
    static QFont caption();
    static QFont figures();
    static QFont figuresLarge();

    /// How many columns of rows `rowWidth` wide, `gap` apart, fit across `width`; at least one.
    static int ColumnsThatFit(double width, double rowWidth, double gap);
    /// How wide each of the columns is that a list of a phone's rows, `gap` apart, fills across `width`: they share
    /// it, each as wide as a readable column's content at most.
    static double ColumnWidth(double width, int columns, double gap);
    /// The width that a list of a phone's rows takes of `available`, centred there: as many columns as fit, the gaps
    /// between them and a margin at each side. A phone's width holds one.
    Q_INVOKABLE static double listWidth(double available);

    static constexpr double kGrid = 12;
    static constexpr double kGap = 24;
    static constexpr double kMargin = 42;
    static constexpr double kRadius = 36;
    static constexpr double kTouch = 120;
    static constexpr double kSheet = 1080;
    static constexpr double kColumn = 1440;
    static constexpr double kListGap = 2 * kGap;
    /// The width of a list's row, made for a phone.
    static constexpr double kRow = kSheet - 2 * kMargin;

Q_SIGNALS:
    void changed();

private:
    Theme() = default;
    QColor Pick(const char* light, const char* dark) const;

    bool m_isDark = true;
};

} // namespace engine
