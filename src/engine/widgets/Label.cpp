#include "engine/widgets/Label.h"

#include "engine/storage/StringTable.h"

namespace engine {

Label::Label(QQuickItem* parent) : QQuickText(parent)
{
    setTextFormat(PlainText);
    setElideMode(ElideRight);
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
    setText(text);
    if (m_key != key) {
        m_key = key;
        Q_EMIT keyChanged();
    }
}

} // namespace engine
