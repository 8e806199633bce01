#pragma once

#include "cardteam/packs/LatePicture.h"

#include "engine/scene/Component.h"
#include "engine/widgets/Picture.h"

#include <QVariantMap>

namespace trelm {

/// A chemistry row: its name, what it does, and its icon, which arrives after the row is filled. The template's
/// icon shows until then, and stays when the icon cannot be loaded.
class ChemistryTuple : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Where the loaded icon goes; the template's own icon stands beside it.
    SCENE_REF(engine::Picture, chemistryIconImage)
    SCENE_STATE(QString, chemistryName, SetChemistryName)
    SCENE_STATE(QString, chemistryInfo, SetChemistryInfo)
    /// A row of the chemistry rows' model: "name", "info", "cardInstanceId" and "icon".
    Q_PROPERTY(QVariantMap chemistry READ Chemistry WRITE SetChemistryRow NOTIFY sceneStateChanged)

public:
    using Component::Component;

    /// Shows the chemistry of that card. The card's instance id comes as its decimal text: it never passes through
    /// a QML number. Only a load that reports the same card lands, so a row refilled for another card keeps none of
    /// the last one's icon.
    void SetChemistry(const QString& chemistryName, const QString& chemistryInfo, const QString& cardInstanceId,
                      const QString& iconImageUrl);

    QVariantMap Chemistry() const { return m_chemistry; }
    void SetChemistryRow(const QVariantMap& chemistry);

protected:
    void componentComplete() override;

Q_SIGNALS:
    void sceneStateChanged();

private:
    void ShowRow();

    QVariantMap m_chemistry;
    LatePicture m_icon;
};

} // namespace trelm
