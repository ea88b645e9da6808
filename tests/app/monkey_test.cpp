// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// A seeded stream of random events on both windows: keypad clicks, typing
// (non-ASCII too), pasting long texts, conversions, C, opening and closing the
// About window, Esc and Enter. After each event the display must hold what the
// keypad and typing rules predict, a refused conversion must have changed
// nothing, and there must never be a second About window. The seed is printed;
// DIVISALIX_MONKEY_SEED=N replays a run, DIVISALIX_MONKEY_EVENTS sets its length.
#include "acercade.h"
#include "calculadora.h"
#include "conversion.h"

#include "../aboutwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <random>

namespace {

// What the user should see: the converter's display and fields, and whether
// the About window is open.
struct Expected {
    QString display;
    double cantidad = 0;
    double resultado = 0;
    bool aboutOpen = false;
};

const char *const DigitKeys[] = {"Cero", "Uno", "Dos", "Tres", "Cuatro", "Cinco", "Seis", "Siete", "Ocho", "Nueve"};
const QString TypedCharacters = QStringLiteral("0123456789,,,..eE+- aZñÑ€é中\u00A0%$;'\"\\");

} // namespace

class MonkeyTest : public QObject
{
    Q_OBJECT

private slots:
    void randomEventsKeepTheDisplayAsPredicted();

private:
    void step(std::mt19937_64 &random);
    void check(int event, const char *what);
    QPushButton *key(const char *name) const
    {
        return m_converter->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    void typeAtEnd(const QString &text);
    void convert(divisa::Direction direction, const char *keyName);

    Calculadora *m_converter = nullptr;
    QLineEdit *m_display = nullptr;
    Expected m_expected;
    int m_reports = 0;
    int m_expectedReports = 0;
};

// Key presses for each character, as a keyboard layout that has it sends them.
static void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void MonkeyTest::typeAtEnd(const QString &text)
{
    QTest::keyClick(m_display, Qt::Key_End);
    typeText(m_display, text);
    m_expected.display += text;
}

void MonkeyTest::convert(divisa::Direction direction, const char *keyName)
{
    const auto result = divisa::convert(m_expected.display.toStdString(), direction);
    if (result.error == divisa::ConversionError::None) {
        m_expected.display = QString::fromStdString(result.display);
        m_expected.cantidad = result.cantidad;
        m_expected.resultado = result.resultado;
    } else {
        ++m_expectedReports; // and nothing else changes
    }
    QTest::mouseClick(key(keyName), Qt::LeftButton);
}

void MonkeyTest::step(std::mt19937_64 &random)
{
    const auto pick = [&random](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
    // Long displays are cleared now and then, so that the run stays brisk.
    const int event = m_expected.display.size() > 200'000 ? 2 : pick(16);
    switch (event) {
    case 0:
    case 1: {
        const int digit = pick(10);
        QTest::mouseClick(key(DigitKeys[digit]), Qt::LeftButton);
        m_expected.display += QChar(u'0' + digit);
        break;
    }
    case 2:
        QTest::mouseClick(key("Borrar"), Qt::LeftButton);
        m_expected.display = QStringLiteral(" ");
        m_expected.cantidad = m_expected.resultado = 0;
        break;
    case 3:
        QTest::mouseClick(key("Punto"), Qt::LeftButton);
        m_expected.display += u',';
        break;
    case 4:
        convert(divisa::Direction::ToEuros, "Aeuros");
        break;
    case 5:
        convert(divisa::Direction::ToPesetas, "Apesetas");
        break;
    case 6:
    case 7: {
        QString text;
        for (int i = pick(8) + 1; i > 0; --i)
            text += TypedCharacters[pick(int(TypedCharacters.size()))];
        typeAtEnd(text);
        break;
    }
    case 8: { // pastes a long text
        const QString text = QString(pick(50'000) + 1, QChar(u'0' + pick(10)));
        QApplication::clipboard()->setText(text);
        QTest::keyClick(m_display, Qt::Key_End);
        QTest::keyClick(m_display, Qt::Key_V, Qt::ControlModifier);
        m_expected.display += text;
        break;
    }
    case 9: { // types over the whole text
        QTest::keyClick(m_display, Qt::Key_A, Qt::ControlModifier);
        const QString text(TypedCharacters[pick(int(TypedCharacters.size()))]);
        typeText(m_display, text);
        m_expected.display = text;
        break;
    }
    case 10:
        QTest::keyClick(m_display, Qt::Key_End);
        QTest::keyClick(m_display, Qt::Key_Backspace);
        m_expected.display.chop(m_expected.display.isEmpty() ? 0 : 1);
        break;
    case 11:
        QTest::keyClick(m_display, pick(2) ? Qt::Key_Escape : Qt::Key_Return);
        break;
    case 12:
    case 13:
        QTest::mouseClick(key("Acerca"), Qt::LeftButton);
        m_expected.aboutOpen = true;
        break;
    case 14:
    case 15:
        if (Acercade *about = Acercade::current()) {
            const int how = pick(3);
            if (how == 2)
                QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
            else
                QTest::keyClick(about, how ? Qt::Key_Escape : Qt::Key_Return);
        }
        m_expected.aboutOpen = false;
        break;
    }
}

void MonkeyTest::check(int event, const char *what)
{
    const QString shown = m_display->text();
    QVERIFY2(shown == m_expected.display,
             qPrintable(QStringLiteral("event %1 (%2): display shows \"%3\" (%4 characters), expected \"%5\" (%6)")
                            .arg(event)
                            .arg(QString::fromLatin1(what), shown.left(40))
                            .arg(shown.size())
                            .arg(m_expected.display.left(40))
                            .arg(m_expected.display.size())));
    QCOMPARE(m_converter->cantidad(), m_expected.cantidad);
    QCOMPARE(m_converter->resultado(), m_expected.resultado);
    QCOMPARE(m_reports, m_expectedReports);
    QCOMPARE(aboutWindows(), m_expected.aboutOpen ? 1 : 0);
}

void MonkeyTest::randomEventsKeepTheDisplayAsPredicted()
{
    bool given = false;
    const quint64 seed = qEnvironmentVariable("DIVISALIX_MONKEY_SEED").toULongLong(&given);
    const quint64 used = given ? seed : std::random_device{}();
    const int events = qEnvironmentVariableIntValue("DIVISALIX_MONKEY_EVENTS") > 0
                           ? qEnvironmentVariableIntValue("DIVISALIX_MONKEY_EVENTS")
                           : 3000;
    qInfo("monkey seed %llu, %d events (replay with DIVISALIX_MONKEY_SEED=%llu)", used, events, used);
    std::mt19937_64 random(used);

    Calculadora converter;
    m_converter = &converter;
    m_display = converter.findChild<QLineEdit *>(QStringLiteral("Display"));
    converter.setErrorReporter([this](QWidget *, const QString &) { ++m_reports; });
    wireAboutKey(converter);
    converter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&converter));

    for (int i = 0; i < events; ++i) {
        step(random);
        check(i, "after the event");
        if (QTest::currentTestFailed())
            return;
    }
    delete Acercade::current();
}

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
