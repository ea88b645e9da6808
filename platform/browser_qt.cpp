// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "platform/browser.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

std::intptr_t openAddress(QWidget *, const QString &address)
{
    return QDesktopServices::openUrl(QUrl(address)) ? 1 : 0;
}

bool addressOpened(std::intptr_t result)
{
    return result != 0;
}

} // namespace platform
