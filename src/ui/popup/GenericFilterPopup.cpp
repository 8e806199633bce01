/*
 * Rebuilds the filter rows from a template: the old children are destroyed first, then each name
 * gets a row if one can be instantiated.
 */
#include "GenericFilterPopup.h"

#include "engine/scene/Template.h"

namespace trelm {

void GenericFilterPopup::SetupPopup(const QStringList& filterNames)
{
    for (QQuickItem* row : tuppleParent()->childItems())
        engine::Destroy(row);
    const engine::Template rowTemplate(m_tupplePrefab);
    for (const QString& name : filterNames) {
        if (auto* row = rowTemplate.Instantiate<GenericFilterTupple>(tuppleParent()))
            row->SetupTupple(name);
    }
}

} // namespace trelm
