// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// A key and a value looked up in a registry export: the file's header, its
// key headers, and its value lines, read in one pass.
#include "registry/registryexport.h"

#include "registry/exportlines.h"
#include "text/characters.h"
#include "registry/registryvalue.h"

#include <algorithm>

namespace registry {
namespace {

constexpr std::string_view LocalMachine = "HKEY_LOCAL_MACHINE";

// Whether `name` is a key below `parent`: "a\b\c" is below "a" and "a\b".
bool isBelow(std::string_view name, std::string_view parent)
{
    return !parent.empty() && name.size() > parent.size() && name[parent.size()] == '\\'
        && text::equalIgnoringCase(name.substr(0, parent.size()), parent);
}

// A line "[HKEY_LOCAL_MACHINE\path]" or "[-HKEY_LOCAL_MACHINE\path]".
struct KeyHeader {
    std::string_view path; // "" for the root itself
    bool deletion = false; // "[-...]": the key and every key below it go
};

// The header on `line`; nothing for a key of another root or a line that is
// not a key.
std::optional<KeyHeader> parseKeyHeader(std::string_view line)
{
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return std::nullopt;
    std::string_view path = line.substr(1, line.size() - 2);
    const bool deletion = path.starts_with('-');
    if (deletion)
        path.remove_prefix(1);
    const auto slash = path.find('\\');
    if (!text::equalIgnoringCase(path.substr(0, slash), LocalMachine))
        return std::nullopt;
    return KeyHeader{slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1), deletion};
}

// The text of a key line, or of the file's first line: the bytes themselves
// in UTF-8, or the first `cap` bytes decoded from UTF-16 and then the line's
// last character, which is all a header's test needs of a longer line.
std::string_view lineText(ExportFile &file, const PhysicalLine &line, std::size_t cap, std::string &buffer)
{
    if (!file.utf16())
        return line.bytes;
    buffer.clear();
    LineChars chars(file, line);
    for (int c; buffer.size() < cap && (c = chars.get()) != LineChars::End;)
        buffer += static_cast<char>(c);
    if (chars.peek() != LineChars::End)
        buffer += file.last(line.bytes);
    chars.skipRest();
    return buffer;
}

// Reads the first line that is not blank; true when it is the header of an
// export, with `unicode` telling which.
bool readVersion(ExportFile &file, bool &unicode)
{
    constexpr std::string_view Version5 = "Windows Registry Editor Version 5.00";
    PhysicalLine line;
    while (file.nextNotBlank(line)) {
        LineChars chars(file, line);
        std::string text;
        for (int c; text.size() <= Version5.size() && (c = chars.get()) != LineChars::End;)
            text += static_cast<char>(c);
        chars.skipRest();
        if (text.empty())
            continue;
        unicode = text == Version5;
        return unicode || text == "REGEDIT4";
    }
    return false;
}

// One pass over the export for the key `key` and, when `valueName` is given,
// that value of it.
struct Lookup {
    bool keyExists = false;
    std::optional<RegistryValue> value;
};

Lookup lookUp(std::string_view contents, std::string_view key, const std::string_view *valueName, std::size_t keep)
{
    // The root always exists, whatever the file holds.
    Lookup found{key.empty(), std::nullopt};
    ExportFile file(contents);
    bool unicode = false;
    if (!readVersion(file, unicode))
        return found;

    // A header longer than this cannot name the key or a key above it; what
    // it begins with still tells whether it names a key below.
    const std::size_t headerCap = key.size() + LocalMachine.size() + 8;
    std::string buffer;
    bool inKey = false;
    PhysicalLine line;
    while (file.nextNotBlank(line)) {
        if (line.bytes.empty())
            continue;
        const char first = file.first(line.bytes);
        if (first == '[') {
            const auto header = parseKeyHeader(lineText(file, line, headerCap, buffer));
            if (header && header->deletion) {
                // A deleted key takes its values and the keys below it
                // along; the root itself cannot be deleted.
                inKey = false;
                if (!header->path.empty()
                    && (text::equalIgnoringCase(header->path, key) || isBelow(key, header->path))) {
                    found.keyExists = key.empty();
                    found.value.reset();
                }
            } else {
                inKey = header && text::equalIgnoringCase(header->path, key);
                found.keyExists = found.keyExists || inKey || (header && isBelow(header->path, key));
            }
            continue;
        }
        if (first == ';' || ((!inKey || !valueName) && file.last(line.bytes) != '\\'))
            continue;
        LineChars chars(file, line);
        if (inKey && valueName) {
            if (auto read = readValueLine(chars, *valueName, unicode, keep)) {
                if (read->deletion)
                    found.value.reset();
                else
                    found.value = std::move(read->value);
            }
        }
        chars.skipRest();
    }
    return found;
}

} // namespace

bool hasExportedKey(std::string_view contents, std::string_view keyName)
{
    return lookUp(contents, keyName, nullptr, 0).keyExists;
}

std::optional<RegistryValue> readExportedValue(std::string_view contents, std::string_view keyName,
                                               std::string_view valueName, std::size_t keep)
{
    return lookUp(contents, keyName, &valueName, keep).value;
}

} // namespace registry
