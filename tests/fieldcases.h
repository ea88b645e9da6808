// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// What the converter window keeps of its last conversion, its fields
// Cantidad (the amount read) and Resultado (the result before rounding),
// after the keys of each row: one table for both front ends' window tests.
// A step is the name of a key to press.
#pragma once

#include "tests/ruletable.h"

#include <string>
#include <vector>

struct FieldCase {
    std::string rule;
    std::vector<std::string> steps;
    std::string display;
    double cantidad;
    double resultado;
    bool refused = false; // the last key was refused, with its beep and message
};
using tests::PrintTo;

inline const std::vector<FieldCase> FieldCases = {
    {"nothing converted: both zero", {"Uno", "Cero"}, "10", 0.0, 0.0},
    {"1000 Euro keeps 1000 and its euros unrounded",
     {"Uno", "Cero", "Cero", "Cero", "Aeuros"},
     "6,01",
     1000.0,
     1000.0 / 166.386},
    {"1 Pts keeps 1 and its pesetas", {"Uno", "Apesetas"}, "166,39", 1.0, 166.386},
    {"a digit after a result keeps the fields", {"Uno", "Apesetas", "Cinco"}, "166,395", 1.0, 166.386},
    {"a refused conversion keeps the last fields",
     {"Uno", "Apesetas", "Punto", "Aeuros"},
     "166,39,",
     1.0,
     166.386,
     true},
    {"C after a conversion zeroes both", {"Uno", "Cero", "Cero", "Cero", "Aeuros", "Borrar"}, " ", 0.0, 0.0},
};
