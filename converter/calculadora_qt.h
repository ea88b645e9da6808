// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The converter window on Qt: it draws the display and the keys from their
// table (calculadoraform.h), hands each key press with the display's text to
// the keypad's rules (keypad.h) and writes back what they return, as an edit
// that Ctrl+Z undoes, and keeps the last conversion's amount and result. The
// keys never take the focus from the display but by Tab. A refused key or
// edit changes nothing; the window beeps and says why, in a message box that
// leaves the display in sight (refusalplace.h). A screen reader hears each
// result with its unit, once, wherever the focus was
// (widgets_qt/resultteller_qt.h). Opening the About window is left to
// whoever listens to acercaPressed().
#pragma once

#include "converter/calculadoraform.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <string_view>

class QLineEdit;
class QPushButton;

namespace widgets_qt {
class ResultTeller;
}

class Calculadora : public QWidget
{
    Q_OBJECT

public:
    using Key = converter::Key;
    static constexpr std::size_t KeyCount = converter::KeyCount;

    // Tells the user why a key or an edit changed nothing. The default shows
    // a modal message box; tests put in something that does not block.
    using ErrorReporter = std::function<void(QWidget *window, const QString &message)>;
    // Goes with every refusal, before the message. The default is the
    // system's beep.
    using Beeper = std::function<void()>;

    explicit Calculadora(QWidget *parent = nullptr);

    void setErrorReporter(ErrorReporter reporter);
    void setBeeper(Beeper beeper);
    double cantidad() const { return Cantidad; }
    double resultado() const { return Resultado; }

signals:
    void acercaPressed();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void makeKeys();
    void connectKeys();
    void refuse(std::string_view message);
    // focusReturns: the key had the focus (Space after Tab), and the display
    // takes it back.
    void keyPressed(Key key, bool focusReturns);
    // Where the refusal's box goes, its frame's corner, for a box whose
    // client area measures `client`.
    QPoint refusalPlace(QSize client) const;
    QPushButton *key(Key k) const { return m_keys[static_cast<std::size_t>(k)]; }

    QLineEdit *Display = nullptr;
    std::array<QPushButton *, KeyCount> m_keys{};
    QPixmap m_background; // chosen at the first paint, for that screen's density
    ErrorReporter m_reportError;
    Beeper m_beep;
    widgets_qt::ResultTeller *m_results = nullptr; // owned by the display

    double Cantidad = 0.0;
    double Resultado = 0.0;
};
