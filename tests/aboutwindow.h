// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The About window as the window tests reach it: how many there are, which
// one is open, and the converter's About key wired to it as the program's
// entry wires it.
#pragma once

#include "about/acercade_qt.h"
#include "converter/calculadora_qt.h"

#include <QApplication>

// The About windows that exist, once those already closed are deleted.
inline int aboutWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int count = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        count += qobject_cast<Acercade *>(w) != nullptr;
    return count;
}

// The open About window, if there is one, once those already closed are
// deleted.
inline Acercade *aboutWindow()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *about = qobject_cast<Acercade *>(w))
            return about;
    return nullptr;
}

// The About key opens the About window beside the converter, with `services`.
inline void wireAboutKey(Calculadora &converter, const Acercade::Services &services = Acercade::systemServices())
{
    QObject::connect(&converter, &Calculadora::acercaPressed, &converter,
                     [&converter, services] { Acercade::open(&converter, services); });
}
