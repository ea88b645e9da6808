// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "resources/artwork.h"

#include "layout/picturescale.h"

#include <QImage>
#include <QResource>

#include <cstring>

namespace {

// The pixels are used where the resource keeps them, uncompressed in the
// program's read-only data: nothing is decoded or copied. The resource
// compiler lays files one after another, each after its four-byte length, and
// every stored picture is a whole number of four-byte pixels long, so each
// one's pixels stay aligned as QImage needs them.
QImage storedPicture(const QString &name)
{
    const QResource resource(QStringLiteral(":/divisalix/%1.pixels").arg(name));
    Q_ASSERT(resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression);
    StoredPixelsHeader header;
    std::memcpy(&header, resource.data(), sizeof header);
    const uchar *pixels = resource.data() + sizeof header;
    Q_ASSERT(reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0);
    return QImage(pixels, header.width, header.height, header.bytesPerLine, QImage::Format(header.format));
}

} // namespace

QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 64})
        icon.addPixmap(QPixmap::fromImage(storedPicture(QStringLiteral("divisalix-%1").arg(size))));
    return icon;
}

QPixmap backgroundPicture(qreal devicePixelRatio)
{
    const int scale = layout::pictureScale(devicePixelRatio);
    QPixmap picture =
        QPixmap::fromImage(storedPicture(scale == 2 ? QStringLiteral("background@2x") : QStringLiteral("background")));
    picture.setDevicePixelRatio(scale);
    return picture;
}
