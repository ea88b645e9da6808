// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The Tab key's round through a window: each table of places gives every
// control a tab position, and both front ends make or chain a window's
// controls in the order inTabOrder() yields. A table names each control
// once (eachOnce()), which both windows' tables are checked for when the
// program is built.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

namespace layout {

// `places` sorted by tab position. The positions must be 0, 1, 2 ... each
// once: a table with a gap or a repeat would leave a control out of the
// round, and in a constant expression it does not compile.
template <typename Place, std::size_t N> constexpr std::array<Place, N> inTabOrder(const std::array<Place, N> &places)
{
    std::array<bool, N> taken{};
    std::array<Place, N> ordered{};
    for (const Place &p : places) {
        if (p.tab < 0 || p.tab >= int(N) || taken[std::size_t(p.tab)])
            throw std::logic_error("tab positions must run from zero, each once");
        taken[std::size_t(p.tab)] = true;
        ordered[std::size_t(p.tab)] = p;
    }
    return ordered;
}

template <typename Place, std::size_t N> constexpr std::array<Place, N> inTabOrder(const Place (&places)[N])
{
    return inTabOrder(std::to_array(places));
}

// Whether each of a window's Count controls has one row of `rows`, which
// names its control by the member `control`, an enumeration whose values run
// from 0 to Count - 1. A table that lists one control twice leaves another
// out, however many rows it has.
template <std::size_t Count, typename Row, typename Control, std::size_t N>
constexpr bool eachOnce(const Row (&rows)[N], Control Row::*control)
{
    if (N != Count)
        return false;
    std::array<bool, Count> placed{};
    for (const Row &row : rows) {
        const auto index = static_cast<std::size_t>(row.*control);
        if (index >= Count || placed[index])
            return false;
        placed[index] = true;
    }
    return true;
}

} // namespace layout
