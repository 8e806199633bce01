/*
 * Pins how FormatN0 writes a double as a whole amount: 2.5 becomes 2 but 3.5 becomes 4, and -0.4
 * becomes 0 without a minus sign.
 */
#include "engine/core/Numbers.h"

#include <gtest/gtest.h>

namespace {

TEST(Numbers, WholeAmountsHaveCommasBetweenThousandsAndRoundHalvesToEven)
{
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {2.5, "2"},
        {3.5, "4"},
        {-1234, "-1,234"},
        {-0.4, "0"},
        {1234567.5, "1,234,568"},
        {4294967295, "4,294,967,295"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(engine::FormatN0(value), text) << value;
}

} // namespace
