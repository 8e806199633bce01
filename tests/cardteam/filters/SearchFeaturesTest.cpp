/*
 * Checks how PrepareSearchFeatures turns features into ordered sections: options split by
 * category, empty features dropped, and an ALL option added to a tab whose first section lacks
 * one. Option and Feature build the input, and Shown flattens the result to strings, so one
 * comparison covers order, titles, keys and options together.
 */
#include "cardteam/filters/SearchFeatures.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace trelm {
namespace {

// The tests mark an ALL option by passing kAllKey, whatever the case of its label.
std::shared_ptr<CategoryOption> Option(const QString& name, const QString& category = {}, int key = 0)
{
    return std::make_shared<CategoryOption>(
        CategoryOption{.CategoryName = category, .DisplayString = name, .Key = key});
}

SearchFeature Feature(int group, const QString& title, int searchKey,
                      std::vector<std::shared_ptr<CategoryOption>> options)
{
    return {.FilterGroup = group,
            .Options = std::move(options),
            .Search = CategoryOption{.DisplayString = title, .Key = searchKey}};
}

/// Each section as "group:title:key=option,option".
std::vector<std::string> Shown(const std::vector<SearchFeature>& features)
{
    std::vector<std::string> shown;
    for (const auto& feature : features) {
        QString line =
            QString("%1:%2:%3=").arg(feature.FilterGroup).arg(feature.Search->DisplayString).arg(feature.Search->Key);
        QStringList names;
        for (const auto& option : feature.Options)
            names << option->DisplayString;
        shown.push_back((line + names.join(",")).toStdString());
    }
    return shown;
}

TEST(SearchFeatures, CategoriesSplitIntoSectionsOrderedByTabAndEachTabOffersAll)
{
    const auto all = Option("All", {}, CategoryOption::kAllKey);
    const std::vector<SearchFeature> features = {
        Feature(0, "Type", 10, {all, Option("Player", "Cards"), Option("Coach", "Staff"), Option("Item", "Cards")}),
        Feature(1, "Team", 20, {Option("Harts"), Option("Gulls")}),
        Feature(2, "Empty", 30, {}),
        Feature(0, "Tier", 11, {Option("Gold"), Option("ALL", {}, CategoryOption::kAllKey)}),
        Feature(1, "Program", 21, {Option("Rookies")}),
    };
    // Type yields Cards and Staff, both with its key 10, and its own All goes into neither. Tier
    // precedes them although it comes later in the input. Team, first in tab 1, gains an All that
    // its input did not have; Program, second there, does not.
    EXPECT_EQ(Shown(PrepareSearchFeatures(features)), (std::vector<std::string>{
                                                          "0:Tier:11=Gold,ALL",
                                                          "0:Cards:10=Player,Item",
                                                          "0:Staff:10=Coach",
                                                          "1:Team:20=Harts,Gulls,All",
                                                          "1:Program:21=Rookies",
                                                      }))
        << "a tab's first section that already has ALL gets no second one; a feature without options is gone";
    // An All appended in place would make this 3, and one taken out of Type would leave 3 below
    // instead of 4.
    EXPECT_EQ(features[1].Options.size(), 2u) << "the static data's lists are untouched";
    EXPECT_EQ(features[0].Options.size(), 4u);
}

TEST(SearchFeatures, WithoutAnAllOptionNothingIsAdded)
{
    // No option here carries kAllKey, so Team gains nothing although it is its tab's first
    // section.
    const auto prepared =
        PrepareSearchFeatures({Feature(0, "Team", 20, {Option("Harts")}), Feature(0, "None", 21, {})});
    EXPECT_EQ(Shown(prepared), (std::vector<std::string>{"0:Team:20=Harts"}));
}

} // namespace
} // namespace trelm
