// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_qt/accessibleedit.h"

#include "widgets_qt/accessiblefactory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

namespace widgets_qt {
namespace {

// Gives a marked QLineEdit an accessible interface that reports its text as a single run of
// attributes. offerTextWhole() installs the factory and sets a property on the edit; when Qt later
// asks for the edit's interface, wholeTextAccessible() finds that property and creates a
// WholeTextEdit. That object holds no text, caret or selection of its own: it reads them from the
// line edit at each call and changes them through the line edit's own methods.
constexpr char WholeProperty[] = "widgets.textReadWhole";

class WholeTextEdit : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface
{
public:
    explicit WholeTextEdit(QLineEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Each interface is a separate base with its own address in the object, so the pointer
        // must be cast to that base before it becomes a void pointer.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? edit()->text() : QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        // The new value replaces the range from 0 to the end, so it takes the same path as any
        // other edit.
        if (t == QAccessible::Value)
            replaceText(0, characterCount(), text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // The general widget state does not look at the line edit's read-only setting, so both
        // flags are set here, one the opposite of the other.
        state.readOnly = edit()->isReadOnly();
        state.editable = !edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The text: one run of the edit's attributes, the same all along.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        // For "6,01" any offset gives the run 0 to 4; the empty string means that it has no
        // attributes to report.
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }
    QString text(int startOffset, int endOffset) const override
    {
        // The end offset is exclusive: 1 to 3 of "6,01" gives ",0".
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(edit()->text().size()); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QRect characterRect(int offset) const override
    {
        // From the caret's place, by the widths of the characters between.
        const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QFontMetrics metrics(edit()->font());
        const QString text = edit()->text();
        const int caretAt = edit()->cursorPosition();
        // With the caret at 4 in "6,01", offset 1 lies left of it by the width of ",01"; at the
        // caret itself the text between is empty and x is the caret's own.
        const int x = offset >= caretAt ? caret.x() + metrics.horizontalAdvance(text.mid(caretAt, offset - caretAt))
                                        : caret.x() - metrics.horizontalAdvance(text.mid(offset, caretAt - offset));
        // Past the last character mid() is empty, so the rectangle has no width.
        const QRect local(x, caret.y(), metrics.horizontalAdvance(text.mid(offset, 1)), caret.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        Q_UNUSED(startIndex);
        // The line edit scrolls to keep its caret in view, so showing the end of the range also
        // moves the caret there.
        edit()->setCursorPosition(endIndex);
    }

    // The selection: a line edit has one at most.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // Any other index, or no selection, leaves both offsets at 0.
        if (selectionIndex == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    // With room for one selection, adding one replaces the one there was.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // The line edit wants a length, not an end: 1 to 3 becomes start 1, length 2.
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }

    // Editing goes through the edit's own, as typing does: it can be undone,
    // and the edit's limits hold.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        // insert() replaces what is selected, so one path serves all three edits: equal offsets
        // only insert, and an empty text only deletes.
        edit()->setSelection(startOffset, endOffset - startOffset);
        edit()->insert(text);
    }

private:
    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }
};

QAccessibleInterface *wholeTextAccessible(const QString &, QObject *object)
{
    // An edit without the property yields an invalid variant, which reads as false.
    if (object->isWidgetType() && object->property(WholeProperty).toBool())
        if (auto *edit = qobject_cast<QLineEdit *>(object))
            return new WholeTextEdit(edit);
    return nullptr;
}

} // namespace

void offerTextWhole(QLineEdit *edit)
{
    // Qt keeps the interface it first creates for an object, so the factory and the property must
    // both be in place before that.
    installAccessibleFactory<wholeTextAccessible>();
    edit->setProperty(WholeProperty, true);
}

} // namespace widgets_qt
