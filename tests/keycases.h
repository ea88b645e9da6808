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
// key for the display in brackets ("[Home]"). Lines starting with '#' and
// empty lines are left out. \uXXXX stands for that character, so that the
// invisible ones and those that turn text around stay readable here.
#pragma once

#include "registry/textencoding.h"

#include <fstream>
#include <sstream>
#include <ostream>
#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

struct KeyCase {
    std::string rule;
    std::vector<std::string> steps;
    std::string display;
    std::string message; // empty: none
};

// A row is named by its rule in a failing test's output.
inline void PrintTo(const KeyCase &c, std::ostream *os)
{
    *os << '"' << c.rule << '"';
}

// The text with each \uXXXX replaced by that character, in UTF-8.
inline std::string withEscapesRead(const std::string &text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\\u") != 0 || i + 6 > text.size()) {
            result += text[i];
            continue;
        }
        registry::appendUtf8(result, char32_t(std::stoul(text.substr(i + 2, 4), nullptr, 16)));
        i += 5;
    }
    return result;
}

inline std::vector<KeyCase> readKeyCases(const std::string &file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file);
    std::vector<KeyCase> cases;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        std::vector<std::string> fields;
        std::istringstream row(line);
        for (std::string field; std::getline(row, field, '\t');)
            fields.push_back(withEscapesRead(field));
        const std::string &display = fields.size() >= 3 ? fields[2] : std::string();
        if (fields.size() < 3 || fields.size() > 4 || display.size() < 2 || display.front() != '"'
            || display.back() != '"')
            throw std::runtime_error("malformed row in " + file + ": " + line);
        KeyCase c{fields[0], {}, display.substr(1, display.size() - 2), fields.size() == 4 ? fields[3] : ""};
        std::istringstream steps(fields[1]);
        for (std::string step; steps >> step;)
            c.steps.push_back(step);
        cases.push_back(std::move(c));
    }
    return cases;
}
