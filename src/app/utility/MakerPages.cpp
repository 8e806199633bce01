#include "app/utility/MakerPages.h"

#include "app/RunConfig.h"
#include "gateway/client/NetworkManager.h"
#include "gateway/protocol/Environment.h"

#include <QUrl>
#include <QUrlQuery>

namespace trelm::MakerPages {
namespace {

const Settings* LoadedSettings()
{
    const Environment* environment = NetworkManager::GetEnvironment();
    return environment && environment->Settings ? &*environment->Settings : nullptr;
}

QString GameYear()
{
    const Settings* settings = LoadedSettings();
    return settings ? settings->DataServerYear : QString();
}

/// The environment's address, else the public page's.
QString LegalPage(QString Settings::*address, const char* path)
{
    const Settings* settings = LoadedSettings();
    if (settings && !(settings->*address).isEmpty())
        return settings->*address;
    return QStringLiteral("https://legal.trelm.example") + path;
}

} // namespace

QString News()
{
    return RunConfig::Website() + "games/brennic-tovar/brennic-tovar-" + GameYear() + "/news";
}

QString Help()
{
    QUrlQuery query;
    query.addQueryItem("product", "brennic-tovar-" + GameYear());
    return RunConfig::Website() + "help/en/help-top-issues/?" + query.toString(QUrl::FullyEncoded);
}

QString UserAgreement()
{
    return LegalPage(&Settings::UserAgreement, "/legalapp/WEBTERMS/US/en/PC");
}

QString PrivacyPolicy()
{
    return LegalPage(&Settings::Pncp, "/legalapp/WEBPRIVACY/US/en/PC");
}

} // namespace trelm::MakerPages
