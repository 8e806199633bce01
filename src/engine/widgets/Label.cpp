/*
 * Shows a text given directly or looked up by key, and keeps its colour readable on a given
 * ground. A colour change, whether from outside or from the label itself, runs through
 * KeepLegible.
 */
#include "engine/widgets/Label.h"

#include "engine/storage/StringTable.h"
#include "engine/theme/Theme.h"

namespace engine {

Label::Label(QQuickItem* parent) : QQuickText(parent)
{
    setTextFormat(PlainText);
    setElideMode(ElideRight);
    connect(this, &QQuickText::colorChanged, this, &Label::KeepLegible);
}

void Label::SetLegibleOn(const QColor& ground)
{
    if (ground == m_legibleOn)
        return;
    m_legibleOn = ground;
    Q_EMIT legibleOnChanged();
    KeepLegible();
}

void Label::KeepLegible()
{
    // A colour other than the one shown last was given from outside; a ground's change works from that one again.
    if (color() != m_shown)
        m_given = color();
    // Stored before setColor, whose colorChanged signal runs this method again: the nested call
    // then finds the shown colour and leaves m_given alone.
    m_shown = theme::Legible(m_given, m_legibleOn);
    if (m_shown != color())
        setColor(m_shown);
}

void Label::SetText(const QString& text)
{
    if (!m_key.isEmpty()) {
        m_key.clear();
        Q_EMIT keyChanged();
    }
    setText(text);
}

void Label::SetKey(const QString& key)
{
    SetKey(key, {});
}

void Label::SetKey(const QString& key, const QStringList& arguments)
{
    QString text = StringTable::Global().Get(key);
    for (int i = 0; i < arguments.size(); ++i)
        text.replace(QStringLiteral("{%1}").arg(i), arguments[i]);
    // The base class's setText, since SetText would clear the key.
    setText(text);
    if (m_key != key) {
        m_key = key;
        Q_EMIT keyChanged();
    }
}

} // namespace engine
