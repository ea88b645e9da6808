// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The tab-separated tables of cases beside this file, which the Qt windows'
// tests and the Windows program's driver both read. A row is a line of
// fields split by tabs; lines starting with '#' and empty lines are left
// out. \uXXXX stands for that character, so that the invisible ones and
// those that turn text around stay readable in the file. What each field
// means is the reader's own: see keycases.h and windowtables.h.
#pragma once

#include "registry/textencoding.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tests {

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

// Each row's fields, escapes read; a row whose count of fields is outside
// [fewest, most] is an error that names it.
inline std::vector<std::vector<std::string>> readRows(const std::string &file, std::size_t fewest, std::size_t most)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file);
    std::vector<std::vector<std::string>> rows;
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
        if (fields.size() < fewest || fields.size() > most)
            throw std::runtime_error("malformed row in " + file + ": " + line);
        rows.push_back(std::move(fields));
    }
    return rows;
}

// The words of a field split by spaces: a list of steps or of names.
inline std::vector<std::string> wordsOf(const std::string &field)
{
    std::vector<std::string> words;
    std::istringstream in(field);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

} // namespace tests
