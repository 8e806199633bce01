/*
 * Remembers the signed-in user and, separately for each user, the selected persona in the engine's
 * settings.
 */
#include "devtools/signin/AuthenticationStorage.h"

#include "engine/storage/Settings.h"

namespace trelm::devtools::AuthenticationStorage {
namespace {

const QString kUserId = QStringLiteral("LoggedInUserId");

// User "42" gets the key "SelectedPersonaId_42", so users do not overwrite each other's choice.
QString PersonaKey(const QString& userId)
{
    return QStringLiteral("SelectedPersonaId_") + userId;
}

} // namespace

QString GetUserId()
{
    return engine::settings::GetString(kUserId);
}

void SaveUserId(const QString& userId)
{
    engine::settings::SetString(kUserId, userId);
}

QString GetSelectedPersonaId(const QString& userId)
{
    return engine::settings::GetString(PersonaKey(userId));
}

void SaveSelectedPersonaId(const QString& userId, const QString& personaId)
{
    engine::settings::SetString(PersonaKey(userId), personaId);
}

void ClearAll()
{
    // Has to come first, because the key is built from the stored user id. Other users' selections
    // stay.
    engine::settings::DeleteKey(PersonaKey(GetUserId()));
    engine::settings::DeleteKey(kUserId);
}

} // namespace trelm::devtools::AuthenticationStorage
