/*
 * Gathers stateless helpers for texts, addresses, times, colours, versions and numbers, plus two
 * routines that delay an action. The localisation lookups depend on the shared text cache, so a
 * lookup made before it is filled gives back the key.
 */
#include "shell/utility/Utility.h"

#include "engine/core/Clock.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "ui/layout/ImageExtensions.h"

#include <QRegularExpression>

#include <cmath>

namespace trelm::Utility {

QString GetLocalizedText(const QString& localizationKey)
{
    return localizedTextCache.value(localizationKey, localizationKey);
}

void SetLocalizedText(engine::Label* label, const QString& localizationKey)
{
    label->SetText(GetLocalizedText(localizationKey));
}

// Walks the whole item tree, the given item included, and changes only the pictures in it.
void SetSaturation(QQuickItem* parent, bool saturate)
{
    if (!parent)
        return;
    if (auto* picture = qobject_cast<engine::Picture*>(parent)) {
        if (saturate)
            ImageExtensions::Saturate(picture);
        else
            ImageExtensions::Desaturate(picture, 0);
    }
    for (QQuickItem* child : parent->childItems())
        SetSaturation(child, saturate);
}

QString GetValidUrl(const QString& url)
{
    return url.startsWith("http://") || url.startsWith("https://") ? url : "https://" + url;
}

// The scheme is added before matching, so a bare host passes. The host needs at least one dot:
// "localhost" fails.
bool IsValidUrl(const QString& url)
{
    static const QRegularExpression pattern(R"(^(https?://)?(www\.)?[\w\-]+(\.[\w\-]+)+[/#?]?.*$)",
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern.match(GetValidUrl(url)).hasMatch();
}

// Rounds down to whole units: 7199 seconds give "1h" and 90000 give "1d".
QString GetLargestTimeUnit(qint64 totalSeconds)
{
    if (totalSeconds < 0)
        return "0s";
    if (totalSeconds >= 86400)
        return QString::number(totalSeconds / 86400) + "d";
    if (totalSeconds >= 3600)
        return QString::number(totalSeconds / 3600) + "h";
    if (totalSeconds >= 60)
        return QString::number(totalSeconds / 60) + "m";
    return QString::number(totalSeconds) + "s";
}

// From an hour up it shows hours, from ten minutes up minutes, and below that minutes with
// seconds, so 125 gives "2m 5s". The label must get its colour before the picture's tint is read
// from it.
void FormatTextComponentForTimeString(engine::Picture* image, engine::Label* label, qint64 seconds)
{
    QString text;
    QColor colour;
    if (seconds >= 3600) {
        text = engine::Format("{0}h", seconds / 3600);
        colour = GetColorFromHex("#00FF75");
    } else if (seconds >= 600) {
        text = engine::Format("{0}m", seconds / 60);
        colour = GetColorFromHex("#FFCC00");
    } else {
        colour = GetColorFromHex("#ee0606ff");
        text = seconds >= 60 ? engine::Format("{0}m {1}s", seconds / 60, seconds % 60)
                             : engine::Format("{0}s", seconds % 60);
    }
    label->SetText(text);
    label->setColor(colour);
    // A label kept legible on its ground shows a deeper tone of the colour on a light one; the icon beside it
    // takes the tone that the label shows.
    image->SetTint(label->color());
}

QColor GetColorFromHex(const QString& hex)
{
    const QString digits = (hex.startsWith('#') ? hex.mid(1) : hex).left(6);
    bool ok = digits.size() == 6;
    const uint rgb = ok ? digits.toUInt(&ok, 16) : 0;
    return ok ? QColor::fromRgb(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff) : QColor(Qt::white);
}

// Compares field by field as numbers, so "1.10" is above "1.9", and a missing field counts as 0,
// which makes "1.2" equal to "1.2.0".
int CompareVersionStrings(const QString& first, const QString& second)
{
    const QStringList a = first.split('.');
    const QStringList b = second.split('.');
    const auto field = [](const QStringList& fields, qsizetype index) {
        return index < fields.size() ? fields[index].toInt() : 0; // what is not a number counts as 0
    };
    for (qsizetype index = 0; index < std::max(a.size(), b.size()); ++index) {
        const int left = field(a, index);
        const int right = field(b, index);
        if (left != right)
            return left > right ? 1 : -1;
    }
    return 0;
}

bool IsVersionLess(const QString& first, const QString& second)
{
    return CompareVersionStrings(first, second) < 0;
}

// The action is taken by value so that the suspended routine owns it; a reference could dangle by
// the time it runs.
engine::Routine CallFunctionAfterNextFrame(std::function<void()> action)
{
    co_await engine::EndOfFrame();
    if (action)
        action();
}

engine::Routine CallFunctionAfterSomeDelay(std::function<void()> action, double delay)
{
    co_await engine::Seconds(delay);
    if (action)
        action();
}

QString GetSingleLineStackTrace(const QString& stackTrace)
{
    if (stackTrace.isEmpty())
        return "No stack trace available";
    QString line = stackTrace;
    // Each line break becomes one separator, whether written as CRLF or LF; a lone carriage return
    // vanishes without one.
    return line.replace("\r\n", " | ").replace("\n", " | ").remove('\r');
}

QString MakeJsonReadyForCSV(const QString& text)
{
    QString field;
    // Reserves the exact final length: the text, one more for each inner quote and two for the
    // enclosing pair.
    field.reserve(text.size() + text.count('"') + 2);
    field += '"';
    for (const QChar letter : text) {
        field += letter;
        if (letter == '"')
            field += letter;
    }
    field += '"';
    return field;
}

// With two places, 0.125 scales to 12.5, rounds to 12 and gives 0.12.
double RoundToDecimal(double number, int decimalPlaces)
{
    const double scale = std::pow(10.0, decimalPlaces);
    return std::nearbyint(number * scale) / scale; // the default rounding mode sends halves to the even neighbour
}

} // namespace trelm::Utility
