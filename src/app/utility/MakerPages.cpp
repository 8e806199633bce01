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

// The configured web site is the host of the maker's legal pages too; the environment's own addresses of them are
// read but not used.
QString UserAgreement()
{
    return RunConfig::Website() + "legalapp/WEBTERMS/US/en/PC";
}

QString PrivacyPolicy()
{
    return RunConfig::Website() + "legalapp/WEBPRIVACY/US/en/PC";
}

} // namespace trelm::MakerPages
