// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

// The application icon, with its 32 x 32 and 16 x 16 images.
QIcon applicationIcon();
