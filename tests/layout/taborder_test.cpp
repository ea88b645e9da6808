// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The tab order a table of places yields: every window makes or chains its
// controls in it, so a table that leaves a control out of the Tab key's
// round, or puts one in twice, must be refused, not half-used.
#include "layout/taborder.h"
#include "tests/ruletable.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

namespace {

struct Place {
    char name = '?';
    int tab = 0;
};

TEST(TabOrder, YieldsThePlacesByTabPosition)
{
    constexpr Place table[] = {{'a', 2}, {'b', 0}, {'c', 3}, {'d', 1}};
    constexpr auto ordered = layout::inTabOrder(table);
    std::string names;
    for (const Place &p : ordered)
        names += p.name;
    EXPECT_EQ(names, "bdac");
}

struct RefusedCase {
    const char *rule;
    std::array<Place, 3> table;
};
using tests::PrintTo;

const RefusedCase RefusedCases[] = {
    {"a gap leaves the last control out", {{{'a', 0}, {'b', 1}, {'c', 3}}}},
    {"a repeat puts one control in twice", {{{'a', 0}, {'b', 1}, {'c', 1}}}},
    {"a negative position is no position", {{{'a', -1}, {'b', 0}, {'c', 1}}}},
    {"positions start at zero", {{{'a', 1}, {'b', 2}, {'c', 3}}}},
};

class TabOrderRefuses : public testing::TestWithParam<RefusedCase>
{};

TEST_P(TabOrderRefuses, ATableThatIsNotWhole)
{
    EXPECT_THROW(layout::inTabOrder(GetParam().table), std::logic_error);
}

INSTANTIATE_TEST_SUITE_P(Rules, TabOrderRefuses, testing::ValuesIn(RefusedCases), tests::ruleName<RefusedCase>);

// A window's table names each of its controls in one row; both windows'
// tables are asserted so when the program is built. A row listed twice
// would leave another control out of the window, whatever the row count.
enum class Control { a, b, c };
struct Row {
    Control control;
    int tab = 0;
};

TEST(EachOnce, TakesATableThatNamesEveryControlOnce)
{
    constexpr Row table[] = {{Control::c, 0}, {Control::a, 1}, {Control::b, 2}};
    static_assert(layout::eachOnce<3>(table, &Row::control));
    EXPECT_TRUE(layout::eachOnce<3>(table, &Row::control));
}

TEST(EachOnce, RefusesAControlTwiceThatLeavesAnotherOut)
{
    // Three rows for three controls: only the names give it away.
    constexpr Row table[] = {{Control::a, 0}, {Control::b, 1}, {Control::a, 2}};
    static_assert(!layout::eachOnce<3>(table, &Row::control));
    EXPECT_FALSE(layout::eachOnce<3>(table, &Row::control));
}

TEST(EachOnce, RefusesATableShortOfARow)
{
    constexpr Row table[] = {{Control::a, 0}, {Control::b, 1}};
    EXPECT_FALSE(layout::eachOnce<3>(table, &Row::control));
}

TEST(EachOnce, RefusesAControlBeyondTheWindowsOwn)
{
    // c is no control of a window of two.
    constexpr Row table[] = {{Control::a, 0}, {Control::c, 1}};
    EXPECT_FALSE(layout::eachOnce<2>(table, &Row::control));
}

} // namespace
