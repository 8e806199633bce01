#pragma once

#include <QString>

/// What the sign-in remembers between runs: the account signed in last, the persona each account chose and the colour
/// mode of each account, in the key-value store.
namespace trelm::AuthenticationStorage {

/// Empty when nobody is signed in.
QString GetUserId();
void SaveUserId(const QString& userId);

/// Empty when the account has not chosen one.
QString GetSelectedPersonaId(const QString& userId);
void SaveSelectedPersonaId(const QString& userId, const QString& personaId);

/// The colour mode of the account, 2 (system default) when none is stored; not checked.
int GetTheme(const QString& pidId);
void SaveTheme(const QString& pidId, int modeId);

/// Forgets the signed-in account and its persona choice. Colour modes stay.
void ClearAll();

} // namespace trelm::AuthenticationStorage
