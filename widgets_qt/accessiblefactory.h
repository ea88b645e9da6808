// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The accessible interfaces of the program's own that a widget asks for: Qt
// asks each installed factory, in turn, for an object's interface.
#pragma once

#include <QAccessible>

namespace widgets_qt {

// Installs `factory` the first time a widget that needs it calls this,
// before anything asks for that widget's interface, and never again, however
// many such widgets are made.
template <QAccessible::InterfaceFactory factory> void installAccessibleFactory()
{
    static const bool installed = (QAccessible::installFactory(factory), true);
    Q_UNUSED(installed);
}

} // namespace widgets_qt
