// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The empty Qt window with one line of text: what showing any text adds to
// start-up (font configuration and the font database), for comparison.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Divisalix"));
    window.setWindowTitle(QStringLiteral("Text"));
    window.setFixedSize(331, 252);
    window.show();
    return QApplication::exec();
}
