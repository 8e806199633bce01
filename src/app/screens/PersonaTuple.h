#pragma once

#include "engine/scene/Component.h"
#include "ui/buttons/NimbButtonHandler.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "gateway/signin/AccountRecords.h"

#include <functional>

namespace trelm {

/// One persona of the persona choice: the platform's icon and name, and the persona's display name.
class PersonaTuple : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Picture, personaIcon)
    SCENE_REF(engine::Label, personaNameText)
    SCENE_REF(engine::Label, userID)
    SCENE_REF(trelm::NimbButtonHandler, personaBtn)
    SCENE_OPTIONAL_REF(QQuickItem, selectionIcon)
    SCENE_STATE(bool, isSelected, SetSelectedState, false)

public:
    using Component::Component;
    using ClickAction = std::function<void(PersonaTuple*, const PersonalStaticData&, const QString& icon)>;

    /// Marks the row at once, and reports it, when it is the persona selected now.
    void SetPersonaDetail(const PersonalStaticData& personaData, const QString& sprite, ClickAction onClickAction);
    void SetSelected(bool isSelected);
    void OnClick_Persona();

private:
    PersonalStaticData m_personaData;
    QString m_personaIconSprite;
    ClickAction m_onClickAction;
};

} // namespace trelm
