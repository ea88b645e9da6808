// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "about/placement.h"

#include <QTest>

// The About window's frame beside the converter's. The frames are 400 x 210
// and 333 x 280 pixels, 15 pixels apart; screens are described by the area
// their panels leave free.
class PlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void besideTheConverterInsideTheScreen_data();
    void besideTheConverterInsideTheScreen();
};

// With the sizes above, right is the converter's x + 348 (333 + 15), left is x - 415 (400 + 15),
// below is y + 295 (280 + 15) and above is y - 225 (210 + 15).
void PlacementTest::besideTheConverterInsideTheScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("converter"); // top-left of its frame
    QTest::addColumn<QPoint>("expected");

    const QRect screen(0, 0, 1280, 1024);
    QTest::newRow("room on the right -> right, tops level") << screen << QPoint(100, 100) << QPoint(448, 100);
    // 947 + 333 = 1280, so the converter touches the right edge and only the left has room: 947 -
    // 415 = 532.
    QTest::newRow("right edge -> left") << screen << QPoint(947, 300) << QPoint(532, 300);
    QTest::newRow("left edge -> right") << screen << QPoint(0, 300) << QPoint(348, 300);
    QTest::newRow("top edge -> right") << screen << QPoint(500, 0) << QPoint(848, 0);
    QTest::newRow("bottom edge -> right") << screen << QPoint(500, 744) << QPoint(848, 744);
    QTest::newRow("top-left corner -> right") << screen << QPoint(0, 0) << QPoint(348, 0);
    QTest::newRow("top-right corner -> left") << screen << QPoint(947, 0) << QPoint(532, 0);
    QTest::newRow("bottom-left corner -> right") << screen << QPoint(0, 744) << QPoint(348, 744);
    QTest::newRow("bottom-right corner -> left") << screen << QPoint(947, 744) << QPoint(532, 744);
    // Level tops would put the lower edge at 900 + 210 = 1110, so the frame moves up to 1024 - 210
    // = 814.
    QTest::newRow("converter half below the screen -> right, slid up")
        << screen << QPoint(100, 900) << QPoint(448, 814);

    // Right would end at 200 + 348 + 400 = 948, beyond 800, and left would start at -215.
    QTest::newRow("too narrow for either side -> below")
        << QRect(0, 0, 800, 1024) << QPoint(200, 100) << QPoint(200, 395);
    // Below would end at 320 + 295 + 210 = 825, beyond 600.
    QTest::newRow("too narrow, converter at the bottom -> above")
        << QRect(0, 0, 800, 600) << QPoint(200, 320) << QPoint(200, 95);
    // Above would start at -125 and below would end at 605; 640 - 400 = 240 is the largest x that
    // fits.
    QTest::newRow("no room on any side -> inside, as near the right as it fits")
        << QRect(0, 0, 640, 480) << QPoint(100, 100) << QPoint(240, 100);
    QTest::newRow("screen smaller than the window -> its top-left corner")
        << QRect(0, 0, 390, 200) << QPoint(10, 10) << QPoint(0, 0);

    // The free area ends at x = 3200, not 1920: its left edge counts too.
    QTest::newRow("second screen on the right, converter at its right edge -> left")
        << QRect(1280, 0, 1920, 1080) << QPoint(2867, 200) << QPoint(2452, 200);
    QTest::newRow("screen left of the origin, converter at its right edge -> left")
        << QRect(-1920, 0, 1920, 1080) << QPoint(-333, 100) << QPoint(-748, 100);
    QTest::newRow("panel on top, converter under it -> right, below the panel")
        << QRect(0, 32, 1280, 992) << QPoint(100, 10) << QPoint(448, 32);
    // Left would start at 520 - 415 = 105, which is under the panel that ends at 200.
    QTest::newRow("panel on the left takes the room on that side -> below")
        << QRect(200, 0, 800, 1024) << QPoint(520, 100) << QPoint(520, 395);
    QTest::newRow("the same screen without the panel -> left")
        << QRect(0, 0, 1000, 1024) << QPoint(520, 100) << QPoint(105, 100);
}

void PlacementTest::besideTheConverterInsideTheScreen()
{
    QFETCH(QRect, available);
    QFETCH(QPoint, converter);
    QFETCH(QPoint, expected);
    const QRect owner(converter, QSize(333, 280));
    const QSize frame(400, 210);

    const QPoint place = placeBeside(owner, frame, available);

    QCOMPARE(place, expected);
    QVERIFY(available.contains(place));
    // A frame larger than the free area cannot lie wholly in it, so the 390 x 200 case is held
    // only to its top-left corner.
    if (frame.width() <= available.width() && frame.height() <= available.height())
        QVERIFY(available.contains(QRect(place, frame)));
}

// No application object is made: the test handles only points, sizes and rectangles.
QTEST_APPLESS_MAIN(PlacementTest)
#include "acercade_placement_test.moc"
