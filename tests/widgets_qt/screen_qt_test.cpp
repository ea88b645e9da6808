// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// What the placing rules are given of a desktop, read from Qt: where a
// window is with its frame, the size a frame adds, and the part of the screen
// a panel leaves free. Qt's offscreen windows have a frame, as a window
// manager's do; the panel is given to the screen as a platform tells Qt of
// one. Without them, a frame counted the wrong way or the whole screen taken
// for the free part would give the same numbers as the right ones.
#include "widgets_qt/screen.h"

#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QtGui/qpa/qwindowsysteminterface.h>

#include <memory>

namespace {

QRect qRect(const layout::Rect &r)
{
    return {r.x, r.y, r.width, r.height};
}

} // namespace

class ScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowIsWithItsFrameAndAControlWithout();
    void framedSizeAddsTheFramedWindowsFrame();
    void workAreaLeavesOutAPanel();

private:
    std::unique_ptr<QWidget> m_window;
    QMargins m_frame;
};

void ScreenTest::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(300, 200);
    m_window->move(100, 80);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_frame = m_window->windowHandle()->frameMargins();
    QVERIFY2(!m_frame.isNull(), "the platform gives windows no frame: nothing here would tell a frame left out");
}

void ScreenTest::cleanup()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    QWindowSystemInterface::handleScreenGeometryChange(screen, screen->geometry(), screen->geometry());
    QWindowSystemInterface::flushWindowSystemEvents();
    m_window.reset();
}

void ScreenTest::windowIsWithItsFrameAndAControlWithout()
{
    QCOMPARE(qRect(widgets_qt::windowRect(m_window.get())), m_window->geometry().marginsAdded(m_frame));
    QWidget control(m_window.get());
    control.setGeometry(10, 20, 50, 30);
    QCOMPARE(qRect(widgets_qt::windowRect(&control)),
             QRect(m_window->geometry().topLeft() + QPoint(10, 20), QSize(50, 30)));
}

// A window not yet shown, of another size, takes the frame the shown one has.
void ScreenTest::framedSizeAddsTheFramedWindowsFrame()
{
    QCOMPARE(widgets_qt::framedSize(QSize(398, 185), m_window.get()), QSize(398, 185).grownBy(m_frame));
}

void ScreenTest::workAreaLeavesOutAPanel()
{
    QScreen *screen = m_window->screen();
    const QRect free = screen->geometry().adjusted(0, 32, 0, 0); // a panel along the top edge
    QWindowSystemInterface::handleScreenGeometryChange(screen, screen->geometry(), free);
    QWindowSystemInterface::flushWindowSystemEvents();
    QCOMPARE(screen->availableGeometry(), free);
    QCOMPARE(qRect(widgets_qt::workArea(m_window.get())), free);
}

QTEST_MAIN(ScreenTest)
#include "screen_qt_test.moc"
