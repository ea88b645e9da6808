// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "acercade.h"
#include "calculadora.h"

#include <QApplication>

#include <cstdio>

namespace {

// Without a display Qt would abort with a long message about platform
// plugins; a person deserves one sentence that says what to do.
bool displayMissing()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return false;
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    if (displayMissing()) {
        std::fputs("divisalix: no graphical display is available (DISPLAY is not set); "
                   "start it from a desktop session, or without one as: xvfb-run divisalix\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // Only the application name: a display name would be appended to every
    // window title, and the titles must read exactly as designed.
    QApplication::setApplicationName(QStringLiteral("Divisalix"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION_STRING));
    // Ties the windows to the desktop entry (and its icon) on Wayland too.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.divisalix.Divisalix"));

    Calculadora calculadora;
    QObject::connect(&calculadora, &Calculadora::acercaPressed, &calculadora,
                     [&calculadora] { Acercade::open(&calculadora); });
    calculadora.show();
    return QApplication::exec();
}
