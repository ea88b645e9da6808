// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// An empty Qt window of the converter's size: what any Qt program pays to
// get on screen, to compare Divisalix's start-up against.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.setFixedSize(331, 252);
    window.show();
    return QApplication::exec();
}
