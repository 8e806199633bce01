/*
 * Fills a chemistry row's texts and starts the load of its icon, either from a direct call or from
 * a model's map. A map set before the component is complete is only stored, and componentComplete
 * then shows it.
 */
#include "cardteam/detail/ChemistryTuple.h"

namespace trelm {

void ChemistryTuple::SetChemistry(const QString& chemistryName, const QString& chemistryInfo,
                                  const QString& cardInstanceId, const QString& iconImageUrl)
{
    SetChemistryName(chemistryName);
    SetChemistryInfo(chemistryInfo);
    if (!chemistryIconImage())
        return;
    if (iconImageUrl.isEmpty())
        return m_icon.Forget(chemistryIconImage());
    // The id goes along so that the load can be matched to its card; text that is no decimal
    // number becomes 0.
    m_icon.Load(this, chemistryIconImage(), iconImageUrl, cardInstanceId.toLongLong(), "ChemistryTuple",
                "Failed to load chemistry icon " + iconImageUrl);
}

void ChemistryTuple::SetChemistryRow(const QVariantMap& chemistry)
{
    m_chemistry = chemistry;
    // QML can assign the property while the item is still being built, before its scene references
    // are in place.
    if (isComponentComplete())
        ShowRow();
}

void ChemistryTuple::componentComplete()
{
    Component::componentComplete();
    ShowRow();
}

void ChemistryTuple::ShowRow()
{
    SetChemistry(m_chemistry.value("name").toString(), m_chemistry.value("info").toString(),
                 m_chemistry.value("cardInstanceId").toString(), m_chemistry.value("icon").toString());
}

} // namespace trelm
