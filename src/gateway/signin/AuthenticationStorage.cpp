#include "gateway/signin/AuthenticationStorage.h"

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

namespace trelm::AuthenticationStorage {
namespace {

constexpr auto kUserIdKey = "LoggedInUserId";
constexpr auto kPersonaPrefix = "SelectedPersonaId_";
constexpr auto kThemePrefix = "SelectedTheme_";
constexpr int kSystemDefault = 2;

} // namespace

QString GetUserId()
{
    return engine::settings::GetString(kUserIdKey);
}

void SaveUserId(const QString& userId)
{
    engine::settings::SetString(kUserIdKey, userId);
}

QString GetSelectedPersonaId(const QString& userId)
{
    return engine::settings::GetString(kPersonaPrefix + userId);
}

void SaveSelectedPersonaId(const QString& userId, const QString& personaId)
{
    engine::settings::SetString(kPersonaPrefix + userId, personaId);
}

int GetTheme(const QString& pidId)
{
    return engine::settings::GetInt(kThemePrefix + pidId, kSystemDefault);
}

void SaveTheme(const QString& pidId, int modeId)
{
    engine::log::Info("##ThemeUpdate SaveTheme: {0} modeId: {1}", pidId, modeId);
    engine::settings::SetInt(kThemePrefix + pidId, modeId);
}

void ClearAll()
{
    engine::settings::DeleteKey(kPersonaPrefix + GetUserId());
    engine::settings::DeleteKey(kUserIdKey);
}

} // namespace trelm::AuthenticationStorage
