// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "about/acercade_qt.h"
#include "app/displaycheck.h"
#include "converter/calculadora_qt.h"
#include "platform/displayserver.h"
#include "resources/product.h"
#include "widgets_qt/classicfont_qt.h"
#include "widgets_qt/convert.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The command line Qt is given: the program's own, with the platform to use
// added where only one of two named displays answers. False, after saying
// so, when no display answers.
bool prepareDisplay(std::vector<char *> &arguments)
{
    const app::DisplayNames names = app::DisplayNames::fromEnvironment(int(arguments.size()), arguments.data());
    static char platformOption[] = "-platform";
    static char xcb[] = "xcb";
    static char wayland[] = "wayland";
    switch (app::chooseDisplay(names, {platform::xServerAnswers, platform::socketAnswers})) {
    case app::DisplayChoice::QtChooses:
        return true;
    case app::DisplayChoice::X11:
        arguments.insert(arguments.end(), {platformOption, xcb});
        return true;
    case app::DisplayChoice::Wayland:
        arguments.insert(arguments.end(), {platformOption, wayland});
        return true;
    case app::DisplayChoice::None:
        std::fprintf(stderr, "%s\n", app::noDisplayMessage(names).c_str());
        return false;
    }
    std::abort(); // every choice has its case above, which the build checks
}

} // namespace

int main(int argc, char *argv[])
{
    std::vector<char *> arguments(argv, argv + argc);
    if (!prepareDisplay(arguments))
        return 1;
    int qtArgc = int(arguments.size());
    arguments.push_back(nullptr);
    QApplication app(qtArgc, arguments.data());
    // Only the application name: a display name would be appended to every
    // window title, and the titles must read exactly as designed.
    QApplication::setApplicationName(widgets_qt::fromUtf8(resources::ProductName));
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
    QApplication::setFont(widgets_qt::classicWindowFont());

    Calculadora calculadora;
    QObject::connect(&calculadora, &Calculadora::acercaPressed, &calculadora,
                     [&calculadora] { Acercade::open(&calculadora); });
    calculadora.show();
    return QApplication::exec();
}
