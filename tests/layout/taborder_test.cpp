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

} // namespace
