// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The windows that the program places itself, the refusal's box and the
// About window, where a window manager frames them: on X11, under the
// window manager of tests/desktop/run-on-desktop.sh, whose panel leaves the
// work area smaller than the screen. The frames are read as the window
// manager reports them to every client (_NET_FRAME_EXTENTS around the
// window's place on the screen), not as Qt believes them: a window placed
// before it is framed can land a title bar away from where Qt meant it, and
// Qt's own reckoning would not see it.
#include "about/placement.h"
#include "converter/calculadora_qt.h"
#include "converter/refusalplace.h"
#include "tests/aboutwindow.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

// How long a window manager may take to frame or move a window, on a loaded
// machine, before a test gives up on it.
constexpr int FramingTime = 30000;

xcb_connection_t *connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t rootWindow()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

xcb_atom_t atom(const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection(), xcb_intern_atom(connection(), 0, std::strlen(name), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// The first `count` numbers of a window's CARDINAL property, if it has them.
std::optional<std::vector<quint32>> cardinals(xcb_window_t window, const char *property, quint32 count)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection(), xcb_get_property(connection(), 0, window, atom(property), XCB_ATOM_CARDINAL, 0, count), nullptr);
    std::optional<std::vector<quint32>> values;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= int(count * 4)) {
        const auto *first = static_cast<const quint32 *>(xcb_get_property_value(reply));
        values.emplace(first, first + count);
    }
    std::free(reply);
    return values;
}

// Where `widget` (a window) is on the screen with the frame the window
// manager gave it; nothing until the window is shown and framed.
std::optional<QRect> frameOnScreen(const QWidget *widget)
{
    const auto window = xcb_window_t(widget->winId());
    xcb_get_window_attributes_reply_t *attributes =
        xcb_get_window_attributes_reply(connection(), xcb_get_window_attributes(connection(), window), nullptr);
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    const auto extents = cardinals(window, "_NET_FRAME_EXTENTS", 4); // left, right, top, bottom
    if (!viewable || !extents)
        return std::nullopt;
    xcb_get_geometry_reply_t *size =
        xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), window), nullptr);
    xcb_translate_coordinates_reply_t *place = xcb_translate_coordinates_reply(
        connection(), xcb_translate_coordinates(connection(), window, rootWindow(), 0, 0), nullptr);
    std::optional<QRect> frame;
    if (size && place) {
        const auto [left, right, top, bottom] = std::array{(*extents)[0], (*extents)[1], (*extents)[2], (*extents)[3]};
        frame = QRect(place->dst_x - int(left), place->dst_y - int(top), size->width + int(left + right),
                      size->height + int(top + bottom));
    }
    std::free(size);
    std::free(place);
    return frame;
}

// The frame once the window manager has framed the window, or an empty
// rectangle if it never does.
QRect framed(const QWidget *widget)
{
    std::optional<QRect> frame;
    if (!QTest::qWaitFor([&] { return (frame = frameOnScreen(widget)).has_value(); }, FramingTime))
        return {};
    return *frame;
}

// The part of the screen the window manager leaves to windows.
QRect workArea()
{
    const auto area = cardinals(rootWindow(), "_NET_WORKAREA", 4);
    return area ? QRect(int((*area)[0]), int((*area)[1]), int((*area)[2]), int((*area)[3])) : QRect();
}

layout::Rect rect(const QRect &r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

} // namespace

class FramedTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void refusalLeavesTheDisplayInSight_data();
    void refusalLeavesTheDisplayInSight();
    void aboutStandsBesideTheConverter_data();
    void aboutStandsBesideTheConverter();

private:
    // Puts the converter's frame at `across` and `down` of the room the work
    // area leaves it (0 the left or top edge, 1 the right or bottom one) and
    // returns its frame, once the window manager has it there.
    QRect placeConverter(double across, double down);
    // Puts the converter over the panel at the bottom, `across` as above,
    // its frame's top `abovePanel` pixels above the work area's lower edge.
    QRect hangConverter(double across, int abovePanel);
    QRect moveConverter(QPoint corner);
    QRect displayOnScreen() const;

    std::unique_ptr<Calculadora> m_converter;
    QRect m_area;
};

void FramedTest::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "these tests need an X server");
    m_area = workArea();
    QVERIFY2(m_area.isValid(), "no window manager tells the work area");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY2(m_area != screen, "the work area is the whole screen: a panel left out would go unseen");
}

void FramedTest::init()
{
    m_converter = std::make_unique<Calculadora>();
    m_converter->setBeeper([] {});
    m_converter->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_converter.get(), FramingTime));
    QVERIFY2(framed(m_converter.get()).isValid(), "the window manager did not frame the converter");
}

void FramedTest::cleanup()
{
    delete aboutWindow();
    m_converter.reset();
}

QRect FramedTest::placeConverter(double across, double down)
{
    const QRect frame = framed(m_converter.get());
    return moveConverter(QPoint(m_area.left() + int(across * (m_area.width() - frame.width())),
                                m_area.top() + int(down * (m_area.height() - frame.height()))));
}

QRect FramedTest::hangConverter(double across, int abovePanel)
{
    const QRect frame = framed(m_converter.get());
    return moveConverter(
        QPoint(m_area.left() + int(across * (m_area.width() - frame.width())), m_area.bottom() + 1 - abovePanel));
}

QRect FramedTest::moveConverter(QPoint corner)
{
    m_converter->move(corner);
    std::optional<QRect> there;
    if (!QTest::qWaitFor(
            [&] {
                // Where the window manager has it, and where the window
                // has heard it is, which it places the others from.
                there = frameOnScreen(m_converter.get());
                return there && there->topLeft() == corner && m_converter->frameGeometry().topLeft() == corner;
            },
            FramingTime))
        return {};
    return *there;
}

QRect FramedTest::displayOnScreen() const
{
    const auto *display = m_converter->findChild<QLineEdit *>(QStringLiteral("Display"));
    const auto window = xcb_window_t(m_converter->winId());
    xcb_translate_coordinates_reply_t *place = xcb_translate_coordinates_reply(
        connection(), xcb_translate_coordinates(connection(), window, rootWindow(), 0, 0), nullptr);
    const QRect onScreen = place ? display->geometry().translated(place->dst_x, place->dst_y) : QRect();
    std::free(place);
    return onScreen;
}

// Where the converter stands, as a share of the room the work area leaves it
// across and down.
// across and `down` of the room the work area leaves it; or, where
// `displayAbovePanel` is not 0, hanging over the panel at the bottom, its
// display's lower edge that many pixels above the work area's: too little
// room for the box below the display on the work area, enough on the whole
// screen.
void FramedTest::refusalLeavesTheDisplayInSight_data()
{
    QTest::addColumn<double>("across");
    QTest::addColumn<double>("down");
    QTest::addColumn<int>("displayAbovePanel");
    QTest::newRow("in the middle of the screen: below the display") << 0.5 << 0.5 << 0;
    QTest::newRow("at the top left") << 0.0 << 0.0 << 0;
    QTest::newRow("at the bottom") << 0.5 << 1.0 << 0;
    QTest::newRow("at the bottom right") << 1.0 << 1.0 << 0;
    QTest::newRow("over the panel, the display just above it: above the display, off the panel") << 0.5 << 0.0 << 60;
}

void FramedTest::refusalLeavesTheDisplayInSight()
{
    QFETCH(double, across);
    QFETCH(double, down);
    QFETCH(int, displayAbovePanel);
    QRect converter = placeConverter(across, down);
    if (displayAbovePanel)
        converter = hangConverter(across, displayAbovePanel + displayOnScreen().bottom() + 1 - converter.top());
    QVERIFY2(converter.isValid(), "the converter did not go where it was moved");
    const QRect display = displayOnScreen();

    QRect box;
    QTimer::singleShot(0, [&box] {
        QWidget *shown = QApplication::activeModalWidget();
        if (!qobject_cast<QMessageBox *>(shown))
            return;
        box = framed(shown);
        QTest::keyClick(shown, Qt::Key_Return);
    });
    m_converter->findChild<QPushButton *>(QStringLiteral("Borrar"))->click();
    m_converter->findChild<QPushButton *>(QStringLiteral("Aeuros"))->click(); // a lone space: refused
    QVERIFY2(box.isValid(), "no framed message box");

    QVERIFY2(!box.intersects(display), "the message box covers the display");
    QVERIFY(m_area.contains(box));
    const layout::Point expected =
        converter::placeRefusal(rect(converter), rect(display), box.width(), box.height(), rect(m_area));
    QCOMPARE(box.topLeft(), QPoint(expected.x, expected.y));
}

// As above; where `abovePanel` is not 0, hanging over the panel, its top
// that many pixels above the work area's lower edge: the About window beside
// it slides up off the panel.
void FramedTest::aboutStandsBesideTheConverter_data()
{
    QTest::addColumn<double>("across");
    QTest::addColumn<double>("down");
    QTest::addColumn<int>("abovePanel");
    QTest::newRow("in the middle of the screen: on its right, level with it") << 0.5 << 0.5 << 0;
    QTest::newRow("at the right edge: on its left") << 1.0 << 0.3 << 0;
    QTest::newRow("at the right edge, over the panel: on its left, above the panel") << 1.0 << 0.0 << 100;
}

void FramedTest::aboutStandsBesideTheConverter()
{
    QFETCH(double, across);
    QFETCH(double, down);
    QFETCH(int, abovePanel);
    const QRect converter = abovePanel ? hangConverter(across, abovePanel) : placeConverter(across, down);
    QVERIFY2(converter.isValid(), "the converter did not go where it was moved");

    const QRect about = framed(Acercade::open(m_converter.get()));
    QVERIFY2(about.isValid(), "the window manager did not frame the About window");
    QVERIFY2(!about.intersects(converter), "the About window covers the converter");
    QVERIFY(m_area.contains(about));
    const layout::Point expected = about::placeBeside(rect(converter), {about.width(), about.height()}, rect(m_area));
    QCOMPARE(about.topLeft(), QPoint(expected.x, expected.y));
    if (across == 0.5)
        QCOMPARE(about.top(), converter.top());
}

QTEST_MAIN(FramedTest)
#include "framed_test.moc"
