// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Both windows at the scale factor this test is started with (QT_SCALE_FACTOR):
// the layout keeps its proportions in device pixels, and pictures are drawn
// from the image made for that density, not enlarged.
#include "about/acercade_qt.h"
#include "converter/calculadora_qt.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

class ScalingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void converterKeepsItsProportions();
    void backgroundIsDrawnSharp();
    void aboutWindowKeepsItsProportions();

private:
    qreal m_factor = 1;
};

void ScalingTest::initTestCase()
{
    m_factor = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    QVERIFY(m_factor == 1 || m_factor == 2);
}

void ScalingTest::converterKeepsItsProportions()
{
    Calculadora window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.devicePixelRatioF(), m_factor);
    const QPixmap shot = window.grab();
    QCOMPARE(shot.size(), QSize(331, 252) * m_factor); // 662 x 504 at a factor of 2
    auto *key = window.findChild<QWidget *>(QStringLiteral("Borrar"));
    QCOMPARE(QRectF(key->geometry()).size() * m_factor, QSizeF(33, 89) * m_factor);
    QCOMPARE(key->mapTo(&window, QPoint(0, 0)) * m_factor, QPoint(128, 120) * m_factor);
}

void ScalingTest::backgroundIsDrawnSharp()
{
    Calculadora window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shot = window.grab().toImage();
    const QImage picture(QStringLiteral(DIVISALIX_RESOURCES_DIR "/")
                         + (m_factor == 2 ? QStringLiteral("background@2x.jpg") : QStringLiteral("background.jpg")));
    QCOMPARE(picture.size(), QSize(439, 304) * m_factor);
    // The right side of the window shows only the picture: pixel for pixel.
    int differing = 0;
    for (int y = 0; y < shot.height(); y += 3) {
        for (int x = int(200 * m_factor); x < shot.width(); x += 3) {
            const QColor a = shot.pixelColor(x, y), b = picture.pixelColor(x, y);
            differing +=
                std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 6;
        }
    }
    QCOMPARE(differing, 0);
}

void ScalingTest::aboutWindowKeepsItsProportions()
{
    Acercade window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shot = window.grab().toImage();
    QCOMPARE(shot.size(), QSize(398, 185) * m_factor);
    // The grey line at y = 136 is one pixel thick at 96 DPI, and as thick as
    // the layout is scaled.
    const int x = int(200 * m_factor);
    int thickness = 0;
    for (int y = int(130 * m_factor); y < int(142 * m_factor); ++y)
        thickness += shot.pixelColor(x, y) == QColor(128, 128, 128);
    QCOMPARE(thickness, int(m_factor));
    auto *icon = window.findChild<QLabel *>(QStringLiteral("picIcon"));
    QCOMPARE(icon->pixmap().deviceIndependentSize(), QSizeF(32, 32));
    QCOMPARE(icon->pixmap().size(), QSize(32, 32) * m_factor);
    auto *title = window.findChild<QLabel *>(QStringLiteral("lblTitle"));
    QCOMPARE(title->font().pointSize(), 24);
}

QTEST_MAIN(ScalingTest)
#include "scaling_test.moc"
