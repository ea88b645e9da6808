// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "converter/calculadora_qt.h"

#include "converter/keypad.h"
#include "converter/messages.h"
#include "converter/numbertext.h"
#include "converter/refusalplace.h"
#include "layout/picturescale.h"
#include "resources/artwork.h"
#include "widgets_qt/accessibleedit.h"
#include "widgets_qt/accessibleframe.h"
#include "widgets_qt/accessiblename.h"
#include "widgets_qt/classicfont_qt.h"
#include "widgets_qt/convert.h"
#include "widgets_qt/lineedit.h"
#include "widgets_qt/message_qt.h"
#include "widgets_qt/resultteller_qt.h"
#include "widgets_qt/screen.h"
#include "widgets_qt/taborder_qt.h"
#include "widgets_qt/windowflags.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace {

using widgets_qt::fromUtf8;

} // namespace

Calculadora::Calculadora(QWidget *parent)
    : QWidget(parent, Qt::Window | widgets_qt::FixedWindowFlags)
    , m_beep(widgets_qt::beep)
{
    widgets_qt::offerAsFrame(this);
    m_reportError = [this](QWidget *window, const QString &message) {
        widgets_qt::showWarning(window, message, [this](QSize client) { return refusalPlace(client); });
    };
    setObjectName(QStringLiteral("Calculadora"));
    setWindowTitle(fromUtf8(converter::WindowCaption));
    setWindowIcon(applicationIcon());
    setFixedSize(widgets_qt::twipsToPixels(converter::ClientWidth, converter::ClientHeight));
    setFont(widgets_qt::classicWindowFont());

    Display = new QLineEdit(this);
    widgets_qt::offerTextWhole(Display);
    Display->setObjectName(fromUtf8(converter::DisplayPlace.name));
    Display->setGeometry(widgets_qt::toPixels(converter::DisplayPlace.place));
    widgets_qt::limitLength(Display, converter::fitsDisplay, converter::MaxDisplayLength,
                            [this] { refuse(converter::TooLongMessage); });
    widgets_qt::takeAmountKeys(Display, QChar::fromLatin1(converter::DecimalSeparator));
    Display->setAccessibleName(fromUtf8(converter::DisplayPlace.accessibleName));
    Display->setAccessibleDescription(fromUtf8(converter::DisplayPlace.description));

    makeKeys();
    connectKeys();
    m_results = new widgets_qt::ResultTeller(Display);
    Display->setFocus();
}

void Calculadora::makeKeys()
{
    for (const converter::KeyPlace &k : converter::KeyPlaces) {
        auto *button = new QPushButton(fromUtf8(k.caption), this);
        button->setObjectName(fromUtf8(k.name));
        button->setGeometry(widgets_qt::toPixels(k.place));
        button->setAutoDefault(false);
        // A click leaves the focus in the display, so that typing goes on
        // there; Tab still visits every key.
        button->setFocusPolicy(Qt::TabFocus);
        widgets_qt::nameAfterCaption(button);
        if (!k.description.empty()) {
            button->setAccessibleDescription(fromUtf8(k.description));
            button->setToolTip(fromUtf8(k.description));
        }
        m_keys[static_cast<std::size_t>(k.key)] = button;
    }
    std::array<QWidget *, converter::TabOrder.size()> inTabOrder{};
    std::ranges::transform(converter::TabOrder, inTabOrder.begin(), [this](const converter::TabStop &s) -> QWidget * {
        return s.key ? static_cast<QWidget *>(key(s.key->key)) : Display;
    });
    widgets_qt::chainTabOrder(inTabOrder);
}

void Calculadora::connectKeys()
{
    // After any key the display has the focus, its caret at the end, ready
    // for the next digit typed: a key pressed with Space after Tab too. A
    // click, or a press through the key's accessible action, leaves the
    // focus where it was.
    for (const converter::KeyPlace &k : converter::KeyPlaces) {
        connect(key(k.key), &QPushButton::clicked, this, [this, pressed = k.key] {
            const bool focusReturns = focusWidget() != Display;
            Display->setFocus();
            Display->end(false);
            keyPressed(pressed, focusReturns);
        });
    }
}

void Calculadora::setErrorReporter(ErrorReporter reporter)
{
    m_reportError = std::move(reporter);
}

void Calculadora::setBeeper(Beeper beeper)
{
    m_beep = std::move(beeper);
}

void Calculadora::paintEvent(QPaintEvent *)
{
    // The picture is chosen when the window is first painted, for that
    // screen's density, and again only if the window moves to a screen of
    // another density.
    const qreal ratio = devicePixelRatioF();
    if (m_background.isNull() || layout::pictureScale(m_background.devicePixelRatio()) != layout::pictureScale(ratio))
        m_background = backgroundPicture(ratio);
    // At its own size from the top-left corner; the window cuts it off.
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
}

void Calculadora::refuse(std::string_view message)
{
    m_beep();
    m_reportError(this, fromUtf8(message));
}

void Calculadora::keyPressed(Key key, bool focusReturns)
{
    const converter::KeyOutcome outcome = converter::pressKey(key, Display->text().toStdString());
    if (outcome.opensAbout) {
        emit acercaPressed();
        return;
    }
    if (!outcome.display) {
        refuse(outcome.refusal);
        return;
    }
    // Written as the user's own edit, so that Ctrl+Z brings back what a key
    // replaced: a conversion in the wrong direction loses no amount.
    const QString shown = QString::fromStdString(*outcome.display);
    if (outcome.announcement.empty())
        widgets_qt::writeAsEdit(Display, shown);
    else
        m_results->showResult(shown, QString::fromStdString(outcome.announcement), focusReturns);
    if (outcome.fields) {
        Cantidad = outcome.fields->Cantidad;
        Resultado = outcome.fields->Resultado;
    }
}

QPoint Calculadora::refusalPlace(QSize client) const
{
    // Never over the display: the user reads the message beside the amount
    // it speaks of.
    using namespace widgets_qt;
    const QSize frame = framedSize(client, this);
    return toQPoint(
        converter::placeRefusal(windowRect(this), windowRect(Display), frame.width(), frame.height(), workArea(this)));
}
