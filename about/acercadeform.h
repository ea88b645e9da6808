// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The About window as data: its size, each control's name, kind, caption,
// place and position in the tab order, the line under the texts, the two
// yellow titles' fonts, and the texts set when the window loads. Both front
// ends draw the window from it; what its buttons do lives in sysinfo.h and
// the platform layer.
#pragma once

#include "layout/rgb.h"
#include "layout/taborder.h"
#include "layout/twips.h"

#include <cstddef>
#include <string_view>

namespace about {

// The controls, in the order they were laid out.
enum class Control { picIcon, lblTitle, lblVersion, lblDescription, Command1, cmdOK, cmdSysInfo };
inline constexpr std::size_t ControlCount = static_cast<std::size_t>(Control::cmdSysInfo) + 1;

enum class ControlKind { Picture, Label, Button };

inline constexpr int ClientWidth = 5970;
inline constexpr int ClientHeight = 2775;

inline constexpr std::string_view HomePage = "https://divisalix.org";
// Said when the home page cannot be opened (no browser, or the desktop
// cannot start one), with the address, so that the user can copy it.
inline constexpr std::string_view NoBrowserMessage =
    "No se pudo abrir la página de inicio en el navegador. Su dirección es: https://divisalix.org";
static_assert(NoBrowserMessage.ends_with(HomePage));

struct ControlPlace {
    Control control;
    std::string_view name;
    ControlKind kind;
    // The laid-out caption ("&" marks the access key). Empty for the two
    // titles, whose texts come when the window loads; for the picture, what
    // a screen reader calls it.
    std::string_view caption;
    layout::TwipsRect place;
    int tab;
    // What a screen reader says beyond a caption that says too little.
    std::string_view description;
};

// Labels take no focus: their tab positions only keep the others in order.
// clang-format off
inline constexpr ControlPlace ControlPlaces[] = {
    {Control::picIcon, "picIcon", ControlKind::Picture, "Icono de Divisalix", {240, 240, 540, 540}, 1, {}},
    {Control::lblTitle, "lblTitle", ControlKind::Label, {}, {1080, 240, 3885, 480}, 4, {}},
    {Control::lblVersion, "lblVersion", ControlKind::Label, {}, {1050, 780, 3885, 345}, 5, {}},
    {Control::lblDescription, "lblDescription", ControlKind::Label, "Hecho por el equipo de Divisalix",
     {1200, 1125, 3885, 330}, 3, {}},
    {Control::Command1, "Command1", ControlKind::Button, HomePage, {1680, 1440, 3015, 375}, 6,
     "Abre la página de inicio en el navegador"},
    {Control::cmdOK, "cmdOK", ControlKind::Button, "Aceptar", {840, 2160, 1500, 345}, 0, {}},
    {Control::cmdSysInfo, "cmdSysInfo", ControlKind::Button, "&Info. del sistema...", {3720, 2160, 1485, 345}, 2,
     "Inicia el programa de información del sistema"},
};
// clang-format on
static_assert(std::size(ControlPlaces) == ControlCount);
static_assert(layout::eachOnce<ControlCount>(ControlPlaces, &ControlPlace::control),
              "a control has two rows in ControlPlaces");
// The controls as the Tab key visits them.
inline constexpr auto TabOrder = layout::inTabOrder(ControlPlaces);

// The grey line between the texts and the buttons, one pixel at 96 DPI.
struct Line {
    int left, right, top;
    layout::Rgb colour;
};
inline constexpr Line Line1{240, 5804, 2040, {128, 128, 128}};

// The two titles are yellow, in the classic sans-serif face at their own
// sizes; the credit line keeps the window's font and its text colour, black
// in the default schemes (scheme.h: the colours in other schemes).
inline constexpr int TitlePointSize = 24;
inline constexpr int VersionPointSize = 12;
inline constexpr layout::Rgb TitleColour{255, 255, 0};

// Set when the window loads, whatever the laid-out captions were. The
// window's title says "Divisalia", the About window's own spelling of the
// product's name, as its two titles do.
inline constexpr std::string_view LoadedCaption = "Acerca de Divisalia";
inline constexpr std::string_view LoadedVersion = "Versión Beta";
inline constexpr std::string_view LoadedTitle = "Divisalia";

// What a screen reader calls the window, and says as it opens, before the
// credit line: its title, then the two titles, which a screen reader may
// pass over as too short to be the window's text. They go in the name, not
// the description, which some readers say in place of the window's texts
// (docs/accessibility.md).
inline constexpr std::string_view WindowAccessibleName = "Acerca de Divisalia: Divisalia, Versión Beta";
static_assert(WindowAccessibleName.starts_with(LoadedCaption) && WindowAccessibleName.ends_with(LoadedVersion));

} // namespace about
