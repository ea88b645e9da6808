// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The windows' tables beside tests/keycases.tsv, read alike by the Qt
// windows' tests and the Windows program's driver: the display's length
// limit (displaylimit.tsv), the Tab key's order (taborder.tsv) and the
// converter's tooltips (tooltips.tsv). Texts are UTF-8; each front end turns
// them into its own strings.
#pragma once

#include "converter/keypad.h"
#include "tests/ruletable.h"
#include "tests/tsv.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tests {

// The folder of the tables, as the test program sees it (a Windows program
// under Wine sees it on drive Z:).
inline std::string tablePath(const char *name)
{
    return std::string(DIVISALIX_TEST_TABLES) + "/" + name;
}

// A text of the limit table: parts split by spaces, each "literal" or
// COUNT*C, COUNT a number, "limit" or "limit-N".
inline std::string limitText(const std::string &field)
{
    std::string text;
    for (const std::string &part : wordsOf(field)) {
        if (part.size() >= 2 && part.front() == '"' && part.back() == '"') {
            text += part.substr(1, part.size() - 2);
            continue;
        }
        const std::size_t star = part.rfind('*');
        if (star == std::string::npos || star + 2 != part.size())
            throw std::runtime_error("not a text of the limit table: " + part);
        const std::string count = part.substr(0, star);
        std::size_t times = 0;
        if (count == "limit")
            times = converter::MaxDisplayLength;
        else if (count.starts_with("limit-"))
            times = converter::MaxDisplayLength - std::stoul(count.substr(6));
        else
            times = std::stoul(count);
        text.append(times, part.back());
    }
    return text;
}

// Typing and pasting as a user does: what would make the display longer
// than its limit is refused whole, and said.
struct LimitCase {
    std::string rule;
    std::string start;
    std::string clipboard; // empty: none
    std::vector<std::string> steps;
    std::optional<std::string> after; // none: refused, the display keeps its text
};

inline std::vector<LimitCase> readLimitCases()
{
    std::vector<LimitCase> cases;
    for (const std::vector<std::string> &f : readRows(tablePath("displaylimit.tsv"), 5, 5))
        cases.push_back({f[0], limitText(f[1]), limitText(f[2]), wordsOf(f[3]),
                         f[4] == "refused" ? std::nullopt : std::optional(limitText(f[4]))});
    return cases;
}

// The controls the Tab key visits in `window` ("converter", "about"), by
// their names, from the window's first focus.
inline std::vector<std::string> tabOrder(const std::string &window)
{
    for (const std::vector<std::string> &f : readRows(tablePath("taborder.tsv"), 2, 2))
        if (f[0] == window)
            return wordsOf(f[1]);
    throw std::runtime_error("no tab order for " + window);
}

// Each converter key's tooltip, by the key's name; the keys not listed have
// none.
inline std::map<std::string, std::string> tooltips()
{
    std::map<std::string, std::string> tips;
    for (const std::vector<std::string> &f : readRows(tablePath("tooltips.tsv"), 2, 2))
        tips[f[0]] = f[1];
    return tips;
}

} // namespace tests
