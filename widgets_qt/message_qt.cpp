// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_qt/message_qt.h"

#include "resources/product.h"
#include "widgets_qt/convert.h"
#include "widgets_qt/screen.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace widgets_qt {
namespace {

// A message box that goes where it is told. Its size is known only once it
// has laid itself out, at its show event; the window is mapped after that
// event, so it never appears first where Qt would have centred it.
class PlacedMessageBox : public QMessageBox
{
public:
    PlacedMessageBox(Icon icon, const QString &message, QWidget *window, MessagePlace place)
        : QMessageBox(icon, fromUtf8(resources::ProductName), message, QMessageBox::Ok, window)
        , m_place(std::move(place))
    {
        // The message takes no focus, as a Windows message box's does not:
        // Orca 51 reads an alert's labels as it opens, but not one that
        // can take the focus, as the style's selectable text can.
        setTextInteractionFlags(Qt::NoTextInteraction);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        if (m_place)
            placeFrame(this, m_place(size()), parentWidget() ? parentWidget()->window() : this);
    }

private:
    MessagePlace m_place;
};

void showMessageBox(QWidget *window, QMessageBox::Icon icon, const QString &message, const MessagePlace &place = {})
{
    PlacedMessageBox box(icon, message, window, place);
    box.exec();
}

} // namespace

void showMessage(QWidget *window, const QString &message)
{
    showMessageBox(window, QMessageBox::NoIcon, message);
}

void showWarning(QWidget *window, const QString &message, const MessagePlace &place)
{
    showMessageBox(window, QMessageBox::Warning, message, place);
}

void beep()
{
    QApplication::beep();
}

} // namespace widgets_qt
