/*
 * Checks how FilterContainer turns the choices held in its recentFilter into the request bodies
 * for auctions, the binder and the card sets. Choices are entered with UpdateActiveFilter, one per
 * tab, and reach a body only when the matching Update method is called. The auction body sends the
 * options' own keys, while the binder and set bodies send ids looked up by display text in the
 * filter data passed in.
 */
#include "cardteam/filters/FilterContainer.h"

#include <gtest/gtest.h>

namespace trelm {
namespace {

CategoryOption Option(int key, const QString& text = {})
{
    return CategoryOption{.DisplayString = text, .Key = key};
}

std::vector<int> Ids(const std::vector<filterIds>& ids)
{
    std::vector<int> values;
    for (const auto& id : ids)
        values.push_back(id.id);
    return values;
}

TEST(FilterContainer, OnlyANameOrAChoiceOtherThanAllIsApplied)
{
    FilterContainer filters;
    EXPECT_FALSE(filters.IsFilterApplied());

    // The ALL choice is recorded for its tab but counts as no filter. It is left out of both
    // bodies, even where the filter data has an item named "ALL".
    filters.recentFilter().UpdateActiveFilter(1, 10, Option(CategoryOption::kAllKey, "ALL"));
    EXPECT_FALSE(filters.IsFilterApplied());
    filters.UpdateSearchAuctionsBody();
    EXPECT_TRUE(filters.searchAuctions_PostBody().filters.empty());
    EXPECT_TRUE(filters.UpdateBinderAuctionBody({{.Id = 5, .Name = "ALL"}}));
    EXPECT_TRUE(filters.getBinderPage_PostBody().filterNodeList.empty());

    // A single space is enough to count as a name, since the text is not trimmed.
    filters.recentFilter().itemName = " ";
    EXPECT_TRUE(filters.IsFilterApplied());
    filters.recentFilter().itemName.clear();
    filters.recentFilter().UpdateActiveFilter(1, 10, Option(3));
    EXPECT_TRUE(filters.IsFilterApplied());
}

TEST(FilterContainer, AuctionBodyHoldsOneChoiceATabInTheOrderTheTabsWereFirstUsed)
{
    FilterContainer filters;
    auto& recent = filters.recentFilter();
    recent.UpdateActiveFilter(2, 20, Option(7));
    recent.UpdateActiveFilter(1, 10, Option(3));
    recent.UpdateActiveFilter(2, 21, Option(8)); // replaces the first tab's choice, in its place
    recent.itemName = "Ambrose";

    // A stale entry that must be gone afterwards: the update rebuilds the list and does not add to
    // it.
    filters.searchAuctions_PostBody().filters.push_back({.Option = 99, .Key = 99});
    filters.UpdateSearchAuctionsBody();

    // Tab 2 was used first and keeps the first place although its choice changed last, so option 8
    // with key 21 comes before option 3 with key 10.
    const auto& body = filters.searchAuctions_PostBody();
    EXPECT_EQ(engine::json::Write(body), R"({"filters":[{"Option":8,"Key":21},{"Option":3,"Key":10}],)"
                                         R"("itemName":"Ambrose"})");
}

TEST(FilterContainer, BinderAndSetBodiesMatchOptionsByTextAndSendAnUnknownOneAsTheLargestId)
{
    // Two items share the name "Gold"; the first one, id 4, is the match.
    const std::vector<FilterItem> items{{.Id = 4, .Name = "Gold"}, {.Id = 9, .Name = "Gold"}, {.Id = 6, .Name = "QB"}};
    struct Case {
        std::vector<QString> texts;
        std::vector<int> ids;
        bool result;
    };
    // Matching is case-sensitive, so "gold" finds nothing. It is still sent, as kUnknownFilterId,
    // and the result turns false, while the "Gold" beside it resolves to 4 as usual.
    const Case cases[] = {
        {{"QB", "Gold"}, {6, 4}, true},
        {{"Gold", "gold"}, {4, FilterContainer::kUnknownFilterId}, false},
    };
    for (const auto& c : cases) {
        FilterContainer filters;
        // The option keys are 1 and 2, which are not among the expected ids, so a body built from
        // keys instead of texts would fail.
        for (int tab = 0; tab < static_cast<int>(c.texts.size()); ++tab)
            filters.recentFilter().UpdateActiveFilter(tab, 100 + tab, Option(tab + 1, c.texts[tab]));
        EXPECT_EQ(filters.UpdateBinderAuctionBody(items), c.result);
        EXPECT_EQ(Ids(filters.getBinderPage_PostBody().filterNodeList), c.ids);
        EXPECT_EQ(filters.UpdateSetsAuctionBody(items), c.result);
        EXPECT_EQ(Ids(filters.getCardSetsPage_PostBody().deckPageRequestData.filterNodeList), c.ids);
    }
}

TEST(FilterContainer, BodiesAreKeptAndWithoutFilterDataKeepTheirFilters)
{
    FilterContainer filters;
    filters.recentFilter().UpdateActiveFilter(0, 1, Option(2, "QB"));
    ASSERT_TRUE(filters.UpdateBinderAuctionBody({{.Id = 6, .Name = "QB"}}));
    filters.getBinderPage_PostBody().offset = 30;

    // With no filter data there is nothing to match against, so the update reports success and
    // leaves the list alone: id 6 stays even though the choice behind it was cleared. The offset
    // set by the caller survives as well.
    filters.recentFilter().ClearFilters();
    EXPECT_TRUE(filters.UpdateBinderAuctionBody({}));
    EXPECT_EQ(Ids(filters.getBinderPage_PostBody().filterNodeList), std::vector<int>{6});
    EXPECT_EQ(filters.getBinderPage_PostBody().offset, 30);
}

} // namespace
} // namespace trelm
