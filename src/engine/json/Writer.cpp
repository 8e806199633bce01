/*
 * Builds the JSON text by appending to one buffer. Brackets that open, keys and values all go
 * through StartValue, which decides on the comma and the new line from whether a key came just
 * before and whether this is the first item. Callers must pair Open with Close and follow a Key
 * with one value.
 */
#include "engine/json/Codec.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine::json::detail {

void Writer::Open(char bracket)
{
    StartValue();
    m_text += bracket;
    ++m_depth;
    m_isFirst = true;
}

void Writer::Close(char bracket)
{
    --m_depth;
    // Still first means nothing was written inside, so an empty pair stays together as "{}".
    if (!m_isFirst)
        NewLine();
    m_text += bracket;
    // The closed value is now an item of its parent, so what follows it needs a comma.
    m_isFirst = false;
}

void Writer::Key(QByteArrayView key)
{
    StartValue();
    Quote(key);
    m_text += m_indented ? ": " : ":";
    m_afterKey = true;
}

void Writer::Literal(QByteArrayView text)
{
    StartValue();
    m_text.append(text);
}

void Writer::Text(const QString& text)
{
    StartValue();
    Quote(text.toUtf8());
}

void Writer::Number(double number)
{
    // JSON has no form for infinity or NaN.
    if (!std::isfinite(number))
        return Literal("null");
    char digits[32]; // the shortest form that reads back the same, at most 24 letters
    Literal({digits, fmt::format_to(digits, "{}", number)});
}

template <typename Whole>
void Writer::Integer(Whole number)
{
    char digits[24];
    Literal({digits, std::to_chars(digits, std::end(digits), number).ptr});
}

// The template's body is in this file, so other files can link to these two forms alone.
template void Writer::Integer(qint64);
template void Writer::Integer(quint64);

// In {"a":1,"b":2} the key "a" is first and gets no comma, 1 follows a key and gets nothing, and
// "b" gets the comma.
void Writer::StartValue()
{
    if (std::exchange(m_afterKey, false))
        return;
    if (!std::exchange(m_isFirst, false))
        m_text += ',';
    if (m_depth > 0)
        NewLine();
}

void Writer::NewLine()
{
    if (m_indented)
        m_text.append('\n').append(m_depth * 2, ' ');
}

void Writer::Quote(QByteArrayView utf8)
{
    // The two texts run in parallel: a line feed is at 4 in kSpecial, and kEscapes has 'n' there.
    constexpr std::string_view kEscapes = "\"\\bfnrt";
    constexpr std::string_view kSpecial = "\"\\\b\f\n\r\t";
    const auto isPlain = [](char letter) {
        // Without the cast, bytes of multibyte UTF-8 could be negative and count as control
        // characters.
        return static_cast<unsigned char>(letter) >= 0x20 && letter != '"' && letter != '\\';
    };

    m_text += '"';
    // The text goes in runs between the letters that need escaping, not letter by letter.
    for (const char* letter = utf8.begin(); letter != utf8.end();) {
        const char* const plain = std::find_if_not(letter, utf8.end(), isPlain);
        m_text.append(letter, plain - letter);
        if (plain == utf8.end())
            break;
        if (const size_t special = kSpecial.find(*plain); special != kSpecial.npos)
            m_text.append('\\').append(kEscapes[special]);
        else
            m_text.append(fmt::format("\\u{:04x}", static_cast<int>(*plain)).c_str());
        letter = plain + 1;
    }
    m_text += '"';
}

void Schema::Write(Writer& writer, const void* record) const
{
    writer.Open('{');
    for (const Slot& slot : m_slots) {
        writer.Key(slot.key);
        slot.write(writer, static_cast<const char*>(record) + slot.offset);
    }
    writer.Close('}');
}

} // namespace engine::json::detail
