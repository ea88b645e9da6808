// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The Windows program: opens the converter window and runs the message loop
// until the last window has closed.
#include "about/acercade_win32.h"
#include "converter/calculadora_win32.h"
#include "widgets_win32/testsupport.h"
#include "widgets_win32/window.h"

#include <windows.h>
#include <commctrl.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand)
{
    // Version 6 of the common controls, which the manifest asks for, draws
    // the controls in the system's current style.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    widgets_win32::countInputMarkersIfAsked();
    Calculadora calculadora([](HWND converter) { Acercade::open(converter); });
    calculadora.show(showCommand);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Each window has the keys of a dialog box, as it says
        // (widgets_win32/window.h).
        if (widgets_win32::Window::takenAsDialogKey(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return int(message.wParam);
}
