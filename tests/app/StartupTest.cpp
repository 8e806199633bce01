/*
 * Checks, from a table of sizes, that a window too large for its room is scaled by the tighter
 * side and keeps its proportions.
 */
#include "app/Startup.h"

#include <gtest/gtest.h>

namespace {

TEST(FittedWindow, KeepsAWindowThatFitsAndShrinksOneThatDoesNotToItsOwnShape)
{
    // For 405 by 877 in a height of 738, 405 * 738 / 877 is 340.8, which becomes 340: the fraction
    // is dropped, so the window never outgrows the room.
    const struct {
        QSize wanted;
        QSize room;
        QSize expected;
    } cases[] = {
        {{405, 877}, {1280, 1000}, {405, 877}},
        {{1280, 1000}, {1280, 1000}, {1280, 1000}},
        {{768, 1024}, {1280, 1000}, {750, 1000}},
        {{405, 877}, {1366, 738}, {340, 738}},
        {{1280, 800}, {1024, 768}, {1024, 640}},
        {{3000, 3000}, {1280, 1000}, {1000, 1000}},
        // No screen to measure: the window is as asked.
        {{768, 1024}, {0, 0}, {768, 1024}},
    };
    for (const auto& [wanted, room, expected] : cases) {
        const QSize fitted = trelm::FittedWindow(wanted, room);
        EXPECT_EQ(fitted, expected) << wanted.width() << 'x' << wanted.height() << " in " << room.width() << 'x'
                                    << room.height() << ": " << fitted.width() << 'x' << fitted.height();
    }
}

} // namespace
