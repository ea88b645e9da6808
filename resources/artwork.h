// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The pictures compiled into the program, each with an image made for screens
// at a scale factor of 2, so that those get it rather than a blurred
// enlargement.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

// The application icon: 16 and 32 pixels in 16 colours, and 64 in full colour.
QIcon applicationIcon();

// The converter window's background photograph, 439 x 304, decoded for the
// given device pixel ratio: from the image twice that size above a ratio of 1.
QPixmap backgroundPicture(qreal devicePixelRatio);
inline constexpr QSize BackgroundSize{439, 304};
