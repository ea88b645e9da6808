// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "converter/calculadora_qt.h"
#include "converter/calculadoraform.h"
#include "converter/keypad.h"
#include "converter/messages.h"

#include "tests/fieldcases.h"
#include "tests/keycases.h"
#include "tests/messagebox.h"
#include "tests/tabwalk.h"
#include "tests/windowtables.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <map>
#include <memory>

namespace {

QString text(std::string_view message)
{
    return QString::fromUtf8(message.data(), qsizetype(message.size()));
}
const QString NotANumberMessage = text(converter::NotANumberMessage);
const QString ResultTooLargeMessage = text(converter::ResultTooLargeMessage);
const QString AmountTooLargeMessage = text(converter::AmountTooLargeMessage);
const QString InPesetasMessage = text(converter::AmountInPesetasMessage);
const QString TooLongMessage = text(converter::TooLongMessage);
// A shared case's steps, as run() takes them.
QStringList stepsOf(const std::vector<std::string> &steps)
{
    QStringList list;
    for (const std::string &step : steps)
        list << QString::fromStdString(step);
    return list;
}

// The message the rules give for a stray character at `position` (from 1).
QString strayAt(const QString &character, int position)
{
    converter::Conversion stray;
    stray.error = converter::ConversionError::StrayCharacter;
    stray.culprit = {character.toStdString(), std::size_t(position)};
    return text(converter::messageFor(stray));
}

} // namespace

class CalculadoraTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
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
    void displayTakesUpToItsLimit_data();
    void displayTakesUpToItsLimit();
    void pastedAmounts_data();
    void pastedAmounts();
    void keysLeaveTheFocusInTheDisplay();
    void keypadDecimalKeyTypesAComma_data();
    void keypadDecimalKeyTypesAComma();
    void keyEditsAreUndone_data();
    void keyEditsAreUndone();
    void undoJoinsKeysAsTheLineEditDoes_data();
    void undoJoinsKeysAsTheLineEditDoes();
    void keysSayWhatTheyDo();
    void windowIsAFrame();
    void resultsAreToldOnce_data();
    void resultsAreToldOnce();
    void aRefusedPasteLeavesTheResultTold();
    void displayTextIsOneRunForScreenReaders();

private:
    QLineEdit *display() const { return m_window->findChild<QLineEdit *>(QStringLiteral("Display")); }
    QPushButton *key(const QString &name) const { return m_window->findChild<QPushButton *>(name); }
    void run(const QStringList &steps);

    std::unique_ptr<Calculadora> m_window;
    QStringList m_reports;
    int m_beeps = 0;
};

void CalculadoraTest::initTestCase()
{
    // As when a screen reader listens: Qt tells accessibility events only
    // then. The offscreen platform has no bridge of its own to turn on.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
}

void CalculadoraTest::init()
{
    m_reports.clear();
    m_beeps = 0;
    m_window = std::make_unique<Calculadora>();
    m_window->setErrorReporter([this](QWidget *, const QString &message) { m_reports << message; });
    m_window->setBeeper([this] { ++m_beeps; });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void CalculadoraTest::cleanup()
{
    m_window.reset();
}

// A step is the name of a key to click, text to type after a '>', a
// keyboard key for the display in brackets ("[Home]", "[Ctrl+V]"), or a key
// pressed with Space after Tab ("{Aeuros}") or through its accessible press
// action ("(Aeuros)"). What the window posts to itself is done before the
// next step, as a user's next event would wait for it.
void CalculadoraTest::run(const QStringList &steps)
{
    for (const QString &step : steps) {
        if (step.startsWith(u'>')) {
            display()->setFocus();
            // keyClicks() knows only the keys of a US keyboard; the others
            // come as text, as an input method gives them.
            for (const QChar c : step.mid(1)) {
                if (c.unicode() < 0x80)
                    QTest::keyClick(display(), c.toLatin1());
                else
                    QTest::sendKeyEvent(QTest::Click, display(), Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        } else if (step.startsWith(u'[') && step.endsWith(u']')) {
            const QKeyCombination pressed = QKeySequence(step.mid(1, step.size() - 2))[0];
            display()->setFocus();
            QTest::keyClick(display(), pressed.key(), pressed.keyboardModifiers());
        } else if (step.startsWith(u'{') && step.endsWith(u'}')) {
            QPushButton *button = key(step.mid(1, step.size() - 2));
            QVERIFY2(button, qPrintable(step));
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Space);
        } else if (step.startsWith(u'(') && step.endsWith(u')')) {
            QPushButton *button = key(step.mid(1, step.size() - 2));
            QVERIFY2(button, qPrintable(step));
            // The press action animates the key before it counts.
            QSignalSpy clicked(button, &QPushButton::clicked);
            QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
            QTRY_COMPARE(clicked.size(), 1);
        } else {
            QPushButton *button = key(step);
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
    for (const KeyCase &c : readKeyCases(DIVISALIX_KEY_CASES))
        QTest::newRow(c.rule.c_str()) << stepsOf(c.steps) << QString::fromStdString(c.display)
                                      << QString::fromStdString(c.message);
}

void CalculadoraTest::keystrokes()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    QFETCH(QString, message);
    run(steps);
    QCOMPARE(display()->text(), expected);
    QCOMPARE(m_reports, message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(m_beeps, message.isEmpty() ? 0 : 1);
}

// The order both front ends keep (tests/taborder.tsv).
void CalculadoraTest::tabFollowsTheKeypadOrder()
{
    const QStringList expected = tests::tabOrderOf("converter");
    QVERIFY(!expected.isEmpty());
    QCOMPARE(tests::tabWalk(expected.size()), expected);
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

    QTest::keyClick(key(QStringLiteral("Aeuros")), Qt::Key_Space);
    QCOMPARE(display()->text(), QStringLiteral("6,01"));
}

// The fields the window keeps, as both front ends keep them
// (tests/fieldcases.h).
void CalculadoraTest::conversionReachesDisplayAndFields_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<double>("cantidad");
    QTest::addColumn<double>("resultado");
    QTest::addColumn<bool>("refused");
    for (const FieldCase &c : FieldCases)
        QTest::newRow(c.rule.c_str()) << stepsOf(c.steps) << QString::fromStdString(c.display) << c.cantidad
                                      << c.resultado << c.refused;
}

void CalculadoraTest::conversionReachesDisplayAndFields()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    QFETCH(double, cantidad);
    QFETCH(double, resultado);
    QFETCH(bool, refused);
    run(steps);
    QCOMPARE(display()->text(), expected);
    QCOMPARE(m_window->cantidad(), cantidad);
    QCOMPARE(m_window->resultado(), resultado);
    QCOMPARE(m_reports.size(), refused ? 1 : 0);
    QCOMPARE(m_beeps, refused ? 1 : 0);
}

void CalculadoraTest::refusedConversionChangesNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("convertKey");
    QTest::addColumn<QString>("message");
    QTest::newRow(",, Euro: a second comma") << ",,"
                                             << "Aeuros" << strayAt(",", 2);
    QTest::newRow("1E+307 Pts: product too large") << "1E+307"
                                                   << "Apesetas" << ResultTooLargeMessage;
    QTest::newRow("1,8E+308 Euro: amount too large") << "1,8E+308"
                                                     << "Aeuros" << AmountTooLargeMessage;
    QTest::newRow("1000 pts, Pts: pesetas to the key that reads euros") << "1000 pts"
                                                                        << "Apesetas" << InPesetasMessage;
}

void CalculadoraTest::refusedConversionChangesNothing()
{
    QFETCH(QString, typed);
    QFETCH(QString, convertKey);
    QFETCH(QString, message);
    run({"Uno", "Cero", "Cero", "Cero", "Aeuros"}); // 6,01 with fields set
    const double cantidad = m_window->cantidad();
    const double resultado = m_window->resultado();
    run({"[Ctrl+A]", ">" + typed});

    run({convertKey});

    QCOMPARE(display()->text(), typed);
    QCOMPARE(m_window->cantidad(), cantidad);
    QCOMPARE(m_window->resultado(), resultado);
    QCOMPARE(m_reports, QStringList{message});
    QCOMPARE(m_beeps, 1);
}

void CalculadoraTest::refusalIsToldInAMessageBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("message");
    QTest::newRow("unreadable, closed with Enter") << "1,2,3" << int(Qt::Key_Return) << strayAt(",", 4);
    QTest::newRow("too large, closed with Esc") << "1E+308" << int(Qt::Key_Escape) << ResultTooLargeMessage;
}

void CalculadoraTest::refusalIsToldInAMessageBox()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, message);
    Calculadora window;    // with its own way of reporting
    window.move(200, 150); // room around it on the screen
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *text = window.findChild<QLineEdit *>(QStringLiteral("Display"));
    QTest::keyClicks(text, typed);
    const auto seen = closeNextMessageBox(Qt::Key(key));
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Apesetas")), Qt::LeftButton);
    verifyMessageBox(*seen, message);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(seen->icon, QMessageBox::Warning);
    QVERIFY(seen->focused);
    QCOMPARE(text->text(), typed);
    // The amount stays in sight while the message is read: the box opens
    // just below the display, centred on the window, not over the display as
    // a box centred on the window would.
    const QRect shown(text->mapToGlobal(QPoint(0, 0)), text->size());
    const QString where = QStringLiteral("box at %1,%2 %3x%4")
                              .arg(seen->frame.x())
                              .arg(seen->frame.y())
                              .arg(seen->frame.width())
                              .arg(seen->frame.height());
    QVERIFY2(!seen->frame.intersects(shown), qPrintable(where));
    QVERIFY2(seen->frame.top() > shown.bottom() && seen->frame.top() <= shown.bottom() + 16, qPrintable(where));
    // Centred up to the box's frame, which is guessed from the window's.
    QVERIFY2(qAbs(seen->frame.center().x() - window.frameGeometry().center().x()) <= 3, qPrintable(where));
}

// The rows both front ends run (tests/displaylimit.tsv).
void CalculadoraTest::displayTakesUpToItsLimit_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("expected");
    for (const tests::LimitCase &c : tests::readLimitCases())
        QTest::newRow(c.rule.c_str()) << QString::fromStdString(c.start) << QString::fromStdString(c.clipboard)
                                      << stepsOf(c.steps) << c.refused << QString::fromStdString(c.after);
}

void CalculadoraTest::displayTakesUpToItsLimit()
{
    QFETCH(QString, start);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, steps);
    QFETCH(bool, refused);
    QFETCH(QString, expected);
    display()->setText(start);
    if (!clipboard.isEmpty())
        QApplication::clipboard()->setText(clipboard);
    run(steps);
    QCOMPARE(display()->text(), expected);
    QCOMPARE(m_reports, refused ? QStringList{TooLongMessage} : QStringList{});
    QCOMPARE(m_beeps, refused ? 1 : 0);
}

// Amounts pasted through the clipboard, as copied from a spreadsheet, a web
// page or a bank statement, then converted with a click: the display takes
// them as they are, and the conversion or its refusal reaches the user. How
// each amount reads is the conversion's own table.
void CalculadoraTest::pastedAmounts_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("convertKey");
    QTest::addColumn<QString>("expected"); // the new display
    QTest::addColumn<QString>("message");  // or the refusal
    const QString nbsp(QChar(0x00A0));
    const QString noBreakSpaced = "1" + nbsp + "000,50" + nbsp + "ptas";
    QTest::newRow("1.234.567,89 € Pts") << "1.234.567,89 €"
                                        << "Apesetas"
                                        << "205414812,95" << QString();
    QTest::newRow("1 000,50 ptas with no-break spaces, Euro") << noBreakSpaced << "Aeuros"
                                                              << "6,01" << QString();
    QTest::newRow("a spreadsheet cell with its line end, Euro") << "1000\n"
                                                                << "Aeuros"
                                                                << "6,01" << QString();
    QTest::newRow("a spreadsheet cell with a tab, Euro") << "1000\t"
                                                         << "Aeuros"
                                                         << "6,01" << QString();
    QTest::newRow("1000 pts, Pts: refused, Euro converts it") << "1000 pts"
                                                              << "Apesetas" << QString() << InPesetasMessage;
    QTest::newRow("12x: the x is to blame") << "12x"
                                            << "Aeuros" << QString() << strayAt("x", 3);
}

void CalculadoraTest::pastedAmounts()
{
    QFETCH(QString, pasted);
    QFETCH(QString, convertKey);
    QFETCH(QString, expected);
    QFETCH(QString, message);
    QApplication::clipboard()->setText(pasted);
    run({"[Ctrl+V]"});
    QCOMPARE(display()->text(), pasted);
    run({convertKey});
    QCOMPARE(display()->text(), expected.isNull() ? pasted : expected);
    QCOMPARE(m_reports, message.isNull() ? QStringList{} : QStringList{message});
}

// A click on a key leaves the focus where it was, in the display, and the
// next digits typed go on there: the keys take the focus only from Tab.
void CalculadoraTest::keysLeaveTheFocusInTheDisplay()
{
    for (const QPushButton *button : m_window->findChildren<QPushButton *>())
        QCOMPARE(button->focusPolicy(), Qt::TabFocus);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1000"));
    QTest::mouseClick(key(QStringLiteral("Aeuros")), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), display());
    QCOMPARE(display()->cursorPosition(), 4);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    QCOMPARE(display()->text(), QStringLiteral("6,015"));

    // A key reached with Tab and pressed with Space gives the display back
    // the focus, its caret at the end, even where the caret was elsewhere.
    display()->setCursorPosition(0);
    QTest::keyClick(display(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), key(QStringLiteral("Cero")));
    QTest::keyClick(key(QStringLiteral("Cero")), Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), display());
    QCOMPARE(display()->text(), QStringLiteral("6,0150"));
    QCOMPARE(display()->cursorPosition(), 6);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
    QCOMPARE(display()->text(), QStringLiteral("6,01501"));
}

void CalculadoraTest::keypadDecimalKeyTypesAComma_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("sent");
    QTest::newRow("keypad decimal key sending a point") << int(Qt::Key_Period) << ".";
    QTest::newRow("keypad decimal key sending a comma") << int(Qt::Key_Comma) << ",";
}

void CalculadoraTest::keypadDecimalKeyTypesAComma()
{
    QFETCH(int, key);
    QFETCH(QString, sent);
    QTest::keyClicks(display(), QStringLiteral("12"));
    QTest::sendKeyEvent(QTest::Click, display(), Qt::Key(key), sent, Qt::KeypadModifier);
    QTest::keyClicks(display(), QStringLiteral("5"));
    QCOMPARE(display()->text(), QStringLiteral("12,5"));
    run({"Apesetas"});
    QCOMPARE(display()->text(), QStringLiteral("2079,82"));
    // The main keyboard's point still types a point.
    QTest::keyClick(display(), Qt::Key_Period);
    QCOMPARE(display()->text(), QStringLiteral("2079,82."));
}

void CalculadoraTest::keyEditsAreUndone_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("undone");
    QTest::newRow("12,50 Euro, Ctrl+Z brings back 12,50") << QStringList{">12,50", "Aeuros"} << "0,08"
                                                          << "12,50";
    QTest::newRow("1000 Pts, Ctrl+Z brings back 1000")
        << QStringList{"Uno", "Cero", "Cero", "Cero", "Apesetas"} << "166386"
        << "1000";
    QTest::newRow("a pasted amount converted comes back whole") << QStringList{">5 EUR", "Apesetas"} << "831,93"
                                                                << "5 EUR";
    QTest::newRow("the About key is no edit: Ctrl+Z after it undoes the conversion")
        << QStringList{">1000", "Aeuros", "Acerca"} << "6,01"
        << "1000";
    QTest::newRow("C, Ctrl+Z brings back the amount") << QStringList{">6,01", "Borrar"} << " "
                                                      << "6,01";
    QTest::newRow("two conversions, Ctrl+Z undoes the second") << QStringList{">1000", "Aeuros", "Apesetas"} << "999,98"
                                                               << "6,01";
}

void CalculadoraTest::keyEditsAreUndone()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, shown);
    QFETCH(QString, undone);
    run(steps);
    QCOMPARE(display()->text(), shown);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(display()->text(), undone);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(display()->text(), shown);
}

// What Ctrl+Z takes back after the keys, in Qt's way: the line edit joins a
// key's text to the typing before it (tests/undocases.tsv, whose Windows
// column the Windows program's driver runs).
void CalculadoraTest::undoJoinsKeysAsTheLineEditDoes_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");
    for (const tests::UndoCase &c : tests::readUndoCases())
        QTest::newRow(c.rule.c_str()) << stepsOf(c.steps) << QString::fromStdString(c.qt);
}

void CalculadoraTest::undoJoinsKeysAsTheLineEditDoes()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    run(steps);
    QCOMPARE(display()->text(), expected);
}

// The tooltips both front ends give (tests/tooltips.tsv): the terse keys
// say what they do; the others, whose caption says it, have none.
void CalculadoraTest::keysSayWhatTheyDo()
{
    QStringList expected; // "name: tooltip", in the order of the names
    for (const auto &[name, tip] : tests::tooltips())
        expected << QString::fromStdString(name + ": " + tip);
    QVERIFY(!expected.isEmpty());
    std::map<std::string, QString> given;
    for (const converter::KeyPlace &k : converter::KeyPlaces) {
        const std::string name(k.name);
        QPushButton *button = key(QString::fromStdString(name));
        QVERIFY2(button, name.c_str());
        if (!button->toolTip().isEmpty())
            given[name] = button->toolTip();
    }
    QStringList tipped;
    for (const auto &[name, tip] : given)
        tipped << QString::fromStdString(name + ": ") + tip;
    QCOMPARE(tipped, expected);
}

void CalculadoraTest::windowIsAFrame()
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_window.get());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Divisalix"));
}

namespace {

// What screen readers are told of results, in the order they are told: a new
// description of the display ("described: 6,01 euros"), the notice shown
// ("noticed: 6,01 euros"), an announcement ("announced: 6,01 euros") and
// the display's text changed otherwise than by typing ("updated: 1000").
QStringList *toldOfResults = nullptr;

void recordTold(QAccessibleEvent *event)
{
    QObject *object = event->object();
    if (!toldOfResults || !object)
        return;
    const auto *edit = qobject_cast<QLineEdit *>(object);
    switch (event->type()) {
    case QAccessible::DescriptionChanged:
        if (edit)
            *toldOfResults << QStringLiteral("described: ") + edit->accessibleDescription();
        break;
    case QAccessible::TextUpdated:
        if (edit)
            *toldOfResults << QStringLiteral("updated: ") + edit->text();
        break;
    case QAccessible::ObjectShow:
        if (event->accessibleInterface()->role() == QAccessible::Notification) {
            QAccessibleInterface *notice = event->accessibleInterface();
            *toldOfResults << QStringLiteral("noticed: ")
                    + (notice->childCount() == 1 ? notice->child(0)->text(QAccessible::Name) : QString());
        }
        break;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    case QAccessible::Announcement:
        *toldOfResults << QStringLiteral("announced: ") + static_cast<QAccessibleAnnouncementEvent *>(event)->message();
        break;
#endif
    default:
        break;
    }
}

// Built with Qt 6.8 or later, the window announces each result; before, the
// display's description carries it, and the notice says it where the focus
// stays in the display, as Qt 6.4 tells of a new description without its
// words.
constexpr bool Announced = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

} // namespace

// Each result and each undo is told once, by one channel, and nothing is
// told of typing over a result or of a refusal. "{Aeuros}" is Space on the
// key after Tab, "(Aeuros)" the key's accessible press action.
void CalculadoraTest::resultsAreToldOnce_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("described"); // told without announcements
    QTest::addColumn<QStringList>("announced"); // told with them
    // The display's description afterwards, without announcements; with
    // them it is always the display's own.
    QTest::addColumn<QString>("description");
    const QString own = QStringLiteral("El importe que se convierte");
    const QStringList amount{">1000"};
    const QStringList result{">1000", "Aeuros"};
    QTest::newRow("a click") << amount << QStringList{"Aeuros"}
                             << QStringList{"described: 6,01 euros", "noticed: 6,01 euros"}
                             << QStringList{"announced: 6,01 euros"} << "6,01 euros";
    QTest::newRow("the accessible press action")
        << amount << QStringList{"(Aeuros)"} << QStringList{"described: 6,01 euros", "noticed: 6,01 euros"}
        << QStringList{"announced: 6,01 euros"} << "6,01 euros";
    // The display, presented as the focus comes back to it, says the result.
    QTest::newRow("Space after Tab") << amount << QStringList{"{Aeuros}"} << QStringList{"described: 6,01 euros"}
                                     << QStringList{"announced: 6,01 euros"} << "6,01 euros";
    QTest::newRow("a result converted again")
        << result << QStringList{"Apesetas"} << QStringList{"described: 999,98 pesetas", "noticed: 999,98 pesetas"}
        << QStringList{"announced: 999,98 pesetas"} << "999,98 pesetas";
    QTest::newRow("the same result twice")
        << QStringList{">0"} << QStringList{"Aeuros", "Aeuros"}
        << QStringList{"described: 0 euros", "noticed: 0 euros", "described: 0 euros", "noticed: 0 euros"}
        << QStringList{"announced: 0 euros", "announced: 0 euros"} << "0 euros";
    QTest::newRow("typing over a result")
        << result << QStringList{">5"} << QStringList{"described: " + own} << QStringList{} << own;
    QTest::newRow("a key over a result") << result << QStringList{"Cinco"} << QStringList{"described: " + own}
                                         << QStringList{} << own;
    QTest::newRow("C after a result") << result << QStringList{"Borrar"} << QStringList{"described: " + own}
                                      << QStringList{} << own;
    QTest::newRow("an undo after a result")
        << result << QStringList{"[Ctrl+Z]"} << QStringList{"described: " + own, "updated: 1000", "noticed: 1000"}
        << QStringList{"updated: 1000", "announced: 1000"} << own;
    QTest::newRow("a redo") << (result + QStringList{"[Ctrl+Z]"}) << QStringList{"[Ctrl+Shift+Z]"}
                            << QStringList{"updated: 6,01", "noticed: 6,01"}
                            << QStringList{"updated: 6,01", "announced: 6,01"} << own;
    QTest::newRow("a refusal") << QStringList{">12a"} << QStringList{"Aeuros"} << QStringList{} << QStringList{} << own;
}

void CalculadoraTest::resultsAreToldOnce()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, described);
    QFETCH(QStringList, announced);
    QFETCH(QString, description);
    run(before);
    QStringList told;
    toldOfResults = &told;
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordTold);
    run(steps);
    QAccessible::installUpdateHandler(previous);
    toldOfResults = nullptr;
    QCOMPARE(told, Announced ? announced : described);
    QCOMPARE(display()->accessibleDescription(),
             Announced ? QStringLiteral("El importe que se convierte") : description);
    QCOMPARE(QApplication::focusWidget(), display());
}

// A paste refused over a result leaves the display as it was, and the result
// as it was told: nothing new is told, and without announcements the
// display is still described by the result, as a screen reader asks it of
// the display's accessible object.
void CalculadoraTest::aRefusedPasteLeavesTheResultTold()
{
    run({">1000", "Aeuros"});
    QApplication::clipboard()->setText(QString(qsizetype(converter::MaxDisplayLength), u'7'));
    QStringList told;
    toldOfResults = &told;
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordTold);
    run({"[Ctrl+V]"});
    QAccessible::installUpdateHandler(previous);
    toldOfResults = nullptr;
    QCOMPARE(display()->text(), QStringLiteral("6,01"));
    QCOMPARE(m_reports, QStringList{TooLongMessage});
    QCOMPARE(told, QStringList{});
    QCOMPARE(QAccessible::queryAccessibleInterface(display())->text(QAccessible::Description),
             Announced ? QStringLiteral("El importe que se convierte") : QStringLiteral("6,01 euros"));
}

// A screen reader reads the display's text by the runs of its attributes:
// one run over the whole text, from wherever it asks, has it read whole
// ("6,01", not "6,0"). The caret, the selection and editing are the line
// edit's.
void CalculadoraTest::displayTextIsOneRunForScreenReaders()
{
    run({">12a"});
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(display());
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Pantalla"));
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("12a"));
    QAccessibleTextInterface *text = accessible->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 3);
    QCOMPARE(text->text(0, 3), QStringLiteral("12a"));
    // From one offset to another, as a reader asks for a word or a character.
    QCOMPARE(text->text(1, 2), QStringLiteral("2"));
    QCOMPARE(text->text(1, 3), QStringLiteral("2a"));
    for (int offset = 0; offset <= 3; ++offset) {
        int start = -1, end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 3));
    }
    QCOMPARE(text->cursorPosition(), 3);
    text->setSelection(0, 1, 3);
    QCOMPARE(display()->selectedText(), QStringLiteral("2a"));
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(1, 3));
    QAccessibleEditableTextInterface *editable = accessible->editableTextInterface();
    QVERIFY(editable);
    editable->replaceText(2, 3, QStringLiteral("5"));
    QCOMPARE(display()->text(), QStringLiteral("125"));
    display()->undo();
    QCOMPARE(display()->text(), QStringLiteral("12a"));
}

QTEST_MAIN(CalculadoraTest)
#include "calculadora_qt_test.moc"
