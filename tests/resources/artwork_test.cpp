// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The pictures compiled into the program are the committed pictures, pixel
// for pixel, though they are stored as plain pixels made when building.
#include "resources/artwork.h"

#include <QGuiApplication>
#include <QColorSpace>
#include <QImage>
#include <QTest>

namespace {

// Only what is drawn: the committed PNG files also name their colour space,
// which the stored pixels do not keep (it changes nothing on the screen).
QImage pixels(const QImage &image)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    result.setColorSpace(QColorSpace());
    return result;
}

} // namespace

class ArtworkTest : public QObject
{
    Q_OBJECT

private slots:
    void picturesAreTheCommittedOnes_data();
    void picturesAreTheCommittedOnes();
};

void ArtworkTest::picturesAreTheCommittedOnes_data()
{
    QTest::addColumn<QImage>("compiledIn");
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QSize>("shown"); // the part of the committed picture the program shows

    const QIcon icon = applicationIcon();
    for (const int size : {16, 32, 64}) {
        QTest::addRow("%d pixel icon", size)
            << icon.pixmap(size).toImage() << QStringLiteral("divisalix-%1.png").arg(size) << QSize(size, size);
    }
    QTest::newRow("background, as far as the window shows it")
        << backgroundPicture(1.0).toImage() << QStringLiteral("background.jpg") << QSize(331, 252);
    QTest::newRow("background for a scale factor of 2")
        << backgroundPicture(2.0).toImage() << QStringLiteral("background@2x.jpg") << QSize(662, 504);
}

void ArtworkTest::picturesAreTheCommittedOnes()
{
    QFETCH(QImage, compiledIn);
    QFETCH(QString, committed);
    QFETCH(QSize, shown);
    const QImage original(QStringLiteral(DIVISALIX_RESOURCES_DIR "/") + committed);
    QVERIFY(!original.isNull());
    QCOMPARE(compiledIn.size(), shown);
    QCOMPARE(pixels(compiledIn), pixels(original.copy(QRect(QPoint(0, 0), shown))));
}

QTEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
