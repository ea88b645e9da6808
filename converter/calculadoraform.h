// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The converter window as data: its caption and size, the display's place,
// and each key's name, caption, place and position in the tab order, with
// what a screen reader says of the keys whose caption says too little. Both
// front ends draw the window from this table; what the keys do lives in
// keypad.h.
#pragma once

#include "layout/taborder.h"
#include "layout/twips.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace converter {

// clang-format off
enum class Key {
    Cero, Uno, Dos, Tres, Cuatro, Cinco, Seis, Siete, Ocho, Nueve,
    Punto, Borrar, Apesetas, Aeuros, Acerca,
};
// clang-format on
inline constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Acerca) + 1;

inline constexpr std::string_view WindowCaption = "Divisalix";
inline constexpr int ClientWidth = 4965;
inline constexpr int ClientHeight = 3780;

struct TextBoxPlace {
    std::string_view name;
    layout::TwipsRect place;
    int tab;
    std::string_view accessibleName;
    std::string_view description;
};
inline constexpr TextBoxPlace DisplayPlace{
    "Display", {240, 240, 2055, 375}, 0, "Pantalla", "El importe que se convierte"};

struct KeyPlace {
    Key key;
    std::string_view name;
    std::string_view caption; // "&" marks the access key
    layout::TwipsRect place;
    int tab;
    // What a screen reader says, and a tooltip shows, beyond a caption that
    // says too little; empty for the digits and the About key.
    std::string_view description;
};

// The keys in the order they were laid out: the conversion keys between the
// display and the keypad, then the keypad's rows from the top, the tall C
// beside the upper three; the About key fills the bottom row.
// clang-format off
inline constexpr KeyPlace KeyPlaces[] = {
    {Key::Apesetas, "Apesetas", "Pts", {240, 1200, 735, 375}, 12, "Convierte de euros a pesetas"},
    {Key::Aeuros, "Aeuros", "Euro", {1080, 1200, 735, 375}, 13, "Convierte de pesetas a euros"},
    {Key::Siete, "Siete", "7", {240, 1800, 375, 375}, 10, {}},
    {Key::Ocho, "Ocho", "8", {840, 1800, 375, 375}, 9, {}},
    {Key::Nueve, "Nueve", "9", {1440, 1800, 375, 375}, 8, {}},
    {Key::Borrar, "Borrar", "C", {1920, 1800, 495, 1335}, 11, "Borra la pantalla"},
    {Key::Cuatro, "Cuatro", "4", {240, 2280, 375, 375}, 5, {}},
    {Key::Cinco, "Cinco", "5", {840, 2280, 375, 375}, 6, {}},
    {Key::Seis, "Seis", "6", {1440, 2280, 375, 375}, 7, {}},
    {Key::Uno, "Uno", "1", {240, 2760, 375, 375}, 2, {}},
    {Key::Dos, "Dos", "2", {840, 2760, 375, 375}, 3, {}},
    {Key::Tres, "Tres", "3", {1440, 2760, 375, 375}, 4, {}},
    {Key::Cero, "Cero", "0", {240, 3240, 375, 375}, 1, {}},
    {Key::Punto, "Punto", ".", {840, 3240, 375, 375}, 14, "Escribe la coma decimal"},
    {Key::Acerca, "Acerca", "&Acerca de", {1440, 3240, 975, 375}, 15, {}},
};
// clang-format on

static_assert(std::size(KeyPlaces) == KeyCount);
static_assert(layout::eachOnce<KeyCount>(KeyPlaces, &KeyPlace::key), "a key has two rows in KeyPlaces");

// A control of the window as the Tab key visits it: a key, or the display.
struct TabStop {
    const KeyPlace *key = nullptr; // null for the display
    int tab = 0;
};
inline constexpr auto TabOrder = layout::inTabOrder([] {
    std::array<TabStop, KeyCount + 1> all{{{nullptr, DisplayPlace.tab}}};
    for (std::size_t i = 0; i < KeyCount; ++i)
        all[i + 1] = {&KeyPlaces[i], KeyPlaces[i].tab};
    return all;
}());

} // namespace converter
