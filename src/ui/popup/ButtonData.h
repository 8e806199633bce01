#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/text/TextAutoScroller.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace trelm {

/// One popup button: its label, its button and the action that a tap runs.
class ButtonData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* btnText MEMBER m_btnText)
    Q_PROPERTY(engine::Button* btn MEMBER m_btn)
    /// The label's marquee, for a text too long for its button; optional.
    Q_PROPERTY(trelm::TextAutoScroller* textAutoScroller MEMBER m_textAutoScroller)
    /// An identifier that the filters read.
    Q_PROPERTY(int key MEMBER key)

public:
    using QObject::QObject;

    /// Writes the text (a key) and keeps the action; a tap runs it once, however often the button is set up.
    void SetupBtn(std::function<void()> action, const QString& text);
    /// Keeps the action and leaves the text as it is.
    void SetupAction(std::function<void()> action);
    void OnClick();
    /// The highlighted look of the button's text and picture, for a chosen option.
    void SetButtonSelected(bool isSelected);
    /// Starts or stops the label's marquee, when it has one.
    void SetBtnTextScroll(bool enable);

    engine::Label* Text() const { return m_btnText; }
    engine::Button* Btn() const { return m_btn; }

    int key = 0;
    std::function<void()> onClickAction;

private:
    QPointer<engine::Label> m_btnText;
    QPointer<engine::Button> m_btn;
    QPointer<TextAutoScroller> m_textAutoScroller;
};

} // namespace trelm
