/*
 * Reports text changes and the end of editing as events, and keeps typing within the limit by
 * swallowing a key or input-method event before the base class sees it.
 */
#include "engine/widgets/TextField.h"

#include <QKeyEvent>

namespace engine {

TextField::TextField(QQuickItem* parent) : QQuickTextInput(parent)
{
    setActiveFocusOnTab(true);
    setSelectByMouse(true);
    connect(this, &QQuickTextInput::textChanged, this, [this] {
        if (!m_isSettingText)
            onValueChanged.Raise(text());
    });
    connect(this, &QQuickTextInput::editingFinished, this, [this] { onEndEdit.Raise(text()); });
}

void TextField::SetText(const QString& text)
{
    // The flag mutes the textChanged handler, so this call raises onValueChanged once, even for an
    // unchanged text.
    m_isSettingText = true;
    setText(text);
    m_isSettingText = false;
    onValueChanged.Raise(text);
}

void TextField::SetCharacterLimit(int limit)
{
    if (limit == m_characterLimit)
        return;
    m_characterLimit = limit;
    Q_EMIT characterLimitChanged();
}

bool TextField::HasRoomFor(const QString& typed) const
{
    if (m_characterLimit <= 0 || typed.isEmpty())
        return true;
    // Typing replaces the selection, which frees its room: at a limit of 10, a full field with 3
    // selected takes 3 more characters, not 4.
    const qsizetype selected = selectedText().size();
    return text().size() - selected + typed.size() <= m_characterLimit;
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    // Backspace and other control keys carry unprintable text and must still work in a full field.
    if (!HasRoomFor(event->text()) && event->text().at(0).isPrint()) {
        event->accept();
        return;
    }
    QQuickTextInput::keyPressEvent(event);
}

void TextField::inputMethodEvent(QInputMethodEvent* event)
{
    if (!HasRoomFor(event->commitString())) {
        event->accept();
        return;
    }
    QQuickTextInput::inputMethodEvent(event);
}

} // namespace engine
