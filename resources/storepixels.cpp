// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Run by the build: turns a committed picture (JPEG or PNG) into its pixels,
// as artwork.cpp reads them back, so that the program shows its pictures
// without a decoder; with a size, only the top-left part of that size, where
// a window shows no more of it:
//   storepixels INPUT OUTPUT [WIDTHxHEIGHT]
#include "resources/artwork.h"

#include <QFile>
#include <QImage>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: storepixels INPUT OUTPUT [WIDTHxHEIGHT]\n");
        return 2;
    }
    QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "storepixels: cannot read %s\n", argv[1]);
        return 1;
    }
    if (argc == 4) {
        const QStringList size = QString::fromLatin1(argv[3]).split(u'x');
        image = image.copy(0, 0, size.value(0).toInt(), size.value(1).toInt());
    }
    // Opaque pictures as the screen stores them, so that drawing one is a copy.
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const StoredPixelsHeader header{image.width(), image.height(), int(image.bytesPerLine()), int(image.format())};
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)
        || out.write(reinterpret_cast<const char *>(&header), sizeof header) != qint64(sizeof header)
        || out.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()) != image.sizeInBytes()) {
        std::fprintf(stderr, "storepixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
