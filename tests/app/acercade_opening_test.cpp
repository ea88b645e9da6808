// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The converter's About key and the About window together, wired as the
// program's entry wires them: where the window opens, that a second press
// brings it forward, and that the program runs until both are closed.
#include "about/acercade_qt.h"
#include "converter/calculadora_qt.h"

#include "tests/aboutwindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

class AboutKeyTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensBesideAndTheConverterKeepsWorking();
    void secondPressBringsTheOpenWindowToTheFront();
    void opensInsideTheScreenBesideAConverterAtItsEdge();
    void programEndsWhenTheLastWindowCloses();

private:
    void pressAboutKey() { QTest::keyClick(m_converter.get(), Qt::Key_A, Qt::AltModifier); }
    // Presses the About key and waits for the About window to come forward;
    // false if it does not.
    bool openAbout()
    {
        pressAboutKey();
        return QTest::qWaitFor([] { return aboutWindow() && aboutWindow()->isActiveWindow(); });
    }
    // Brings the converter forward and presses the About key there: the key
    // is a shortcut of the converter's window, and pressed while the About
    // window is in front it reaches nothing. False if the converter does not
    // come forward.
    bool pressAboutKeyInTheConverter()
    {
        m_converter->activateWindow();
        if (!QTest::qWaitForWindowActive(m_converter.get()))
            return false;
        pressAboutKey();
        return true;
    }

    std::unique_ptr<Calculadora> m_converter;
};

void AboutKeyTest::init()
{
    m_converter = std::make_unique<Calculadora>();
    wireAboutKey(*m_converter);
    m_converter->show();
    QVERIFY(QTest::qWaitForWindowActive(m_converter.get()));
}

void AboutKeyTest::cleanup()
{
    delete aboutWindow();
    m_converter.reset();
}

void AboutKeyTest::opensBesideAndTheConverterKeepsWorking()
{
    QVERIFY(openAbout());
    Acercade *about = aboutWindow();

    // The second press is over once a window other than the converter has
    // come forward, whichever that is; then the count is final.
    QVERIFY(pressAboutKeyInTheConverter());
    QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow() != m_converter.get());
    QCOMPARE(aboutWindows(), 1);
    QCOMPARE(aboutWindow(), about);
    QVERIFY(!about->frameGeometry().intersects(m_converter->frameGeometry()));

    m_converter->activateWindow();
    QTest::mouseClick(m_converter->findChild<QPushButton *>(QStringLiteral("Cinco")), Qt::LeftButton);
    QCOMPARE(m_converter->findChild<QLineEdit *>(QStringLiteral("Display"))->text(), QStringLiteral("5"));
}

void AboutKeyTest::secondPressBringsTheOpenWindowToTheFront()
{
    QVERIFY(openAbout());
    Acercade *about = aboutWindow();

    QVERIFY(pressAboutKeyInTheConverter());
    QTRY_VERIFY(about->isActiveWindow());
    QCOMPARE(aboutWindow(), about);
    QCOMPARE(aboutWindows(), 1);

    about->showMinimized();
    QTRY_VERIFY(about->isMinimized());
    QVERIFY(pressAboutKeyInTheConverter());
    QTRY_VERIFY(!about->isMinimized());
    QTRY_VERIFY(about->isActiveWindow());
    QCOMPARE(aboutWindows(), 1);
}

void AboutKeyTest::opensInsideTheScreenBesideAConverterAtItsEdge()
{
    const QRect available = m_converter->screen()->availableGeometry();
    m_converter->move(available.right() + 1 - m_converter->frameGeometry().width(), available.top());
    QTRY_COMPARE(m_converter->frameGeometry().right(), available.right());

    pressAboutKey();
    QTRY_VERIFY(aboutWindow());
    QVERIFY(QTest::qWaitForWindowExposed(aboutWindow()));
    const QRect about = aboutWindow()->frameGeometry();
    QVERIFY2(available.contains(about),
             qPrintable(QStringLiteral("the About window's frame at %1,%2 %3x%4")
                            .arg(about.x())
                            .arg(about.y())
                            .arg(about.width())
                            .arg(about.height())));
    QVERIFY(!about.intersects(m_converter->frameGeometry()));
}

void AboutKeyTest::programEndsWhenTheLastWindowCloses()
{
    pressAboutKey();
    QTRY_VERIFY(aboutWindow() && aboutWindow()->isVisible());

    // The event loop decides when the program ends, so this runs inside it.
    bool runningWithOnlyAbout = false;
    QTimer::singleShot(0, [&] {
        m_converter->close();
        QTimer::singleShot(100, [&] {
            runningWithOnlyAbout = aboutWindow() && aboutWindow()->isVisible();
            QTest::keyClick(aboutWindow(), Qt::Key_Escape);
        });
    });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(runningWithOnlyAbout);
}

QTEST_MAIN(AboutKeyTest)
#include "acercade_opening_test.moc"
