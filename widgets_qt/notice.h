// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Telling a screen reader of something that happened away from the focus,
// where the Qt the program is built with has no announcement to tell it
// with.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace widgets_qt {

// A notification, as AT-SPI has them: an object of its own that screen
// readers speak, whatever has the focus, when it starts showing. Its label
// holds the words, so that Orca speaks them, shows them on a braille display
// and keeps them among its notifications. It has no size: it is heard, not
// seen, and never takes the focus.
class Notice : public QWidget
{
    Q_OBJECT

public:
    explicit Notice(QWidget *window);

    // Shows the notice with `words`, even when it already showed them.
    void tell(const QString &words);
    // Hides the notice, which then speaks of nothing.
    void withdraw();

private:
    QLabel *m_label;
};

} // namespace widgets_qt
