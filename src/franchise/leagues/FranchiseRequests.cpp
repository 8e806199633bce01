/*
 * Turns failed requests and refused replies into one server-error popup, and looks up texts whose
 * numbered places it fills.
 */
#include "FranchiseRequests.h"

#include "engine/storage/StringTable.h"

namespace trelm {

void ShowServerError(const NetworkError& error)
{
    NetworkError shown = error;
    if (!shown.ErrorMessage)
        shown.ErrorMessage = "L_NO_RESPONSE_DESC";
    CallShell(Hooks().hideLoadingScreen);
    CallShell(Hooks().showServerError, shown, std::function<void()>());
}

void ShowServerError(const QString& message, NetworkConfig::NetworkAPIs api)
{
    ShowServerError({message, {}, 200, api});
}

QString LocalizedText(const QString& key, const QStringList& arguments)
{
    QString text = engine::StringTable::Global().Get(key);
    // Filled one index at a time: `{0}` takes the first argument, and a later pass also replaces a
    // place that an earlier argument brought in.
    for (int i = 0; i < arguments.size(); ++i)
        text.replace(QStringLiteral("{%1}").arg(i), arguments[i]);
    return text;
}

} // namespace trelm
