// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "artwork.h"

QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 64})
        icon.addFile(QStringLiteral(":/divisalix/divisalix-%1.png").arg(size), QSize(size, size));
    return icon;
}

QPixmap backgroundPicture(qreal devicePixelRatio)
{
    const bool dense = devicePixelRatio > 1.0;
    QPixmap picture(dense ? QStringLiteral(":/divisalix/background@2x.jpg")
                          : QStringLiteral(":/divisalix/background.jpg"));
    picture.setDevicePixelRatio(dense ? 2.0 : 1.0);
    return picture;
}
