// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The empty Qt window with one line of text in the converter's font: what
// showing any text adds to start-up (font configuration, the font database,
// one font file), for comparison.
#include <QApplication>
#include <QLabel>

#include "widgets_qt/classicfont_qt.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Divisalix"));
    window.setWindowTitle(QStringLiteral("Text"));
    window.setFont(widgets_qt::classicWindowFont());
    window.setFixedSize(331, 252);
    window.show();
    return QApplication::exec();
}
