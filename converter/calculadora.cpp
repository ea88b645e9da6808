// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "calculadora.h"

#include "artwork.h"
#include "classicfont.h"
#include "numbertext.h"
#include "twips.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <limits>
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

const QString UnreadableMessage =
    QStringLiteral("El texto de la pantalla no es un número que se pueda convertir.");
const QString TooLargeMessage =
    QStringLiteral("El resultado es demasiado grande para mostrarlo.");

void beepAndShowMessage(QWidget *window, const QString &message)
{
    QApplication::beep();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Divisalix"), message,
                    QMessageBox::Ok, window);
    box.exec();
}

} // namespace

Calculadora::Calculadora(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_reportError(beepAndShowMessage)
{
    setObjectName(QStringLiteral("Calculadora"));
    setWindowTitle(QStringLiteral("Divisalix"));
    setWindowIcon(applicationIcon());
    setFixedSize(twipsToPixels(ClientWidth, ClientHeight));
    setFont(classicWindowFont());

    Display = new QLineEdit(this);
    Display->setObjectName(QStringLiteral("Display"));
    Display->setGeometry(DisplayPlace.toPixels());
    // The display holds any length; a line edit cuts at 32767 characters otherwise.
    Display->setMaxLength(std::numeric_limits<int>::max());
    Display->setAccessibleName(QStringLiteral("Pantalla"));
    Display->setAccessibleDescription(QStringLiteral("El importe que se convierte"));

    for (const KeyPlace &k : KeyPlaces) {
        auto *button = new QPushButton(QString::fromUtf8(k.caption), this);
        button->setObjectName(QString::fromLatin1(k.name));
        button->setGeometry(k.place.toPixels());
        button->setAutoDefault(false);
        button->setAccessibleName(button->text().remove(u'&'));
        m_keys[static_cast<std::size_t>(k.key)] = button;
    }
    for (const auto &[k, description] : KeyDescriptions)
        key(k)->setAccessibleDescription(QString::fromUtf8(description));

    std::array<const KeyPlace *, std::size(KeyPlaces)> byTab{};
    std::transform(std::begin(KeyPlaces), std::end(KeyPlaces), byTab.begin(),
                   [](const KeyPlace &k) { return &k; });
    std::sort(byTab.begin(), byTab.end(), [](auto a, auto b) { return a->tab < b->tab; });
    QWidget *previous = Display;
    for (const KeyPlace *k : byTab) {
        setTabOrder(previous, key(k->key));
        previous = key(k->key);
    }

    for (int digit = 0; digit <= 9; ++digit) {
        const QChar c(u'0' + digit);
        connect(key(static_cast<Key>(digit)), &QPushButton::clicked, this,
                [this, c] { appendToDisplay(c); });
    }
    connect(key(Key::Punto), &QPushButton::clicked, this,
            [this] { appendToDisplay(QChar::fromLatin1(divisa::DecimalSeparator)); });
    connect(key(Key::Borrar), &QPushButton::clicked, this, &Calculadora::clearClicked);
    connect(key(Key::Aeuros), &QPushButton::clicked, this,
            [this] { convertClicked(divisa::Direction::ToEuros); });
    connect(key(Key::Apesetas), &QPushButton::clicked, this,
            [this] { convertClicked(divisa::Direction::ToPesetas); });
    connect(key(Key::Acerca), &QPushButton::clicked, this, &Calculadora::acercaPressed);

    Display->setFocus();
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

void Calculadora::appendToDisplay(QChar c)
{
    Display->setText(Display->text() + c);
}

void Calculadora::clearClicked()
{
    Display->setText(QStringLiteral(" "));
    Cantidad = 0.0;
    Resultado = 0.0;
}

void Calculadora::convertClicked(divisa::Direction direction)
{
    const auto result = divisa::convert(Display->text().toStdString(), direction);
    switch (result.error) {
    case divisa::ConversionError::None:
        break;
    case divisa::ConversionError::Unreadable:
        m_reportError(this, UnreadableMessage);
        return;
    case divisa::ConversionError::TooLarge:
        m_reportError(this, TooLargeMessage);
        return;
    }
    Cantidad = result.cantidad;
    Resultado = result.resultado;
    Display->setText(QString::fromStdString(result.display));
}
