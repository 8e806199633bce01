#pragma once

#include "records/cardteam/SearchOptions.h"

#include <vector>

namespace trelm {

/// The sections of the filter sheet, made from the static data's search features: a feature whose options fall in
/// several categories becomes one section per category, the sections are ordered by tab (filter group), and the
/// first section of every tab offers "ALL". The static data's own lists are left as they are.
std::vector<SearchFeature> PrepareSearchFeatures(std::vector<SearchFeature> features);

} // namespace trelm
