#pragma once

#include "engine/core/Event.h"

#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquicktextinput_p.h>

namespace engine {

/// A one-line text input. The character limit applies to typing only, never to a text that the code sets.
class TextField : public QQuickTextInput {
    Q_OBJECT
    QML_ELEMENT
    /// 0 is no limit.
    Q_PROPERTY(int characterLimit READ CharacterLimit WRITE SetCharacterLimit NOTIFY characterLimitChanged)

public:
    explicit TextField(QQuickItem* parent = nullptr);

    QString Text() const { return text(); }
    void SetText(const QString& text);
    int CharacterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit);

    Event<QString> onValueChanged;
    /// Raised when editing ends: Return, or the field losing focus.
    Event<QString> onEndEdit;

Q_SIGNALS:
    void characterLimitChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    bool HasRoomFor(const QString& typed) const;

    int m_characterLimit = 0;
    bool m_isSettingText = false;
};

} // namespace engine
