#pragma once

#include <QString>

/// Who signed in last, and the persona that each user chose. The keys are the app's own sign-in's, so either
/// replaces what the other stored.
namespace trelm::devtools::AuthenticationStorage {

/// Empty when none is stored.
QString GetUserId();
void SaveUserId(const QString& userId);
QString GetSelectedPersonaId(const QString& userId);
void SaveSelectedPersonaId(const QString& userId, const QString& personaId);
/// The stored user's persona entry, then the user.
void ClearAll();

} // namespace trelm::devtools::AuthenticationStorage
