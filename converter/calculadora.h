// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The converter window: a display, a keypad, two conversion keys and the key
// that asks for the About window. Each key's handler edits the display text
// or hands it to the conversion unit (conversion.h) and writes back what that
// returns; the window keeps the last conversion's amount and result. The
// display takes at most 1000 characters: a key, a paste or a typed character
// that would make it longer changes nothing and is reported. Opening the
// About window is left to whoever listens to acercaPressed().
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

#include "converter/conversion.h"

class QLineEdit;
class QPushButton;

class Calculadora : public QWidget
{
    Q_OBJECT

public:
    // clang-format off
    enum class Key {
        Cero, Uno, Dos, Tres, Cuatro, Cinco, Seis, Siete, Ocho, Nueve,
        Punto, Borrar, Apesetas, Aeuros, Acerca,
    };
    // clang-format on
    static constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Acerca) + 1;

    // Tells the user why a conversion or an edit changed nothing. The default
    // beeps and shows a modal message box; tests put in something that does
    // not block.
    using ErrorReporter = std::function<void(QWidget *window, const QString &message)>;

    explicit Calculadora(QWidget *parent = nullptr);

    void setErrorReporter(ErrorReporter reporter);
    double cantidad() const { return Cantidad; }
    double resultado() const { return Resultado; }

signals:
    void acercaPressed();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void makeKeys();
    void connectKeys();
    void limitDisplayLength();
    void editRefused();
    bool showInDisplay(const QString &text);
    void appendToDisplay(QChar c);
    void clearClicked();
    void convertClicked(converter::Direction direction);
    QPushButton *key(Key k) const { return m_keys[static_cast<std::size_t>(k)]; }

    QLineEdit *Display = nullptr;
    std::array<QPushButton *, KeyCount> m_keys{};
    QPixmap m_background; // chosen at the first paint, for that screen's density
    ErrorReporter m_reportError;
    bool m_refusalPending = false;

    double Cantidad = 0.0;
    double Resultado = 0.0;
};
