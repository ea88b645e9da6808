// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The pictures compiled into the program, each with an image made for screens
// at a scale factor of 2, so that those get it rather than a blurred
// enlargement. They are compiled in as plain pixels, made from the committed
// JPEG and PNG files when building: reading a JPEG or PNG through Qt loads
// every image-format plugin it finds (gif, ico, jpeg and libjpeg) and costs
// more at start-up than the rest of the window's pictures together.
#pragma once

#include <QIcon>
#include <QPixmap>

// The application icon: 16 and 32 pixels in 16 colours, and 64 in full colour.
QIcon applicationIcon();

// The converter window's background photograph (439 x 304, background.jpg),
// as far as the window shows it, 331 x 252 from the top-left corner, for the
// given device pixel ratio: from the image twice that size above a ratio of 1.
QPixmap backgroundPicture(qreal devicePixelRatio);

// How a picture's pixels are stored (by storepixels.cpp): this header, then
// height lines of bytesPerLine bytes, as QImage lays them out in the given
// QImage::Format, in the byte order of the machine that builds the program.
struct StoredPixelsHeader {
    qint32 width;
    qint32 height;
    qint32 bytesPerLine;
    qint32 format;
};
