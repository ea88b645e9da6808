// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "appicon.h"

// Builds the icon from two PNG images in the Qt resources, each added with its size.
QIcon applicationIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/divisalix/divisalix-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/divisalix/divisalix-32.png"), QSize(32, 32));
    return icon;
}
