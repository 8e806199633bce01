#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/text/TextAutoScroller.h"

#include <functional>

namespace trelm {

/// One option of a selection popup.
class SelectionPopupTuple : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(engine::Label, optionText)
    SCENE_OPTIONAL_REF(QQuickItem, selectionIndicator)
    SCENE_REF(engine::Button, button)
    SCENE_OPTIONAL_REF(trelm::TextAutoScroller, textAutoScroller)
    SCENE_STATE(bool, isSelected, SetSelectedState, false)

public:
    using Component::Component;

    /// The option's text is a key; a tap hands the action the row's index.
    void Init(std::function<void(int)> action, int index, const QString& text, bool isSelected);
    void SetSelected(bool isSelected);
    int Index() const { return m_index; }

private:
    void OnClick();

    std::function<void(int)> m_onClickAction;
    int m_index = 0;
};

} // namespace trelm
