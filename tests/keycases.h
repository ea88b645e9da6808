// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The converter's key cases, one table for both front ends
// (tests/keycases.tsv): the Qt window's test and the Windows program's driver
// run the same rows, so the two programs cannot drift apart.
//
// A row is four fields split by tabs: the rule the row pins; the steps; the
// display's text afterwards, in double quotes; and the message the user is
// shown on the way, if any. A step is the name of a key to press ("Cero",
// "Aeuros"), text typed into the display after a '>' (">12"), or a keyboard
// key for the display in brackets ("[Home]"). Rows are read as tests/tsv.h
// says. A failing row is named by its rule (tests/ruletable.h).
#pragma once

#include "tests/ruletable.h"
#include "tests/tsv.h"

#include <stdexcept>
#include <string>
#include <vector>

struct KeyCase {
    std::string rule;
    std::vector<std::string> steps;
    std::string display;
    std::string message; // empty: none
};
using tests::PrintTo;

inline std::vector<KeyCase> readKeyCases(const std::string &file)
{
    std::vector<KeyCase> cases;
    for (const std::vector<std::string> &fields : tests::readRows(file, 3, 4)) {
        const std::string &display = fields[2];
        if (display.size() < 2 || display.front() != '"' || display.back() != '"')
            throw std::runtime_error("a display not in double quotes in " + file + ": " + display);
        cases.push_back({fields[0], tests::wordsOf(fields[1]), display.substr(1, display.size() - 2),
                         fields.size() == 4 ? fields[3] : ""});
    }
    return cases;
}
