// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The program's message boxes: modal to `window`, with an OK button only and
// the product's name (resources/product.h) as title.
#pragma once

#include <windows.h>

#include <functional>
#include <string_view>

namespace widgets_win32 {

// A plain message (`text` in UTF-8).
void showMessage(HWND window, std::string_view text);

// Where a message box opens: its top-left corner on the screen, given the
// size of its frame. Empty: where the system puts it.
using MessagePlace = std::function<POINT(SIZE frame)>;

// The system's warning sound, which a refusal makes once.
void warningBeep();

// Why a key or an edit changed nothing: the message with the warning's
// sign, at `place` when given. The box makes no sound of its own, so that
// the caller's warningBeep() is the only one heard.
void showWarning(HWND window, std::string_view text, const MessagePlace &place = {});

} // namespace widgets_win32
