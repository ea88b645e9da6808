// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Looks at the next modal message box as a user would, then closes it with a
// key, so that code that waits on a real message box can be tested, and
// checks what any of the program's boxes shows; or stands in for the message
// box, so that code that shows one need not wait.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>

struct SeenMessageBox {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttons = 0;
    bool focused = false; // it became the active window
    QRect frame;          // where it stood on the screen, its frame included
};

// Call before the code that shows the box; read the result after it returns.
inline std::shared_ptr<SeenMessageBox> closeNextMessageBox(Qt::Key key)
{
    auto seen = std::make_shared<SeenMessageBox>();
    QTimer::singleShot(0, [seen, key] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen->shown = true;
        seen->focused = QTest::qWaitFor([box] { return box->isActiveWindow(); });
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        seen->buttons = box->buttons().size();
        seen->frame = box->frameGeometry();
        QTest::keyClick(box, key);
    });
    return seen;
}

// Checks `seen` for what each of the program's message boxes shows: the
// program's name for its title, `text`, and one button to close it. It
// stops at the first check that fails, as QVERIFY does, so the caller stops
// too when QTest::currentTestFailed().
inline void verifyMessageBox(const SeenMessageBox &seen, const QString &text)
{
    QVERIFY(seen.shown);
    QCOMPARE(seen.title, QStringLiteral("Divisalix"));
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.buttons, 1);
}

// A stand-in for the message box that keeps each message in `messages`.
inline auto keepMessagesIn(QStringList &messages)
{
    return [&messages](QWidget *, const QString &message) { messages << message; };
}
