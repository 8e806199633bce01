#pragma once

#include "PopUpWindowBase.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace trelm {

/// One named filter of a filter popup, with a check mark.
class GenericFilterTupple : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Label, filterNameText)
    SCENE_OPTIONAL_REF(QQuickItem, checkMark)
    SCENE_OPTIONAL_REF(engine::Button, button)

public:
    using Component::Component;

    /// The name is shown as it stands, not as a key.
    void SetupTupple(const QString& name) { filterNameText()->SetText(name); }
};

/// A list of named filters, one row each.
class GenericFilterPopup : public PopUpWindowBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, tuppleParent)
    /// The resource path of a row's view.
    SCENE_VALUE(QString, tupplePrefab)

public:
    using PopUpWindowBase::PopUpWindowBase;

    /// Replaces every row by one for each name, in order.
    void SetupPopup(const QStringList& filterNames);
};

} // namespace trelm
