// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "platform/browser.h"

#include <QWidget>

#include <windows.h>
#include <shellapi.h>

namespace platform {

std::intptr_t openAddress(QWidget *window, const QString &address)
{
    const QByteArray file = address.toLocal8Bit();
    const HINSTANCE result = ShellExecuteA(reinterpret_cast<HWND>(window->winId()), nullptr, file.constData(), nullptr,
                                           "c:\\", SW_SHOWNORMAL);
    return reinterpret_cast<std::intptr_t>(result);
}

bool addressOpened(std::intptr_t result)
{
    // ShellExecute's own convention: 32 and below are its error codes.
    return result > 32;
}

} // namespace platform
