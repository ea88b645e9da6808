// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "about/acercade.h"
#include "converter/calculadora.h"
#include "widgets/classicfont.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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
        std::fputs("divisalix: no hay ninguna pantalla gráfica (ni DISPLAY ni WAYLAND_DISPLAY están "
                   "definidas); inícielo desde una sesión de escritorio o, sin ella, así: xvfb-run divisalix\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // Only the application name: a display name would be appended to every
    // window title, and the titles must read exactly as designed.
    QApplication::setApplicationName(QStringLiteral("Divisalix"));
    // Ties the windows to the desktop entry (and its icon) on Wayland too.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.divisalix.Divisalix"));

    // The program speaks Spanish whatever the system's language, and so do
    // the texts Qt supplies: the message boxes' "Aceptar", the display's
    // context menu. Without Qt's translations installed they stay English.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    // The program's own font is every text's default, as it was on the
    // systems the windows were designed for (message boxes and menus in
    // 8-point MS Sans Serif). Otherwise the display, whose text layout is
    // made before it takes its window's font, would load the desktop's font
    // as a second font file at start.
    QApplication::setFont(widgets::classicWindowFont());

    Calculadora calculadora;
    QObject::connect(&calculadora, &Calculadora::acercaPressed, &calculadora,
                     [&calculadora] { Acercade::open(&calculadora); });
    calculadora.show();
    return QApplication::exec();
}
