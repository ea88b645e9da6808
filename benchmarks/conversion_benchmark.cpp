// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// A whole conversion (read the display text, convert, round, write the new
// text) over a mix of the texts a converter sees. A guard, not a race: a
// key press must stay far below anything a user could feel, so the goal is
// well under a microsecond per conversion.
#include "converter/conversion.h"

#include <benchmark/benchmark.h>

#include <string_view>

namespace {

// Keyed amounts, results written back, texts after C, grouped and exponent forms.
constexpr std::string_view Texts[] = {
    "1000",  "6,01",   " 5",      "2,5",          "166,386", "100",     "0,5",   "999,98",
    "25000", "150,25", "1.000",   "12.345.678,5", "83,19",   "1,5E+20", ",5",    "416",
    "60,1",  "3,14",   "5000000", "0,03",         "16638,6", "1",       "42,42", "7,5",
};

void WholeConversion(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const auto &text = Texts[i++ % std::size(Texts)];
        auto result = converter::convert(text, i % 2 ? converter::Direction::ToEuros : converter::Direction::ToPesetas);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(WholeConversion);

} // namespace

BENCHMARK_MAIN();
