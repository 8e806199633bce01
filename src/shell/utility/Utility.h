#pragma once

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/json/Enum.h"

#include <QColor>
#include <QHash>

namespace engine {
class Label;
class Picture;
} // namespace engine

class QQuickItem;

/// The app's toolbox.
namespace trelm::Utility {

/// Texts by key; the game manager fills it at start-up.
inline QHash<QString, QString> localizedTextCache;

/// The key itself when there is no such text.
QString GetLocalizedText(const QString& localizationKey);
void SetLocalizedText(engine::Label* label, const QString& localizationKey);

/// Fills the text's `{0}` places; an unknown key comes back unformatted.
template <typename First, typename... Rest>
QString GetLocalizedText(const QString& localizationKey, const First& first, const Rest&... rest)
{
    const auto text = localizedTextCache.constFind(localizationKey);
    return text == localizedTextCache.cend() ? localizationKey : engine::Format(*text, first, rest...);
}

template <typename Label, typename First, typename... Rest>
QString SetLocalizedText(Label* label, const QString& localizationKey, const First& first, const Rest&... rest)
{
    QString text = GetLocalizedText(localizationKey, first, rest...);
    label->SetText(text);
    return text;
}

/// Greys every picture under the item out (false) or gives them back their colours (true), hidden ones included.
void SetSaturation(QQuickItem* parent, bool saturate);

/// Puts "https://" before an address that has no scheme.
QString GetValidUrl(const QString& url);
bool IsValidUrl(const QString& url);

/// "2d", "5h", "12m" or "40s".
QString GetLargestTimeUnit(qint64 totalSeconds);
/// Writes the time left, and colours label and picture by how short it is.
void FormatTextComponentForTimeString(engine::Picture* image, engine::Label* label, qint64 seconds);

/// Always opaque; the first six digits after an optional "#" count, and white stands for what does not parse.
QColor GetColorFromHex(const QString& hex);

int CompareVersionStrings(const QString& first, const QString& second);
bool IsVersionLess(const QString& first, const QString& second);

engine::Routine CallFunctionAfterNextFrame(std::function<void()> action);
engine::Routine CallFunctionAfterSomeDelay(std::function<void()> action, double delay);

/// Standard exceptions carry no trace, so this takes the text of one.
QString GetSingleLineStackTrace(const QString& stackTrace = {});
/// The text as one CSV field: in double quotes, every inner double quote doubled.
QString MakeJsonReadyForCSV(const QString& text);
/// Halves go to the even neighbour.
double RoundToDecimal(double number, int decimalPlaces);

} // namespace trelm::Utility
