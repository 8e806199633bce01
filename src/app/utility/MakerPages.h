#pragma once

#include <QString>

/// The addresses of the maker's pages that the app opens, all on the configured web site.
namespace trelm::MakerPages {

/// The news of the environment's game year.
QString News();
/// The help's top issues for the game year's product.
QString Help();
QString UserAgreement();
QString PrivacyPolicy();

} // namespace trelm::MakerPages
