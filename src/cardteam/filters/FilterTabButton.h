#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace trelm {

/// A tab of the filter sheet: its name, whether it is chosen, and a red dot while a filter of it is applied.
class FilterTabButton : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Label, tabNameText)
    SCENE_REF(engine::Button, tabButton)
    SCENE_STATE(bool, isActive, SetStatus, false)
    SCENE_STATE(bool, hasRedDot, SetRedDotVisibility, false)

public:
    using Component::Component;

    /// Some tabs go by another name on the phone; a tap runs the action.
    void Init(const QString& tabName, int filterGroupID, std::function<void()> onClickAction);
    int FilterGroupID() const { return m_filterGroupID; }

private:
    int m_filterGroupID = 0;
    std::function<void()> m_onClick;
};

} // namespace trelm
