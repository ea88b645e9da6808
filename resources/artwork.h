// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The pictures compiled into the program. Each comes as an icon holding every
// image made of it, so that a screen at a scale factor of 2 gets the image
// drawn for it rather than a blurred enlargement.
#pragma once

#include <QIcon>
#include <QSize>

// The application icon: 16 and 32 pixels in 16 colours, 64 and 128 in full colour.
QIcon applicationIcon();

// The converter window's background photograph, 439 x 304 and twice that.
QIcon backgroundPicture();
inline constexpr QSize BackgroundSize{439, 304};
