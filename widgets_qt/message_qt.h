// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The Qt windows' message boxes: the plain one and the refusal's warning,
// placed where the caller asks.
#pragma once

#include <QPoint>
#include <QSize>

#include <functional>

class QString;
class QWidget;

namespace widgets_qt {

// The program's message box: modal over `window`, titled with the product's name, with an
// OK button only. Returns when the user has closed it.
void showMessage(QWidget *window, const QString &message);

// Where a message box's frame goes, its top-left corner, given the size of
// the box without its frame; the window system chooses when none is given.
// The box is not yet framed when it is placed: its owner's frame stands in
// for its own (screen.h).
using MessagePlace = std::function<QPoint(QSize client)>;

// The same with the warning icon, for a request that was refused (a
// conversion that changed nothing), at `place` if given. The beep that goes
// with a refusal is the window's to give (beep()), so that tests can hear it.
void showWarning(QWidget *window, const QString &message, const MessagePlace &place = {});

// The system's beep.
void beep();

} // namespace widgets_qt
