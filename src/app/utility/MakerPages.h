#pragma once

#include <QString>

/// The addresses of the maker's pages that the app opens: the news and the help from the configured web site, the
/// user agreement and the privacy policy as the environment names them.
namespace trelm::MakerPages {

/// The news of the environment's game year.
QString News();
/// The help's top issues for the game year's product.
QString Help();
QString UserAgreement();
QString PrivacyPolicy();

} // namespace trelm::MakerPages
