// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_qt/lineedit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include <utility>

namespace widgets_qt {
namespace {

class AmountKeys : public QObject
{
public:
    AmountKeys(QLineEdit *edit, QChar decimalSeparator)
        : QObject(edit)
        , m_edit(edit)
        , m_separator(decimalSeparator)
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool decimalKey = key->key() == Qt::Key_Period || key->key() == Qt::Key_Comma;
            if (decimalKey && (key->modifiers() & Qt::KeypadModifier)) {
                m_edit->insert(QString(m_separator));
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit *m_edit;
    QChar m_separator;
};

// The line edit undoes an edit its validator calls Invalid, whole.
class LengthLimit : public QValidator
{
public:
    LengthLimit(QLineEdit *edit, Fits fits, std::function<void()> refused)
        : QValidator(edit)
        , m_fits(fits)
        , m_refused(std::move(refused))
    {
        connect(edit, &QLineEdit::inputRejected, this, &LengthLimit::rejected);
    }

    State validate(QString &text, int &) const override
    {
        return m_fits(std::size_t(text.size())) ? Acceptable : Invalid;
    }

private:
    void rejected()
    {
        // The line edit reports a refusal in the middle of its edit, and
        // twice for a paste that it first cuts and then undoes: the refusal
        // waits until the edit is over, and comes once.
        if (m_pending)
            return;
        m_pending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_pending = false;
                m_refused();
            },
            Qt::QueuedConnection);
    }

    Fits m_fits;
    std::function<void()> m_refused;
    bool m_pending = false;
};

} // namespace

void takeAmountKeys(QLineEdit *edit, QChar decimalSeparator)
{
    edit->installEventFilter(new AmountKeys(edit, decimalSeparator));
}

void limitLength(QLineEdit *edit, Fits fits, std::size_t longest, std::function<void()> refused)
{
    // The line edit keeps an undo step for each character it inserts, so ten
    // million pasted characters would cost hundreds of megabytes only to be
    // refused. Its maximum length, one beyond the limit, cuts such a paste
    // short first, and the validator then refuses what is left, whole.
    edit->setMaxLength(int(longest) + 1);
    edit->setValidator(new LengthLimit(edit, fits, std::move(refused)));
}

void writeAsEdit(QLineEdit *edit, const QString &text)
{
    const QString old = edit->text();
    qsizetype same = 0;
    while (same < old.size() && same < text.size() && old[same] == text[same])
        ++same;
    if (same < old.size())
        edit->setSelection(int(same), int(old.size() - same));
    else
        edit->end(false);
    edit->insert(text.mid(same));
}

} // namespace widgets_qt
