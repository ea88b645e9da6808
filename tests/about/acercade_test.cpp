// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "acercade.h"
#include "calculadora.h"
#include "registryfile.h"

#include "../messagebox.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fstream>

class AcercadeTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void showsItsLoadTextsAndLayout();
    void openingTwiceGivesOneWindow();
    void tabOrderAndFocus();
    void closes_data();
    void closes();
    void reopensWithTheSameTexts();
    void enterOnAnotherButtonPressesThatButton();
    void homePageButtonOpensItsCaption();
    void sysInfoButtonShowsTheMessageWhenNothingIsFound();
    void sysInfoStartsThePathTheRegistryNames();
    void messageBoxIsItsOwnWindowAndClosesWithEnterOrEsc_data();
    void messageBoxIsItsOwnWindowAndClosesWithEnterOrEsc();
    void converterAboutKeyOpensItBeside();
    void programEndsWhenTheLastWindowCloses();

private:
    // Gives null when the window did not become active in time, so callers wrap it in QVERIFY
    // before touching the window.
    static Acercade *openWindow();
    // Needs an open window, because it goes through Acercade::current() without a check. The
    // lookup is by object name and type, and gives null when no child matches both.
    template <typename T>
    static T *child(const char *name) { return Acercade::current()->findChild<T *>(QString::fromLatin1(name)); }
    static void useRegistry(const QByteArray &contents);
    static int aboutWindows();

    QTemporaryDir m_dir;
    // Filled by the messenger lambdas that some tests install in place of the real message box.
    QStringList m_messages;
};

void AcercadeTest::cleanup()
{
    // A failed QVERIFY returns from the test at once and several tests end with the window still
    // open, so it is deleted here directly instead of waiting for the event loop.
    if (Acercade *window = Acercade::current())
        delete window;
    m_messages.clear();
}

Acercade *AcercadeTest::openWindow()
{
    Acercade::open();
    Acercade *window = Acercade::current();
    // Key presses and focus checks depend on the window being active, not merely shown, hence the
    // wait before handing it out.
    if (window && QTest::qWaitForWindowActive(window))
        return window;
    return nullptr;
}

int AcercadeTest::aboutWindows()
{
    // A closed window may only be queued for deletion. Delivering those events first means such a
    // window is gone before the count, and also before a caller asks Acercade::current() again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int count = 0;
    // A hidden window doesn't count: each widget adds 1 only if it is an Acercade and visible,
    // otherwise 0.
    for (QWidget *w : QApplication::topLevelWidgets())
        count += qobject_cast<Acercade *>(w) && w->isVisible();
    return count;
}

void AcercadeTest::showsItsLoadTextsAndLayout()
{
    Acercade *window = openWindow();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Acerca de Divisalia"));
    QCOMPARE(child<QLabel>("lblTitle")->text(), QStringLiteral("Divisalia"));
    QCOMPARE(child<QLabel>("lblVersion")->text(), QStringLiteral("Versión Beta"));
    QVERIFY(!child<QLabel>("lblDescription")->text().isEmpty());
    QCOMPARE(child<QPushButton>("cmdOK")->text(), QStringLiteral("Aceptar"));
    QCOMPARE(child<QPushButton>("cmdSysInfo")->text(), QStringLiteral("&Info. del sistema..."));
    QCOMPARE(child<QPushButton>("Command1")->text(), Acercade::HomePage);
    QCOMPARE(window->size(), QSize(398, 185));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!window->parentWidget());
    QVERIFY(!(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    // Positions are relative to each widget's parent, in the order x, y, width, height. The loop
    // looks them up as plain QWidget, so labels and buttons can share one table.
    const struct { const char *name; QRect place; } places[] = {
        {"picIcon", {16, 16, 36, 36}},     {"lblTitle", {72, 16, 259, 32}},
        {"lblVersion", {70, 52, 259, 23}}, {"lblDescription", {80, 75, 259, 22}},
        {"Command1", {112, 96, 201, 25}},  {"cmdOK", {56, 144, 100, 23}},
        {"cmdSysInfo", {248, 144, 99, 23}},
    };
    for (const auto &p : places)
        QCOMPARE(child<QWidget>(p.name)->geometry(), p.place);
    QCOMPARE(child<QLabel>("lblTitle")->font().pointSize(), 24);
    QCOMPARE(child<QLabel>("lblVersion")->font().pointSize(), 12);
    QCOMPARE(child<QLabel>("lblTitle")->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    // The device-independent size divides the pixels by the pixmap's scale, so a 64 x 64 image at
    // scale 2 passes as 32 x 32 too. The label around it is 36 x 36.
    QCOMPARE(child<QLabel>("picIcon")->pixmap().deviceIndependentSize(), QSizeF(32, 32));
}

void AcercadeTest::openingTwiceGivesOneWindow()
{
    QVERIFY(openWindow());
    Acercade *first = Acercade::current();
    QVERIFY(openWindow());
    // The pointer shows that the second call reused the window, and the count below that it left
    // no extra one beside it.
    QCOMPARE(Acercade::current(), first);
    QCOMPARE(aboutWindows(), 1);
}

void AcercadeTest::tabOrderAndFocus()
{
    QVERIFY(openWindow());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdOK"));
    QStringList visited;
    // Each Tab goes to whichever widget has the focus by then. Four steps lead from cmdOK through
    // the other three and back to cmdOK, which proves that the order is a closed ring.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, (QStringList{"picIcon", "cmdSysInfo", "Command1", "cmdOK"}));
}

void AcercadeTest::closes_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key"); // 0: click Aceptar instead of a key
    QTest::newRow("Esc on Aceptar") << "cmdOK" << int(Qt::Key_Escape);
    QTest::newRow("Esc on the icon") << "picIcon" << int(Qt::Key_Escape);
    QTest::newRow("Esc on the home-page button") << "Command1" << int(Qt::Key_Escape);
    QTest::newRow("Esc on Info. del sistema") << "cmdSysInfo" << int(Qt::Key_Escape);
    QTest::newRow("Enter on Aceptar") << "cmdOK" << int(Qt::Key_Return);
    QTest::newRow("Enter on the icon presses the default button") << "picIcon" << int(Qt::Key_Return);
    QTest::newRow("Aceptar clicked") << "cmdOK" << 0;
}

void AcercadeTest::closes()
{
    QFETCH(QString, focused);
    QFETCH(int, key);
    QVERIFY(openWindow());
    QWidget *widget = Acercade::current()->findChild<QWidget *>(focused);
    widget->setFocus();
    // Key 0 stands for the row that clicks. Its widget is cmdOK, so the cast to QPushButton below
    // holds.
    if (key)
        QTest::keyClick(widget, Qt::Key(key));
    else
        QTest::mouseClick(static_cast<QPushButton *>(widget), Qt::LeftButton);
    // This comparison must come before the next one, since aboutWindows() also carries out the
    // pending deletion that makes current() null.
    QCOMPARE(aboutWindows(), 0);
    QVERIFY(!Acercade::current()); // unloaded, not just hidden
}

void AcercadeTest::reopensWithTheSameTexts()
{
    QVERIFY(openWindow());
    Acercade::current()->close();
    // Besides checking the count, this finishes off the closed window, so openWindow() below has
    // to build a new one and load its texts again.
    QCOMPARE(aboutWindows(), 0);
    Acercade *again = openWindow();
    QVERIFY(again);
    QCOMPARE(again->windowTitle(), QStringLiteral("Acerca de Divisalia"));
    QCOMPARE(child<QLabel>("lblTitle")->text(), QStringLiteral("Divisalia"));
    QCOMPARE(child<QLabel>("lblVersion")->text(), QStringLiteral("Versión Beta"));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdOK"));
}

// Needs an open window, whose registry it replaces with one read from a temporary file holding the
// given contents. The window takes ownership of the new registry.
void AcercadeTest::useRegistry(const QByteArray &contents)
{
    static int n = 0;
    // Process id and counter keep the names apart between parallel runs and between calls: the
    // first call in process 500 writes divisalix-acercade-500-1.reg.
    const QString file = QDir::temp().filePath(QStringLiteral("divisalix-acercade-%1-%2.reg")
                                                   .arg(QCoreApplication::applicationPid())
                                                   .arg(++n));
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before RegistryFile gets its path. Binary mode keeps the line ends as given.
    std::ofstream(file.toStdString(), std::ios::binary) << contents.toStdString();
    Acercade::current()->setRegistry(std::make_unique<platform::RegistryFile>(file.toStdString()));
}

void AcercadeTest::enterOnAnotherButtonPressesThatButton()
{
    QVERIFY(openWindow());
    // A header without any keys names no program, so pressing the button has to end in a message.
    useRegistry("REGEDIT4\n");
    Acercade::current()->setMessenger([this](QWidget *, const QString &m) { m_messages << m; });
    child<QPushButton>("cmdSysInfo")->setFocus();
    QTest::keyClick(child<QPushButton>("cmdSysInfo"), Qt::Key_Return);
    // Had Enter gone to the default button instead, there would be no message and the window would
    // have closed.
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(aboutWindows(), 1);
}

void AcercadeTest::homePageButtonOpensItsCaption()
{
    QVERIFY(openWindow());
    QStringList opened;
    Acercade::current()->setAddressOpener([&](QWidget *window, const QString &address) -> std::intptr_t {
        opened << address;
        // 42 comes back only if the opener was handed the About window itself, so the check of
        // homePageResult() covers both the argument and the storing of the result.
        return window == Acercade::current() ? 42 : 0;
    });
    QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(opened, QStringList{child<QPushButton>("Command1")->text()});
    QCOMPARE(Acercade::current()->homePageResult(), std::intptr_t{42});
    QCOMPARE(aboutWindows(), 1);
}

void AcercadeTest::sysInfoButtonShowsTheMessageWhenNothingIsFound()
{
    QVERIFY(openWindow());
    useRegistry("Windows Registry Editor Version 5.00\n");
    QStringList started;
    Acercade::current()->setProgramStarter([&](const std::string &p) { started << QString::fromStdString(p); return true; });
    Acercade::current()->setMessenger([this](QWidget *, const QString &m) { m_messages << m; });
    QTest::keyClick(Acercade::current(), Qt::Key_I, Qt::AltModifier);
    QTRY_COMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first(), QStringLiteral("La información del sistema no está disponible en este momento"));
    QVERIFY(started.isEmpty());
    QCOMPARE(aboutWindows(), 1);
}

void AcercadeTest::sysInfoStartsThePathTheRegistryNames()
{
    QVERIFY(openWindow());
    // The two escaped bytes are ó in UTF-8. The accent shows that a path outside ASCII reaches the
    // program starter unchanged.
    useRegistry("Windows Registry Editor Version 5.00\n\n"
                "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n"
                "\"PATH\"=\"/usr/bin/informaci\xC3\xB3n\"\n");
    QStringList started;
    Acercade::current()->setProgramStarter([&](const std::string &p) { started << QString::fromStdString(p); return true; });
    Acercade::current()->setMessenger([this](QWidget *, const QString &m) { m_messages << m; });
    QTest::mouseClick(child<QPushButton>("cmdSysInfo"), Qt::LeftButton);
    QCOMPARE(started, QStringList{QStringLiteral("/usr/bin/información")});
    // The starter reported success, so no message may follow.
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(aboutWindows(), 1);
}

void AcercadeTest::messageBoxIsItsOwnWindowAndClosesWithEnterOrEsc_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void AcercadeTest::messageBoxIsItsOwnWindowAndClosesWithEnterOrEsc()
{
    QFETCH(int, key);
    QVERIFY(openWindow());
    useRegistry("REGEDIT4\n");
    // Has to be set up before StartSysInfo(), which blocks while the box is open; otherwise
    // nothing would press the key and the test would hang. No messenger is installed here, so the
    // real box appears.
    const auto seen = closeNextMessageBox(Qt::Key(key));
    Acercade::current()->StartSysInfo(); // returns once the box is closed
    QVERIFY(seen->shown);
    QCOMPARE(seen->title, QStringLiteral("Divisalix"));
    QCOMPARE(seen->text, QStringLiteral("La información del sistema no está disponible en este momento"));
    QCOMPARE(seen->buttons, 1);
    QVERIFY(seen->focused);
    QCOMPARE(aboutWindows(), 1);
}

void AcercadeTest::converterAboutKeyOpensItBeside()
{
    Calculadora converter;
    QObject::connect(&converter, &Calculadora::acercaPressed, &converter, [&] { Acercade::open(&converter); });
    converter.show();
    QVERIFY(QTest::qWaitForWindowActive(&converter));
    QTest::keyClick(&converter, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(Acercade::current());
    QTest::keyClick(&converter, Qt::Key_A, Qt::AltModifier);
    // A second window that must not appear gives nothing to poll for, so the test allows it a
    // fixed time to show up before counting.
    QTest::qWait(300);
    QCOMPARE(aboutWindows(), 1);
    QVERIFY(!Acercade::current()->geometry().intersects(converter.geometry()));

    // The converter keeps working beside it.
    converter.activateWindow();
    // A modal About window would swallow this click and the display would not show 5.
    QTest::mouseClick(converter.findChild<QPushButton *>(QStringLiteral("Cinco")), Qt::LeftButton);
    QCOMPARE(converter.findChild<QLineEdit *>(QStringLiteral("Display"))->text(), QStringLiteral("5"));
}

void AcercadeTest::programEndsWhenTheLastWindowCloses()
{
    Calculadora converter;
    converter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&converter));
    QVERIFY(openWindow());

    // The event loop decides when the program ends, so this runs inside it.
    bool runningWithOnlyAbout = false;
    // Queued before exec(), so it runs once the loop has started. The inner timer then leaves 100
    // ms in which the loop would end if closing the converter alone were enough; in that case the
    // flag stays false.
    QTimer::singleShot(0, [&] {
        converter.close();
        QTimer::singleShot(100, [&] {
            runningWithOnlyAbout = Acercade::current() && Acercade::current()->isVisible();
            QTest::keyClick(Acercade::current(), Qt::Key_Escape);
        });
    });
    // Keeps a program that fails to end from hanging the test run: after ten seconds exec()
    // returns 1 and the comparison fails.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(runningWithOnlyAbout);
}

QTEST_MAIN(AcercadeTest)
#include "acercade_test.moc"
