#include "FranchiseRequests.h"

#include "engine/storage/StringTable.h"

namespace trelm {

void ShowServerError(const QString& message)
{
    CallShell(Hooks().hideLoadingScreen);
    CallShell(Hooks().openGenericPopup, GenericPopupRequest{"L_Error", message, "L_ok_CTA", {}});
}

QString LocalizedText(const QString& key, const QStringList& arguments)
{
    QString text = engine::StringTable::Global().Get(key);
    for (int i = 0; i < arguments.size(); ++i)
        text.replace(QStringLiteral("{%1}").arg(i), arguments[i]);
    return text;
}

} // namespace trelm
