// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "artwork.h"

QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 64, 128})
        icon.addFile(QStringLiteral(":/divisalix/divisalix-%1.png").arg(size), QSize(size, size));
    return icon;
}

QIcon backgroundPicture()
{
    QIcon picture;
    picture.addFile(QStringLiteral(":/divisalix/background.jpg"), BackgroundSize);
    picture.addFile(QStringLiteral(":/divisalix/background@2x.jpg"), BackgroundSize * 2);
    return picture;
}
