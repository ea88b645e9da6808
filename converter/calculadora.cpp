// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "converter/calculadora.h"

#include "widgets/accessiblename.h"
#include "resources/artwork.h"
#include "widgets/classicfont.h"
#include "widgets/message.h"
#include "converter/numbertext.h"
#include "widgets/taborder.h"
#include "widgets/twips.h"
#include "widgets/windowflags.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QValidator>

#include <utility>

namespace {

using Key = Calculadora::Key;

struct KeyPlace {
    Key key;
    const char *name;
    const char *caption;
    TwipsRect place;
    int tab;
};

// The keys in the order they were laid out. The display sits at
// (240, 240, 2055, 375) with tab position 0.
constexpr TwipsRect DisplayPlace{240, 240, 2055, 375};
constexpr KeyPlace KeyPlaces[] = {
    {Key::Apesetas, "Apesetas", "Pts", {240, 1200, 735, 375}, 12},
    {Key::Aeuros, "Aeuros", "Euro", {1080, 1200, 735, 375}, 13},
    {Key::Siete, "Siete", "7", {240, 1800, 375, 375}, 10},
    {Key::Ocho, "Ocho", "8", {840, 1800, 375, 375}, 9},
    {Key::Nueve, "Nueve", "9", {1440, 1800, 375, 375}, 8},
    {Key::Borrar, "Borrar", "C", {1920, 1800, 495, 1335}, 11},
    {Key::Cuatro, "Cuatro", "4", {240, 2280, 375, 375}, 5},
    {Key::Cinco, "Cinco", "5", {840, 2280, 375, 375}, 6},
    {Key::Seis, "Seis", "6", {1440, 2280, 375, 375}, 7},
    {Key::Uno, "Uno", "1", {240, 2760, 375, 375}, 2},
    {Key::Dos, "Dos", "2", {840, 2760, 375, 375}, 3},
    {Key::Tres, "Tres", "3", {1440, 2760, 375, 375}, 4},
    {Key::Cero, "Cero", "0", {240, 3240, 375, 375}, 1},
    {Key::Punto, "Punto", ".", {840, 3240, 375, 375}, 14},
    {Key::Acerca, "Acerca", "&Acerca de", {1440, 3240, 975, 375}, 15},
};
// What a screen reader says beyond a caption that says too little.
constexpr std::pair<Key, const char *> KeyDescriptions[] = {
    {Key::Borrar, "Borra la pantalla"},
    {Key::Punto, "Escribe la coma decimal"},
    {Key::Apesetas, "Convierte de euros a pesetas"},
    {Key::Aeuros, "Convierte de pesetas a euros"},
};
constexpr int ClientWidth = 4965;
constexpr int ClientHeight = 3780;

const QString UnreadableMessage = QStringLiteral("El texto de la pantalla no es un número que se pueda convertir.");
const QString TooLargeMessage = QStringLiteral("El resultado es demasiado grande para mostrarlo.");

// The line edit lays its whole text out again at every repaint, the caret's
// blink included: with a million characters pasted in, the idle program kept
// a third of a core busy, and with ten million a key took seconds. At 1000
// characters the cost is lost in the noise, and the longest amount anyone
// means fits twice over (the largest double written out with its grouping
// points takes 411).
constexpr int MaxDisplayLength = 1000;
const QString TooLongMessage =
    QStringLiteral("El texto es demasiado largo: la pantalla admite %1 caracteres como máximo.").arg(MaxDisplayLength);

// An edit that would make the display longer than it may be is refused; the
// line edit then undoes the whole edit, so a paste is never cut short.
class LengthLimit : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &text, int &) const override
    {
        return text.size() <= MaxDisplayLength ? Acceptable : Invalid;
    }
};

} // namespace

Calculadora::Calculadora(QWidget *parent)
    : QWidget(parent, Qt::Window | FixedWindowFlags)
    , m_reportError(showWarning)
{
    setObjectName(QStringLiteral("Calculadora"));
    setWindowTitle(QStringLiteral("Divisalix"));
    setWindowIcon(applicationIcon());
    setFixedSize(twipsToPixels(ClientWidth, ClientHeight));
    setFont(classicWindowFont());

    Display = new QLineEdit(this);
    Display->setObjectName(QStringLiteral("Display"));
    Display->setGeometry(DisplayPlace.toPixels());
    limitDisplayLength();
    Display->setAccessibleName(QStringLiteral("Pantalla"));
    Display->setAccessibleDescription(QStringLiteral("El importe que se convierte"));

    makeKeys();
    connectKeys();
    Display->setFocus();
}

// The keys from their table, and the tab order from their places in it (the
// display comes first).
void Calculadora::makeKeys()
{
    std::array<QWidget *, KeyCount + 1> inTabOrder{Display};
    for (const KeyPlace &k : KeyPlaces) {
        auto *button = new QPushButton(QString::fromUtf8(k.caption), this);
        button->setObjectName(QString::fromLatin1(k.name));
        button->setGeometry(k.place.toPixels());
        button->setAutoDefault(false);
        nameAfterCaption(button);
        m_keys[static_cast<std::size_t>(k.key)] = button;
        inTabOrder[static_cast<std::size_t>(k.tab)] = button;
    }
    chainTabOrder(inTabOrder);
    for (const auto &[k, description] : KeyDescriptions)
        key(k)->setAccessibleDescription(QString::fromUtf8(description));
}

void Calculadora::connectKeys()
{
    for (int digit = 0; digit <= 9; ++digit) {
        const QChar c(u'0' + digit);
        connect(key(static_cast<Key>(digit)), &QPushButton::clicked, this, [this, c] { appendToDisplay(c); });
    }
    connect(key(Key::Punto), &QPushButton::clicked, this,
            [this] { appendToDisplay(QChar::fromLatin1(converter::DecimalSeparator)); });
    connect(key(Key::Borrar), &QPushButton::clicked, this, &Calculadora::clearClicked);
    connect(key(Key::Aeuros), &QPushButton::clicked, this, [this] { convertClicked(converter::Direction::ToEuros); });
    connect(key(Key::Apesetas), &QPushButton::clicked, this, [this] { convertClicked(converter::Direction::ToPesetas); });
    connect(key(Key::Acerca), &QPushButton::clicked, this, &Calculadora::acercaPressed);
}

void Calculadora::setErrorReporter(ErrorReporter reporter)
{
    m_reportError = std::move(reporter);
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
    Display->setMaxLength(MaxDisplayLength + 1);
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
            m_reportError(this, TooLongMessage);
        },
        Qt::QueuedConnection);
}

bool Calculadora::showInDisplay(const QString &text)
{
    if (text.size() > MaxDisplayLength) {
        m_reportError(this, TooLongMessage);
        return false;
    }
    Display->setText(text);
    return true;
}

void Calculadora::appendToDisplay(QChar c)
{
    showInDisplay(Display->text() + c);
}

void Calculadora::clearClicked()
{
    showInDisplay(QStringLiteral(" "));
    Cantidad = 0.0;
    Resultado = 0.0;
}

void Calculadora::convertClicked(converter::Direction direction)
{
    const auto result = converter::convert(Display->text().toStdString(), direction);
    switch (result.error) {
    case converter::ConversionError::None:
        break;
    case converter::ConversionError::Unreadable:
        m_reportError(this, UnreadableMessage);
        return;
    case converter::ConversionError::TooLarge:
        m_reportError(this, TooLargeMessage);
        return;
    }
    if (!showInDisplay(QString::fromStdString(result.display)))
        return;
    Cantidad = result.cantidad;
    Resultado = result.resultado;
}
