// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_qt/resultteller_qt.h"

#include "widgets_qt/lineedit.h"
#include "widgets_qt/notice.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QVersionNumber>

#include <functional>
#include <utility>

namespace widgets_qt {
namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
constexpr bool Announces = true;

void announce(QLineEdit *edit, const QString &words)
{
    // Polite: the reader finishes what it is saying, such as the display
    // that the focus came back to, before it says the result.
    QAccessibleAnnouncementEvent announcement(edit, words);
    QAccessible::updateAccessibility(&announcement);
}
#else
constexpr bool Announces = false;

void announce(QLineEdit *, const QString &)
{}
#endif

// Whether the Qt the program runs on tells screen readers of a new
// description with its words, which they then speak where the focus is.
// Asked of the running Qt: a program built with Qt 6.4 may run on 6.8.
bool descriptionChangesAreSpoken()
{
    return QLibraryInfo::version() >= QVersionNumber(6, 8);
}

// While it lives, screen readers are not told that the caret of `edit`
// moved, and are told everything else as usual. After a mouse click, Orca
// takes a caret move for a click in the text and reads the line at the
// caret: the bare number, beside the result told with its unit.
class CaretMovesUntold
{
public:
    explicit CaretMovesUntold(QObject *edit)
    {
        s_edit = edit;
        s_before = QAccessible::installUpdateHandler(leaveOut);
    }
    ~CaretMovesUntold()
    {
        QAccessible::installUpdateHandler(s_before);
        s_edit = nullptr;
    }
    CaretMovesUntold(const CaretMovesUntold &) = delete;
    CaretMovesUntold &operator=(const CaretMovesUntold &) = delete;

private:
    static void leaveOut(QAccessibleEvent *event)
    {
        if (event->type() == QAccessible::TextCaretMoved && event->object() == s_edit)
            return;
        // Anything else goes where it would have gone without this handler.
        const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(s_before);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(self);
    }

    static inline QObject *s_edit = nullptr;
    static inline QAccessible::UpdateHandler s_before = nullptr;
};

// The edit's own undo and redo for their keys, told: Qt's line edit changes
// its text then without a word to screen readers, and Orca says nothing of
// it, or "undo" at most.
class UndoKeys : public QObject
{
public:
    UndoKeys(QLineEdit *edit, std::function<void(const QString &text)> undone)
        : QObject(edit)
        , m_undone(std::move(undone))
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool undo = key->matches(QKeySequence::Undo);
        if (!undo && !key->matches(QKeySequence::Redo))
            return false;
        auto *edit = static_cast<QLineEdit *>(watched);
        if (edit->isReadOnly())
            return true;
        const QString before = edit->text();
        if (undo)
            edit->undo();
        else
            edit->redo();
        if (edit->text() != before) {
            QAccessibleTextUpdateEvent told(edit, 0, before, edit->text());
            QAccessible::updateAccessibility(&told);
            m_undone(edit->text());
        }
        return true;
    }

private:
    std::function<void(const QString &text)> m_undone;
};

} // namespace

ResultTeller::ResultTeller(QLineEdit *edit)
    : QObject(edit)
    , m_edit(edit)
    , m_description(edit->accessibleDescription())
{
    if (!Announces)
        m_notice = new Notice(edit->window());
    edit->installEventFilter(new UndoKeys(edit, [this](const QString &text) { undone(text); }));
    connect(edit, &QLineEdit::textChanged, this, &ResultTeller::edited);
}

void ResultTeller::showResult(const QString &shown, const QString &words, bool focusReturns)
{
    m_described = QString(); // the description changes once, to the new result
    {
        const CaretMovesUntold untold(m_edit);
        writeAsEdit(m_edit, shown);
    }
    if (Announces)
        announce(m_edit, words);
    else
        describe(words, focusReturns);
}

void ResultTeller::describe(const QString &words, bool focusReturns)
{
    // Without announcements the description carries the result, read
    // whenever a screen reader presents the edit, as it does when the focus
    // comes back to it from a key.
    m_described = m_edit->text();
    // The same result again is told again, once: some Qt versions tell
    // nothing of a description set to what it was, and others tell it.
    if (m_edit->accessibleDescription() == words) {
        QAccessibleEvent changed(m_edit, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    } else {
        m_edit->setAccessibleDescription(words);
    }
    // Where the focus stays, a description change that comes without its
    // words is not spoken: the notice says the result then, and only then.
    if (focusReturns || descriptionChangesAreSpoken())
        m_notice->withdraw();
    else
        m_notice->tell(words);
}

void ResultTeller::edited(const QString &text)
{
    // Once the result is edited, nothing speaks of it any more.
    if (!m_described.isNull() && text != m_described) {
        m_described = QString();
        m_edit->setAccessibleDescription(m_description);
        m_notice->withdraw();
    }
}

void ResultTeller::undone(const QString &text)
{
    // Said as a result is: a conversion undone gives the amount back, which
    // the user wants to hear.
    if (Announces)
        announce(m_edit, text);
    else
        m_notice->tell(text);
}

} // namespace widgets_qt
