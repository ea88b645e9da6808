// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The lines of a registry export and its key headers, read in one pass.
#include "registry/registryexport.h"

#include "registry/registryexport_internal.h"
#include "registry/registryvalue.h"

#include <algorithm>

namespace registry {
namespace {

// The file's lines as UTF-8, one at a time: views into the file's own bytes,
// or for UTF-16 one line decoded at a time.
class PhysicalLines
{
public:
    explicit PhysicalLines(std::string_view contents)
        : m_rest(contents)
    {
        if (m_rest.starts_with("\xFF\xFE")) {
            m_utf16 = true;
            m_rest.remove_prefix(2);
        } else if (m_rest.starts_with("\xEF\xBB\xBF")) {
            m_rest.remove_prefix(3);
        }
    }

    // The next line without its line feed; valid until the next call.
    bool next(std::string_view &line)
    {
        if (m_rest.empty())
            return false;
        if (!m_utf16) {
            const auto end = m_rest.find('\n');
            line = m_rest.substr(0, end);
            m_rest.remove_prefix(end == std::string_view::npos ? m_rest.size() : end + 1);
            return true;
        }
        // A line feed is the unit 0A 00 at an even offset.
        std::size_t end = m_rest.find('\n');
        while (end != std::string_view::npos && (end % 2 != 0 || end + 1 >= m_rest.size() || m_rest[end + 1] != '\0'))
            end = m_rest.find('\n', end + 1);
        end = std::min(end, m_rest.size());
        m_decoded.clear();
        appendUtf16AsUtf8(m_decoded, m_rest.substr(0, end));
        m_rest.remove_prefix(std::min(end + 2, m_rest.size()));
        line = m_decoded;
        return true;
    }

private:
    std::string_view m_rest;
    bool m_utf16 = false;
    std::string m_decoded;
};

// Lines with their backslash continuations joined, trimmed. A line still
// continued where the file ends was cut off, and ends the reading.
class LogicalLines
{
public:
    explicit LogicalLines(std::string_view contents)
        : m_physical(contents)
    {}

    // With `needed` false, a continued line is passed over and comes back
    // empty: a long binary value of a key nobody asked for costs no memory.
    std::optional<std::string_view> next(bool needed)
    {
        std::string_view line;
        if (!m_physical.next(line))
            return std::nullopt;
        line = trimBlanks(line);
        // A key or a comment is never continued, even when it ends in "\".
        if (line.starts_with('[') || line.starts_with(';') || !line.ends_with('\\'))
            return line;
        m_joined.clear();
        while (line.ends_with('\\')) {
            if (needed)
                m_joined.append(line.substr(0, line.size() - 1));
            if (!m_physical.next(line))
                return std::nullopt;
            line = trimBlanks(line);
        }
        if (!needed)
            return std::string_view();
        m_joined.append(line);
        return std::string_view(m_joined);
    }

private:
    PhysicalLines m_physical;
    std::string m_joined;
};

// Whether `name` is a key below `parent`: "a\b\c" is below "a" and "a\b".
bool isBelow(std::string_view name, std::string_view parent)
{
    return !parent.empty() && name.size() > parent.size() && name[parent.size()] == '\\'
        && equalIgnoringCase(name.substr(0, parent.size()), parent);
}

constexpr std::string_view LocalMachine = "HKEY_LOCAL_MACHINE";

} // namespace

std::string lowerAscii(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        c = lowerAsciiChar(c);
    return out;
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lowerAsciiChar(x) == lowerAsciiChar(y); });
}

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<std::string_view> parseKeyHeader(std::string_view line)
{
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return std::nullopt;
    const std::string_view path = line.substr(1, line.size() - 2);
    const auto slash = path.find('\\');
    if (!equalIgnoringCase(path.substr(0, slash), LocalMachine))
        return std::nullopt;
    return slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
}

std::optional<RegistryValues> readExportedKey(std::string_view contents, std::string_view keyName)
{
    // The root always exists, whatever the file holds.
    bool found = keyName.empty();
    LogicalLines lines(contents);
    auto line = lines.next(true);
    while (line && line->empty())
        line = lines.next(true);
    const bool unicodeFile = line == "Windows Registry Editor Version 5.00";
    if (!unicodeFile && line != "REGEDIT4")
        return found ? std::optional(RegistryValues()) : std::nullopt;

    RegistryValues values;
    bool inKey = false;
    while ((line = lines.next(inKey))) {
        if (line->starts_with('[')) {
            const auto name = parseKeyHeader(*line);
            inKey = name && equalIgnoringCase(*name, keyName);
            found = found || inKey || (name && isBelow(*name, keyName));
        } else if (inKey) {
            if (auto value = parseValueLine(*line, unicodeFile))
                values.insert_or_assign(std::move(value->first), std::move(value->second));
        }
    }
    if (!found)
        return std::nullopt;
    return values;
}

} // namespace registry
