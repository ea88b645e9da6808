// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// What screen readers are told of the amount edit's results: each result with
// its unit, and the text an undo or a redo leaves, heard once wherever the
// focus is. How it is told depends on the Qt the program is built with; why,
// and what each reader makes of it, is in docs/accessibility.md.
#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

namespace widgets_qt {

class Notice;

// Lives as long as its edit, which owns it.
class ResultTeller : public QObject
{
public:
    explicit ResultTeller(QLineEdit *edit);

    // Writes `shown` into the edit as the user's own edit, so that Ctrl+Z
    // brings back what it replaced, and tells `words`, the result with its
    // unit. focusReturns: a key had the focus and gave it back to the edit,
    // which a screen reader then presents.
    void showResult(const QString &shown, const QString &words, bool focusReturns);

private:
    void edited(const QString &text);
    void describe(const QString &words, bool focusReturns);
    void undone(const QString &text);

    QLineEdit *m_edit;
    QString m_description; // the edit's own
    QString m_described;   // the result the description speaks of; null when none
    Notice *m_notice = nullptr;
};

} // namespace widgets_qt
