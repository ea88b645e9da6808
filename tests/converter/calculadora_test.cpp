// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "converter/calculadora.h"

#include "tests/keycases.h"
#include "tests/messagebox.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

const QString UnreadableMessage = QStringLiteral("El texto de la pantalla no es un número que se pueda convertir.");
const QString TooLargeMessage = QStringLiteral("El resultado es demasiado grande para mostrarlo.");
const QString TooLongMessage =
    QStringLiteral("El texto es demasiado largo: la pantalla admite 1000 caracteres como máximo.");
// Has to agree with the number spelled out inside TooLongMessage. The limit rows build their texts
// from this constant: 1000 characters must still be taken, one more must be refused.
constexpr int MaxDisplayLength = 1000;

} // namespace

// Drives a live Calculadora window with simulated clicks and key presses, then checks its texts,
// its two fields and what it reports. Qt Test finds the private slots by name: it runs init()
// before and cleanup() after each test, row by row where the matching _data() slot supplies rows,
// so no row sees the window of another. Where a test is a sequence of user actions, run() plays
// them; refusals land in m_reports, which takes the place of the window's own message box.
class CalculadoraTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsEmptyFocusedAndFixed();
    void controlsSitAtTheirPlaces();
    void keystrokes_data();
    void keystrokes();
    void tabFollowsTheKeypadOrder();
    void altAPressesTheAboutKey_data();
    void altAPressesTheAboutKey();
    void enterAndEscapePressNothing();
    void conversionReachesDisplayAndFields_data();
    void conversionReachesDisplayAndFields();
    void refusedConversionChangesNothing_data();
    void refusedConversionChangesNothing();
    void refusalIsToldInAMessageBox_data();
    void refusalIsToldInAMessageBox();
    void clearZeroesTheFields();
    void displayTakesUpToItsLimit_data();
    void displayTakesUpToItsLimit();

private:
    // Looks the display up by object name at each call, because init() replaces the window between
    // tests and a kept pointer would dangle.
    QLineEdit *display() const { return m_window->findChild<QLineEdit *>(QStringLiteral("Display")); }
    QPushButton *key(const QString &name) const { return m_window->findChild<QPushButton *>(name); }
    void run(const QStringList &steps);

    std::unique_ptr<Calculadora> m_window;
    QStringList m_reports;
};

void CalculadoraTest::init()
{
    // The test object outlives its rows, so messages from the row before would otherwise still be
    // here.
    m_reports.clear();
    m_window = std::make_unique<Calculadora>();
    // Without this a refusal would bring up the message box that refusalIsToldInAMessageBox()
    // deals with, and nothing here would close it. The lambda captures this; cleanup() destroys
    // the window while the test object is still alive.
    m_window->setErrorReporter([this](QWidget *, const QString &message) { m_reports << message; });
    m_window->show();
    // Keyboard focus needs an active window, so the focus, Tab and Alt+A tests depend on this
    // wait. If it times out, Qt Test does not go on to the test itself.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void CalculadoraTest::cleanup()
{
    m_window.reset();
}

// A step is the name of a key to click, text to type after a '>', or a
// keyboard key for the display in brackets ("[Home]", "[Ctrl+V]"). What the
// window posts to itself is done before the next step, as a user's next
// event would wait for it.
void CalculadoraTest::run(const QStringList &steps)
{
    for (const QString &step : steps) {
        // The '>' is looked for first, so ">[x]" types the characters [x] instead of being taken
        // for a keyboard key.
        if (step.startsWith(u'>')) {
            display()->setFocus();
            QTest::keyClicks(display(), step.mid(1));
        } else if (step.startsWith(u'[') && step.endsWith(u']')) {
            // Drops the brackets and lets QKeySequence parse the rest: "[Ctrl+V]" has 8
            // characters, mid(1, 6) leaves "Ctrl+V", and element 0 is that one chord, split below
            // into key and modifiers.
            const QKeyCombination pressed = QKeySequence(step.mid(1, step.size() - 2))[0];
            display()->setFocus();
            QTest::keyClick(display(), pressed.key(), pressed.keyboardModifiers());
        } else {
            QPushButton *button = key(step);
            // An unknown name marks the test as failed but ends run() alone; the calling test goes
            // on to its own comparisons.
            QVERIFY2(button, qPrintable(step));
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCoreApplication::processEvents();
    }
}

void CalculadoraTest::startsEmptyFocusedAndFixed()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Divisalix"));
    QCOMPARE(display()->text(), QString());
    QCOMPARE(QApplication::focusWidget(), display());
    QCOMPARE(m_window->size(), QSize(331, 252));
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // QCOMPARE allows doubles a small relative difference, which shrinks to nothing against 0.0,
    // so both fields have to be exactly zero.
    QCOMPARE(m_window->cantidad(), 0.0);
    QCOMPARE(m_window->resultado(), 0.0);

    QTest::keyClicks(display(), QStringLiteral("12"));
    QCOMPARE(display()->text(), QStringLiteral("12"));
}

void CalculadoraTest::controlsSitAtTheirPlaces()
{
    // Pixels at 96 DPI of the twips layout; a user clicks here.
    const struct {
        const char *name;
        const char *caption;
        // Position and size within the parent widget. An inch has 1440 twips, so at 96 DPI a pixel
        // is 15 twips: x = 16 stands for 240.
        QRect place;
    } controls[] = {
        {"Apesetas", "Pts", {16, 80, 49, 25}},
        {"Aeuros", "Euro", {72, 80, 49, 25}},
        {"Siete", "7", {16, 120, 25, 25}},
        {"Ocho", "8", {56, 120, 25, 25}},
        {"Nueve", "9", {96, 120, 25, 25}},
        {"Borrar", "C", {128, 120, 33, 89}},
        {"Cuatro", "4", {16, 152, 25, 25}},
        {"Cinco", "5", {56, 152, 25, 25}},
        {"Seis", "6", {96, 152, 25, 25}},
        {"Uno", "1", {16, 184, 25, 25}},
        {"Dos", "2", {56, 184, 25, 25}},
        {"Tres", "3", {96, 184, 25, 25}},
        {"Cero", "0", {16, 216, 25, 25}},
        {"Punto", ".", {56, 216, 25, 25}},
        {"Acerca", "&Acerca de", {96, 216, 65, 25}},
    };
    QCOMPARE(display()->geometry(), QRect(16, 16, 137, 25));
    for (const auto &c : controls) {
        QPushButton *button = key(QString::fromLatin1(c.name));
        QVERIFY2(button, c.name);
        // Compared with its ampersand, so "&Acerca de" also pins down the access key that
        // altAPressesTheAboutKey() uses.
        QCOMPARE(button->text(), QString::fromLatin1(c.caption));
        QCOMPARE(button->geometry(), c.place);
    }
}

// The rows are the converter's shared key cases, which the Windows program's
// driver runs too (tests/keycases.tsv).
void CalculadoraTest::keystrokes_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("message");
    for (const KeyCase &c : readKeyCases(DIVISALIX_KEY_CASES)) {
        QStringList steps;
        for (const std::string &step : c.steps)
            steps << QString::fromStdString(step);
        QTest::newRow(c.rule.c_str()) << steps << QString::fromStdString(c.display)
                                      << QString::fromStdString(c.message);
    }
}

void CalculadoraTest::keystrokes()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    QFETCH(QString, message);
    run(steps);
    QCOMPARE(display()->text(), expected);
    // An empty message becomes an empty list, not a list with one empty string, so such rows also
    // check that nothing was reported.
    QCOMPARE(m_reports, message.isEmpty() ? QStringList{} : QStringList{message});
}

void CalculadoraTest::tabFollowsTheKeypadOrder()
{
    // Digits 0 to 6 go up, then 9, 8 and 7 come down, then the other keys. The walk starts at the
    // display, and the 16th Tab has to land there again.
    const QStringList expected{"Cero", "Uno",   "Dos",    "Tres",     "Cuatro", "Cinco", "Seis",   "Nueve",
                               "Ocho", "Siete", "Borrar", "Apesetas", "Aeuros", "Punto", "Acerca", "Display"};
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
}

void CalculadoraTest::altAPressesTheAboutKey_data()
{
    QTest::addColumn<QString>("focused");
    QTest::newRow("from the display") << "Display";
    QTest::newRow("from a digit key") << "Siete";
    QTest::newRow("from a conversion key") << "Aeuros";
}

void CalculadoraTest::altAPressesTheAboutKey()
{
    QFETCH(QString, focused);
    QWidget *widget = m_window->findChild<QWidget *>(focused);
    widget->setFocus();
    QSignalSpy pressed(m_window.get(), &Calculadora::acercaPressed);
    QTest::keyClick(widget, Qt::Key_A, Qt::AltModifier);
    // An access key animates the press before the click arrives.
    QTRY_COMPARE(pressed.count(), 1);
    QCOMPARE(display()->text(), QString());
}

void CalculadoraTest::enterAndEscapePressNothing()
{
    QSignalSpy pressed(m_window.get(), &Calculadora::acercaPressed);
    // Leaves an amount that can be converted, so a stray press of a conversion key would change
    // both the text and cantidad().
    QTest::keyClicks(display(), QStringLiteral("1000"));
    for (const auto k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(display(), k);
    // Enter on a focused key does not press it either: only Space does.
    key(QStringLiteral("Aeuros"))->setFocus();
    QTest::keyClick(key(QStringLiteral("Aeuros")), Qt::Key_Return);
    QCOMPARE(display()->text(), QStringLiteral("1000"));
    QCOMPARE(m_window->cantidad(), 0.0);
    QCOMPARE(pressed.count(), 0);
    QVERIFY(m_window->isVisible());

    // The counterpart of the checks above: the same focused button does react to Space, so they
    // did not pass merely because it was dead. 1000 / 166.386 = 6.0101..., shown as 6,01.
    QTest::keyClick(key(QStringLiteral("Aeuros")), Qt::Key_Space);
    QCOMPARE(display()->text(), QStringLiteral("6,01"));
}

void CalculadoraTest::conversionReachesDisplayAndFields_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<double>("cantidad");
    QTest::addColumn<double>("resultado");
    QTest::newRow("1000 Euro -> 6,01") << QStringList{"Uno", "Cero", "Cero", "Cero", "Aeuros"} << "6,01" << 1000.0
                                       << 1000.0 / 166.386;
    QTest::newRow("1 Pts -> 166,39") << QStringList{"Uno", "Apesetas"} << "166,39" << 1.0 << 166.386;
}

void CalculadoraTest::conversionReachesDisplayAndFields()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    QFETCH(double, cantidad);
    QFETCH(double, resultado);
    run(steps);
    QCOMPARE(display()->text(), expected);
    // The relative tolerance, about one part in 10^12, still tells the unrounded 6.0101210438 from
    // the 6.01 on the display.
    QCOMPARE(m_window->cantidad(), cantidad);
    QCOMPARE(m_window->resultado(), resultado);
    QVERIFY(m_reports.isEmpty());
}

void CalculadoraTest::refusedConversionChangesNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("convertKey");
    QTest::addColumn<QString>("message");
    QTest::newRow(",, Euro: unreadable") << ",,"
                                         << "Aeuros" << UnreadableMessage;
    // 1E+307 fits in a double, but times 166.386 it gives about 1.66E+309, past the largest double
    // of about 1.8E+308.
    QTest::newRow("1E+307 Pts: product too large") << "1E+307"
                                                   << "Apesetas" << TooLargeMessage;
    QTest::newRow("1,8E+308 Euro: amount too large") << "1,8E+308"
                                                     << "Aeuros" << TooLargeMessage;
}

void CalculadoraTest::refusedConversionChangesNothing()
{
    QFETCH(QString, typed);
    QFETCH(QString, convertKey);
    QFETCH(QString, message);
    // In a fresh window both fields are 0, and a refusal that zeroed them would go unnoticed; this
    // conversion makes them 1000 and 6.0101...
    run({"Uno", "Cero", "Cero", "Cero", "Aeuros"}); // 6,01 with fields set
    const double cantidad = m_window->cantidad();
    const double resultado = m_window->resultado();
    // Ctrl+A selects the old 6,01, so the typed text replaces it instead of being added to it.
    run({"[Ctrl+A]", ">" + typed});

    run({convertKey});

    QCOMPARE(display()->text(), typed);
    QCOMPARE(m_window->cantidad(), cantidad);
    QCOMPARE(m_window->resultado(), resultado);
    QCOMPARE(m_reports, QStringList{message});
}

void CalculadoraTest::refusalIsToldInAMessageBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("message");
    QTest::newRow("unreadable, closed with Enter") << "1,2,3" << int(Qt::Key_Return) << UnreadableMessage;
    QTest::newRow("too large, closed with Esc") << "1E+308" << int(Qt::Key_Escape) << TooLargeMessage;
}

void CalculadoraTest::refusalIsToldInAMessageBox()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, message);
    Calculadora window; // with its own way of reporting
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *text = window.findChild<QLineEdit *>(QStringLiteral("Display"));
    QTest::keyClicks(text, typed);
    // Arranged before the click, because the box comes up during mouseClick(); what was noted
    // about it is read through seen afterwards.
    const auto seen = closeNextMessageBox(Qt::Key(key));
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Apesetas")), Qt::LeftButton);
    QVERIFY(seen->shown);
    QCOMPARE(seen->title, QStringLiteral("Divisalix"));
    QCOMPARE(seen->text, message);
    QCOMPARE(seen->buttons, 1);
    QVERIFY(seen->focused);
    QCOMPARE(text->text(), typed);
}

void CalculadoraTest::clearZeroesTheFields()
{
    run({"Uno", "Cero", "Cero", "Cero", "Aeuros"});
    QCOMPARE(m_window->cantidad(), 1000.0);
    QCOMPARE(m_window->resultado(), 1000.0 / 166.386);
    run({"Borrar"});
    // C leaves one space, not an empty text. The conversion table has both consequences: the space
    // alone cannot be read, but it is ignored in front of a digit, as in " 5".
    QCOMPARE(display()->text(), QStringLiteral(" "));
    QCOMPARE(m_window->cantidad(), 0.0);
    QCOMPARE(m_window->resultado(), 0.0);
}

void CalculadoraTest::displayTakesUpToItsLimit_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected"); // empty: refused, the display keeps its text
    const QString full(MaxDisplayLength, u'1');
    const QString allButOne(MaxDisplayLength - 1, u'1');
    const QString pasted(MaxDisplayLength, u'7');
    QTest::newRow("paste up to the limit is taken") << "" << pasted << QStringList{"[Ctrl+V]"} << pasted;
    // 2 + 999 = 1001, one too many. Nothing of the paste is taken, since cutting it to fit would
    // leave a different amount on the display.
    QTest::newRow("paste one beyond is refused whole")
        << "12" << QString(MaxDisplayLength - 1, u'7') << QStringList{"[Ctrl+V]"} << "";
    QTest::newRow("paste of ten million characters is refused whole")
        << "12" << QString(10'000'000, u'7') << QStringList{"[Ctrl+V]"} << "";
    // The selected 1000 characters go as the pasted ones arrive, so the count is 1000 - 1000 +
    // 1000.
    QTest::newRow("paste over a selection counts what it leaves")
        << full << pasted << QStringList{"[Ctrl+A]", "[Ctrl+V]"} << pasted;
    QTest::newRow("typing up to the limit is taken") << allButOne << "" << QStringList{">2"} << allButOne + u'2';
    QTest::newRow("a typed character beyond is refused") << full << "" << QStringList{">2"} << "";
    QTest::newRow("a digit key up to the limit is taken")
        << allButOne << "" << QStringList{"Cinco"} << allButOne + u'5';
    QTest::newRow("a digit key beyond is refused") << full << "" << QStringList{"Cinco"} << "";
    QTest::newRow("the decimal key beyond is refused") << full << "" << QStringList{"Punto"} << "";
}

void CalculadoraTest::displayTakesUpToItsLimit()
{
    QFETCH(QString, start);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    // QLineEdit puts the cursor at the end after setText(), so what a step adds comes after the
    // start text.
    display()->setText(start);
    if (!clipboard.isEmpty())
        QApplication::clipboard()->setText(clipboard);
    run(steps);
    // Empty can mark a refusal because no accepted row ends with an empty display.
    const bool refused = expected.isEmpty();
    QCOMPARE(display()->text(), refused ? start : expected);
    QCOMPARE(m_reports, refused ? QStringList{TooLongMessage} : QStringList{});
}

// Supplies a main() with the QApplication that widgets need. The .moc include after it brings in
// the generated code for a Q_OBJECT class declared in a .cpp file.
QTEST_MAIN(CalculadoraTest)
#include "calculadora_test.moc"
