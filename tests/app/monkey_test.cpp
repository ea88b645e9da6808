// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// A seeded stream of random events on both windows: keypad clicks, typing
// (non-ASCII too), pasting long texts, conversions, C, opening and closing the
// About window, Esc and Enter. After each event the display must hold what the
// keypad and typing rules predict (an edit beyond 1000 characters is refused
// and reported), a refused conversion must have changed nothing, and there
// must never be a second About window. Conversions are judged without the
// conversion unit: a plain amount (digits and one comma) must convert, to the
// amount this test reads itself; any result must read back to the rounded
// result, which must be the amount times or divided by the rate. The kinds
// of event and how often each comes are the table Actions. The seed is
// printed; DIVISALIX_MONKEY_SEED=N replays a run (the suite runs a fixed set
// of seeds, one test each), DIVISALIX_MONKEY_EVENTS sets its length; without
// a seed each run takes a new one.
#include "about/acercade_qt.h"
#include "converter/calculadora_qt.h"

#include "tests/aboutwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace {

// What the user should see: the converter's display and fields, and whether
// the About window is open.
struct Expected {
    QString display;
    double cantidad = 0;
    double resultado = 0;
    bool aboutOpen = false;
};

constexpr int MaxDisplayLength = 1000;
constexpr double Rate = 166.386; // pesetas for one euro

// A decimal text with a point, as the C++ library reads it (correctly
// rounded, whatever the locale); nothing when out of a double's range.
std::optional<double> readDecimal(QString text)
{
    const QByteArray bytes = text.replace(u',', u'.').toLatin1();
    double value = 0;
    const auto [end, error] = std::from_chars(bytes.begin(), bytes.end(), value);
    if (error != std::errc() || end != bytes.end())
        return std::nullopt;
    return value;
}

// The amounts this test reads by itself: digits with at most one comma,
// after at most the one space that C leaves; an empty display is 0.
std::optional<double> plainAmount(const QString &display)
{
    static const QRegularExpression plain(QStringLiteral("^ ?[0-9]*,?[0-9]*$"));
    if (display.isEmpty())
        return 0.0;
    if (!plain.match(display).hasMatch() || !display.contains(QRegularExpression(QStringLiteral("[0-9]"))))
        return std::nullopt;
    return readDecimal(display.trimmed());
}

// A result as the display writes it: at most 15 significant digits, no
// trailing zeros, exponent form for the very large and small, never "-0".
bool writtenAsAResult(const QString &text)
{
    static const QRegularExpression written(
        QStringLiteral("^-?((0|[1-9][0-9]*)(,[0-9]*[1-9])?|[1-9](,[0-9]*[1-9])?E[+-][0-9]{2,3})$"));
    return written.match(text).hasMatch() && text != QStringLiteral("-0");
}

const char *const DigitKeys[] = {"Cero", "Uno", "Dos", "Tres", "Cuatro", "Cinco", "Seis", "Siete", "Ocho", "Nueve"};
const QString TypedCharacters = QStringLiteral("0123456789,,,..eE+- aZñÑ€é中\u00A0%$;'\"\\");

} // namespace

class MonkeyTest : public QObject
{
    Q_OBJECT

private slots:
    void randomEventsKeepTheDisplayAsPredicted();

private:
    using Pick = std::function<int(int n)>; // a random number from 0 to n - 1

    // One kind of event, and how often it comes against the others.
    struct Action {
        const char *name;
        int weight;
        void (MonkeyTest::*run)(const Pick &pick);
    };
    static const Action Actions[];

    void clickDigit(const Pick &pick);
    void clickClear(const Pick &);
    void clickPoint(const Pick &);
    void clickEuro(const Pick &) { convert(true, "Aeuros"); }
    void clickPts(const Pick &) { convert(false, "Apesetas"); }
    void typeCharacters(const Pick &pick);
    void pasteLongText(const Pick &pick);
    void typeOverEverything(const Pick &pick);
    void eraseLastCharacter(const Pick &);
    void pressEscOrEnter(const Pick &pick);
    void openAbout(const Pick &);
    void closeAbout(const Pick &pick);

    void check(int event, const char *what);
    QPushButton *key(const char *name) const
    {
        return m_converter->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    void expectEdit(const QString &after);
    void typeAtEnd(const QString &text);
    void convert(bool toEuros, const char *keyName);
    void judgeConversion(bool toEuros, const QString &before);

    Calculadora *m_converter = nullptr;
    QLineEdit *m_display = nullptr;
    Expected m_expected;
    int m_reports = 0;
    int m_expectedReports = 0;
};

// Keys and typing come most often, as from a person converting amounts;
// every event the windows take comes now and then.
const MonkeyTest::Action MonkeyTest::Actions[] = {
    {"click a digit key", 2, &MonkeyTest::clickDigit},
    {"click C", 1, &MonkeyTest::clickClear},
    {"click the decimal key", 1, &MonkeyTest::clickPoint},
    {"click Euro", 1, &MonkeyTest::clickEuro},
    {"click Pts", 1, &MonkeyTest::clickPts},
    {"type a few characters at the end", 2, &MonkeyTest::typeCharacters},
    {"paste a run of one digit at the end", 1, &MonkeyTest::pasteLongText},
    {"type one character over the whole text", 1, &MonkeyTest::typeOverEverything},
    {"erase the last character", 1, &MonkeyTest::eraseLastCharacter},
    {"press Esc or Enter in the display", 1, &MonkeyTest::pressEscOrEnter},
    {"click the About key", 2, &MonkeyTest::openAbout},
    {"close the About window", 2, &MonkeyTest::closeAbout},
};

// Key presses for each character, as a keyboard layout that has it sends them;
// what the window posts to itself is done before the next key, as it would be
// between a user's keys.
static void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCoreApplication::processEvents();
    }
}

// An edit that would take the display beyond its length is refused whole.
void MonkeyTest::expectEdit(const QString &after)
{
    if (after.size() > MaxDisplayLength)
        ++m_expectedReports;
    else
        m_expected.display = after;
}

void MonkeyTest::typeAtEnd(const QString &text)
{
    QTest::keyClick(m_display, Qt::Key_End);
    typeText(m_display, text);
    for (const QChar c : text)
        expectEdit(m_expected.display + c);
}

void MonkeyTest::convert(bool toEuros, const char *keyName)
{
    const QString before = m_expected.display;
    const int reports = m_reports;
    QTest::mouseClick(key(keyName), Qt::LeftButton);
    if (m_reports == reports) {
        judgeConversion(toEuros, before);
        return;
    }
    const std::optional<double> amount = plainAmount(before);
    QVERIFY2(!amount || !std::isfinite(toEuros ? *amount / Rate : *amount * Rate),
             qPrintable(QStringLiteral("the plain amount \"%1\" was refused").arg(before.left(40))));
    ++m_expectedReports; // check() sees that nothing changed
}

void MonkeyTest::judgeConversion(bool toEuros, const QString &before)
{
    const QString shown = m_display->text();
    const double cantidad = m_converter->cantidad();
    const double resultado = m_converter->resultado();
    QVERIFY(std::isfinite(resultado));
    QCOMPARE(resultado, toEuros ? cantidad / Rate : cantidad * Rate);
    QVERIFY2(writtenAsAResult(shown), qPrintable(shown));
    const std::optional<double> readBack = readDecimal(shown);
    QVERIFY2(readBack && std::abs(*readBack - resultado) <= 0.005 + std::abs(resultado) * 1e-14,
             qPrintable(QStringLiteral("%1 shown for %2").arg(shown).arg(resultado, 0, 'g', 17)));
    if (const std::optional<double> amount = plainAmount(before))
        QCOMPARE(cantidad, *amount);
    m_expected.display = shown;
    m_expected.cantidad = cantidad;
    m_expected.resultado = resultado;
}

void MonkeyTest::clickDigit(const Pick &pick)
{
    const int digit = pick(10);
    QTest::mouseClick(key(DigitKeys[digit]), Qt::LeftButton);
    expectEdit(m_expected.display + QChar(u'0' + digit));
}

void MonkeyTest::clickClear(const Pick &)
{
    QTest::mouseClick(key("Borrar"), Qt::LeftButton);
    m_expected.display = QStringLiteral(" ");
    m_expected.cantidad = m_expected.resultado = 0;
}

void MonkeyTest::clickPoint(const Pick &)
{
    QTest::mouseClick(key("Punto"), Qt::LeftButton);
    expectEdit(m_expected.display + u',');
}

void MonkeyTest::typeCharacters(const Pick &pick)
{
    QString text;
    for (int i = pick(8) + 1; i > 0; --i)
        text += TypedCharacters[pick(int(TypedCharacters.size()))];
    typeAtEnd(text);
}

// A text around the display's length, or far beyond it.
void MonkeyTest::pasteLongText(const Pick &pick)
{
    const int length = pick(2) ? pick(MaxDisplayLength + 100) + 1 : pick(100'000) + 1;
    const QString text = QString(length, QChar(u'0' + pick(10)));
    QApplication::clipboard()->setText(text);
    QTest::keyClick(m_display, Qt::Key_End);
    QTest::keyClick(m_display, Qt::Key_V, Qt::ControlModifier);
    expectEdit(m_expected.display + text);
}

void MonkeyTest::typeOverEverything(const Pick &pick)
{
    QTest::keyClick(m_display, Qt::Key_A, Qt::ControlModifier);
    const QString text(TypedCharacters[pick(int(TypedCharacters.size()))]);
    typeText(m_display, text);
    m_expected.display = text;
}

void MonkeyTest::eraseLastCharacter(const Pick &)
{
    QTest::keyClick(m_display, Qt::Key_End);
    QTest::keyClick(m_display, Qt::Key_Backspace);
    m_expected.display.chop(m_expected.display.isEmpty() ? 0 : 1);
}

// The converter has no default or cancel key: neither does anything.
void MonkeyTest::pressEscOrEnter(const Pick &pick)
{
    QTest::keyClick(m_display, pick(2) ? Qt::Key_Escape : Qt::Key_Return);
}

void MonkeyTest::openAbout(const Pick &)
{
    QTest::mouseClick(key("Acerca"), Qt::LeftButton);
    m_expected.aboutOpen = true;
}

// With its OK button, Enter or Esc.
void MonkeyTest::closeAbout(const Pick &pick)
{
    if (Acercade *about = aboutWindow()) {
        const int how = pick(3);
        if (how == 2)
            QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
        else
            QTest::keyClick(about, how ? Qt::Key_Escape : Qt::Key_Return);
    }
    m_expected.aboutOpen = false;
}

void MonkeyTest::check(int event, const char *what)
{
    QCoreApplication::processEvents();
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

    std::vector<int> weights;
    for (const Action &action : Actions)
        weights.push_back(action.weight);
    std::discrete_distribution<int> nextAction(weights.begin(), weights.end());
    const Pick pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    for (int i = 0; i < events; ++i) {
        const Action &action = Actions[nextAction(random)];
        (this->*action.run)(pick);
        if (!QTest::currentTestFailed())
            check(i, action.name);
        if (QTest::currentTestFailed())
            return;
    }
    delete aboutWindow();
}

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
