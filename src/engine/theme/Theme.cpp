/*
 * Keeps the light and dark palettes, the fonts and the list layout arithmetic in one object that
 * C++ and QML share. A colour getter hands two literals to Pick, which chooses by m_isDark and
 * parses the choice. SetDark flips that flag and emits changed, the notify signal of the colour
 * properties, so that bindings read them again. Fonts and layout depend on no state. The free
 * functions measure contrast and shift an ink until it reads on its ground.
 */
#include "engine/theme/Theme.h"

#include <QQmlEngine>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

QFont Font(int pixels, QFont::Weight weight)
{
    QFont font(theme::kFontFamily);
    font.setPixelSize(pixels);
    font.setWeight(weight);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

double Luminance(const QColor& colour)
{
    // Undoes the sRGB curve, since the weights below hold for linear light. A channel of 0.5 comes
    // to about 0.214.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

} // namespace

// The lighter colour goes on top whatever the order of the arguments: white and black give 1.05 /
// 0.05 = 21. Alpha is not looked at.
double theme::Contrast(const QColor& first, const QColor& second)
{
    const double one = Luminance(first);
    const double other = Luminance(second);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

QColor theme::Legible(const QColor& ink, const QColor& ground)
{
    constexpr double kReadable = 4.5;
    if (!ink.isValid() || !ground.isValid() || Contrast(ink, ground) >= kReadable)
        return ink;
    // Towards white on a ground darker than mid grey, towards black on a lighter one, a twentieth at a time.
    const QColor target = Luminance(ground) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    QColor mixed = ink;
    // Step 20 lands on white or black itself, and either is enough on its side of 0.18: white
    // gives more than 1.05 / 0.23 = 4.56, black at least 0.23 / 0.05 = 4.6.
    for (int step = 1; step <= 20 && Contrast(mixed, ground) < kReadable; ++step) {
        const double share = step / 20.0;
        mixed = QColor::fromRgbF(float(ink.redF() + (target.redF() - ink.redF()) * share),
                                 float(ink.greenF() + (target.greenF() - ink.greenF()) * share),
                                 float(ink.blueF() + (target.blueF() - ink.blueF()) * share), ink.alphaF());
    }
    // In eight bits a channel, as a text item keeps its colour.
    return QColor::fromRgba(mixed.rgba());
}

std::optional<QColor> theme::ParseColor(const QString& text)
{
    static const QRegularExpression pattern("^#([0-9a-fA-F]{6})([0-9a-fA-F]{2})?$");
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    // QColor reads eight digits as #AARRGGBB, so the six colour digits go in alone and the
    // trailing alpha is set apart: "#0E162699" gets alpha 0x99 = 153.
    QColor color(QStringLiteral("#") + match.captured(1));
    if (match.hasCaptured(2))
        color.setAlpha(match.captured(2).toInt(nullptr, 16));
    return color;
}

Theme& Theme::Get()
{
    static auto* const theme = new Theme;
    return *theme;
}

Theme* Theme::create(QQmlEngine*, QJSEngine*)
{
    // Without this the QML engine would own the object and delete it with itself, while Get goes
    // on handing it out.
    QQmlEngine::setObjectOwnership(&Get(), QQmlEngine::CppOwnership);
    return &Get();
}

// n rows take n * rowWidth + (n - 1) * gap, so n is at most (width + gap) / (rowWidth + gap). For
// rows of 996 and gaps of 48, a width of 2040 gives 2088 / 1044 = 2.
int Theme::ColumnsThatFit(double width, double rowWidth, double gap)
{
    if (rowWidth <= 0)
        return 1;
    // A hair of slack, so that a width made for n columns is not read as a little short of them.
    return std::max(1, int(std::floor((width + gap) / (rowWidth + gap) + 1e-6)));
}

double Theme::ColumnWidth(double width, int columns, double gap)
{
    return std::min((width - (columns - 1) * gap) / std::max(columns, 1), kColumn - 2 * kMargin);
}

// At 1080, one column of 996 and two margins of 42 fill it all. At 2000 still one column fits; it
// stops at 1356, which gives 1440. From 2124 on there are two.
double Theme::listWidth(double available)
{
    const int columns = ColumnsThatFit(available - 2 * kMargin, kRow, kListGap);
    const double column = ColumnWidth(available - 2 * kMargin, columns, kListGap);
    return std::min(available, columns * column + (columns - 1) * kListGap + 2 * kMargin);
}

void Theme::SetDark(bool dark)
{
    if (dark == m_isDark)
        return;
    // Set before the signal, since listeners call the getters from it.
    m_isDark = dark;
    Q_EMIT changed();
}

// Both literals must be in ParseColor's form, as its result is dereferenced without a test.
QColor Theme::Pick(const char* light, const char* dark) const
{
    return *theme::ParseColor(QString::fromLatin1(m_isDark ? dark : light));
}

// Dark: deep navy with raised surfaces. Light: a cool grey page with white surfaces, each with an outline, since
// white on a pale page hardly shows. Text keeps 4.5:1 on every surface and on the page.
QColor Theme::background() const
{
    return Pick("#E8ECF2", "#0B1220");
}
QColor Theme::surface() const
{
    return Pick("#FFFFFF", "#131C2E");
}
QColor Theme::surfaceRaised() const
{
    return Pick("#FFFFFF", "#1C2740");
}
QColor Theme::surfacePressed() const
{
    return Pick("#E4E8F0", "#26334F");
}
QColor Theme::divider() const
{
    return Pick("#DDE2EA", "#2A3650");
}
QColor Theme::outline() const
{
    return Pick("#C6CEDA", "#34425F");
}
QColor Theme::text() const
{
    return Pick("#0E1626", "#F2F5FA");
}
QColor Theme::textMuted() const
{
    return Pick("#4F5B70", "#A9B4C8");
}
QColor Theme::textDisabled() const
{
    return Pick("#8E98A8", "#65718A");
}
QColor Theme::accent() const
{
    return Pick("#1F5FE0", "#6A9CFF");
}
QColor Theme::accentPressed() const
{
    return Pick("#1747AB", "#4C8DFF");
}
QColor Theme::onAccent() const
{
    return Pick("#FFFFFF", "#06101F");
}
QColor Theme::gold() const
{
    return Pick("#8A5A00", "#F2C04A");
}
QColor Theme::success() const
{
    return Pick("#0E7040", "#3DD68C");
}
QColor Theme::warning() const
{
    return Pick("#965300", "#FFB547");
}
QColor Theme::danger() const
{
    return Pick("#BA2A36", "#FF6B74");
}
QColor Theme::scrim() const
{
    // The last two digits are alpha: 0x99 covers 60% in light, 0xA6 covers 65% in dark.
    return Pick("#0E162699", "#000000A6");
}

QFont Theme::display()
{
    return Font(88, QFont::Bold);
}
QFont Theme::title()
{
    return Font(56, QFont::Bold);
}
QFont Theme::heading()
{
    return Font(46, QFont::DemiBold);
}
QFont Theme::body()
{
    return Font(40, QFont::Normal);
}
QFont Theme::bodyStrong()
{
    return Font(40, QFont::DemiBold);
}
QFont Theme::caption()
{
    return Font(32, QFont::Normal);
}
QFont Theme::figures()
{
    return Font(40, QFont::DemiBold);
}
QFont Theme::figuresLarge()
{
    return Font(88, QFont::Bold);
}

} // namespace engine
