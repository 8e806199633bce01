#include "engine/json/Codec.h"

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
    if (!m_isFirst)
        NewLine();
    m_text += bracket;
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
    Literal(std::isfinite(number) ? fmt::format("{}", number) : "null");
}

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
    constexpr std::string_view kSpecial = "\"\\\b\f\n\r\t";
    constexpr std::string_view kEscapes = "\"\\bfnrt";

    m_text += '"';
    for (const char letter : utf8) {
        if (const size_t special = kSpecial.find(letter); special != kSpecial.npos)
            m_text.append('\\').append(kEscapes[special]);
        else if (static_cast<unsigned char>(letter) < 0x20)
            m_text.append(fmt::format("\\u{:04x}", static_cast<int>(letter)).c_str());
        else
            m_text += letter;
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
