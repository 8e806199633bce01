#include "engine/theme/Theme.h"

#include <QQmlEngine>
#include <QRegularExpression>

namespace engine {
namespace {

QFont Font(int pixels, QFont::Weight weight)
{
    QFont font("Inter");
    font.setPixelSize(pixels);
    font.setWeight(weight);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

std::optional<QColor> theme::ParseColor(const QString& text)
{
    static const QRegularExpression pattern("^#([0-9a-fA-F]{6})([0-9a-fA-F]{2})?$");
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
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
    QQmlEngine::setObjectOwnership(&Get(), QQmlEngine::CppOwnership);
    return &Get();
}

void Theme::SetDark(bool dark)
{
    if (dark == m_isDark)
        return;
    m_isDark = dark;
    Q_EMIT changed();
}

QColor Theme::Pick(const char* light, const char* dark) const
{
    return *theme::ParseColor(QString::fromLatin1(m_isDark ? dark : light));
}

// Dark: deep navy with raised surfaces. Light: off-white with white surfaces. Text keeps 4.5:1 on every surface.
QColor Theme::background() const
{
    return Pick("#F3F5F9", "#0B1220");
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
    return Pick("#1F5FE0", "#4C8DFF");
}
QColor Theme::accentPressed() const
{
    return Pick("#1747AB", "#3B73D6");
}
QColor Theme::onAccent() const
{
    return Pick("#FFFFFF", "#06101F");
}
QColor Theme::gold() const
{
    return Pick("#A86F00", "#F2C04A");
}
QColor Theme::success() const
{
    return Pick("#12804A", "#3DD68C");
}
QColor Theme::warning() const
{
    return Pick("#A25B00", "#FFB547");
}
QColor Theme::danger() const
{
    return Pick("#C62F3B", "#FF6B74");
}
QColor Theme::scrim() const
{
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
