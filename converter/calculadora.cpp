// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "converter/calculadora.h"

#include "converter/keypad.h"
#include "converter/messages.h"
#include "resources/artwork.h"
#include "widgets/accessiblename.h"
#include "widgets/classicfont.h"
#include "widgets/message.h"
#include "widgets/taborder.h"
#include "widgets/twips.h"
#include "widgets/windowflags.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QValidator>

#include <utility>

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// An edit that would make the display longer than it may be is refused; the
// line edit then undoes the whole edit, so a paste is never cut short.
class LengthLimit : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &text, int &) const override
    {
        return converter::fitsDisplay(std::size_t(text.size())) ? Acceptable : Invalid;
    }
};

} // namespace

Calculadora::Calculadora(QWidget *parent)
    : QWidget(parent, Qt::Window | widgets::FixedWindowFlags)
    , m_reportError(widgets::showWarning)
    , m_beep(widgets::beep)
{
    setObjectName(QStringLiteral("Calculadora"));
    setWindowTitle(fromUtf8(converter::WindowCaption));
    setWindowIcon(applicationIcon());
    setFixedSize(widgets::twipsToPixels(converter::ClientWidth, converter::ClientHeight));
    setFont(widgets::classicWindowFont());

    Display = new QLineEdit(this);
    Display->setObjectName(fromUtf8(converter::Display.name));
    Display->setGeometry(widgets::toPixels(converter::Display.place));
    limitDisplayLength();
    Display->setAccessibleName(fromUtf8(converter::Display.accessibleName));
    Display->setAccessibleDescription(fromUtf8(converter::Display.description));

    makeKeys();
    connectKeys();
    Display->setFocus();
}

void Calculadora::makeKeys()
{
    std::array<QWidget *, KeyCount + 1> inTabOrder{};
    inTabOrder[std::size_t(converter::Display.tab)] = Display;
    for (const converter::KeyPlace &k : converter::KeyPlaces) {
        auto *button = new QPushButton(fromUtf8(k.caption), this);
        button->setObjectName(fromUtf8(k.name));
        button->setGeometry(widgets::toPixels(k.place));
        button->setAutoDefault(false);
        widgets::nameAfterCaption(button);
        if (!k.description.empty())
            button->setAccessibleDescription(fromUtf8(k.description));
        m_keys[static_cast<std::size_t>(k.key)] = button;
        inTabOrder[static_cast<std::size_t>(k.tab)] = button;
    }
    widgets::chainTabOrder(inTabOrder);
}

void Calculadora::connectKeys()
{
    for (const converter::KeyPlace &k : converter::KeyPlaces) {
        if (k.key != Key::Acerca)
            connect(key(k.key), &QPushButton::clicked, this, [this, pressed = k.key] { keyPressed(pressed); });
    }
    connect(key(Key::Acerca), &QPushButton::clicked, this, &Calculadora::acercaPressed);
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
    if (m_background.isNull() || (m_background.devicePixelRatio() > 1.0) != (ratio > 1.0))
        m_background = backgroundPicture(ratio);
    // At its own size from the top-left corner; the window cuts it off.
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
}

void Calculadora::limitDisplayLength()
{
    // The line edit keeps an undo step for each character it inserts, so ten
    // million pasted characters would cost hundreds of megabytes only to be
    // refused. Its maximum length, one beyond ours, cuts such a paste short
    // first, and the validator then refuses what is left, whole.
    Display->setMaxLength(int(converter::MaxDisplayLength) + 1);
    Display->setValidator(new LengthLimit(Display));
    connect(Display, &QLineEdit::inputRejected, this, &Calculadora::editRefused);
}

void Calculadora::editRefused()
{
    // The line edit reports a refusal in the middle of its edit, and twice for
    // a paste that it first cuts and then undoes: the message waits until the
    // edit is over, and comes once.
    if (m_refusalPending)
        return;
    m_refusalPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_refusalPending = false;
            refuse(converter::TooLongMessage);
        },
        Qt::QueuedConnection);
}

void Calculadora::refuse(std::string_view message)
{
    m_beep();
    m_reportError(this, fromUtf8(message));
}

void Calculadora::keyPressed(Key key)
{
    const converter::KeyOutcome outcome = converter::pressKey(key, Display->text().toStdString());
    if (!outcome.display) {
        refuse(outcome.refusal);
        return;
    }
    Display->setText(QString::fromStdString(*outcome.display));
    if (outcome.fields) {
        Cantidad = outcome.fields->cantidad;
        Resultado = outcome.fields->resultado;
    }
}
