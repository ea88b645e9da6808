// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The windows' tables beside tests/keycases.tsv, read alike by the Qt
// windows' tests and the Windows program's driver: the display's length
// limit (displaylimit.tsv), what Ctrl+Z takes back (undocases.tsv), the Tab
// key's order (taborder.tsv) and the converter's tooltips (tooltips.tsv).
// Texts are UTF-8; each front end turns them into its own strings.
#pragma once

#include "converter/keypad.h"
#include "tests/ruletable.h"
#include "tests/tsv.h"

#include <map>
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
    bool refused = false; // one edit refused, with one beep and one message
    std::string after;    // the display afterwards
};

// The last field: the display afterwards; "refused", the display keeps its
// text; or "refused, then" and the display after the steps that follow the
// refusal, which show where it left the caret and the selection.
inline std::vector<LimitCase> readLimitCases()
{
    static const std::string refusedThen = "refused, then ";
    std::vector<LimitCase> cases;
    for (const std::vector<std::string> &f : readRows(tablePath("displaylimit.tsv"), 5, 5)) {
        const bool refused = f[4] == "refused" || f[4].starts_with(refusedThen);
        const std::string after = f[4] == "refused" ? f[1] : refused ? f[4].substr(refusedThen.size()) : f[4];
        cases.push_back({f[0], limitText(f[1]), limitText(f[2]), wordsOf(f[3]), refused, limitText(after)});
    }
    return cases;
}

// What Ctrl+Z takes back after keys, which each front end does its own way:
// the display afterwards on Qt and on Windows (undocases.tsv).
struct UndoCase {
    std::string rule;
    std::vector<std::string> steps;
    std::string qt;
    std::string windows;
};

inline std::vector<UndoCase> readUndoCases()
{
    const auto quoted = [](const std::string &field) {
        if (field.size() < 2 || field.front() != '"' || field.back() != '"')
            throw std::runtime_error("a display not in double quotes in undocases.tsv: " + field);
        return field.substr(1, field.size() - 2);
    };
    std::vector<UndoCase> cases;
    for (const std::vector<std::string> &f : readRows(tablePath("undocases.tsv"), 4, 4))
        cases.push_back({f[0], wordsOf(f[1]), quoted(f[2]), quoted(f[3])});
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
