// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "platform/browser_qt.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

bool openAddress(QWidget *, const QString &address)
{
    return QDesktopServices::openUrl(QUrl(address));
}

} // namespace platform
