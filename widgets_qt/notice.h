// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Telling a screen reader of something that happened away from the focus,
// once, with what Qt 6.4 offers on Linux: it has no announcement, and it
// tells of a new accessible name or description without the new text, which
// Orca 43 then does not speak. Qt 6.8 tells the new text with it, and Orca 48
// speaks it.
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

// Whether the Qt the program runs on tells screen readers of a new
// accessible description with its words, so that they speak it where the
// focus is. Asked of the running Qt, not the one built against: the package
// built on Debian 12's Qt 6.4 runs on Debian 13's Qt 6.8.
bool descriptionChangesAreSpoken();

// While it lives, screen readers are not told that the caret of `edit` moved,
// and are told everything else as usual; one at a time. For an edit whose
// result is told otherwise: after a mouse click, Orca takes a caret move for
// a click in the text and reads the line at the caret.
class CaretMovesUntold
{
public:
    explicit CaretMovesUntold(QObject *edit);
    ~CaretMovesUntold();
    CaretMovesUntold(const CaretMovesUntold &) = delete;
    CaretMovesUntold &operator=(const CaretMovesUntold &) = delete;
};

} // namespace widgets_qt
