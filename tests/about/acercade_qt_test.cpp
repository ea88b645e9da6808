// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "about/acercade_qt.h"
#include "about/scheme.h"
#include "registry/registryfile.h"

#include "tests/registrynames.h"
#include "tests/aboutwindow.h"
#include "tests/messagebox.h"
#include "tests/tempdir.h"
#include "tests/tabwalk.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <map>
#include <optional>

namespace {

// The length goes along because a string_view need not end in a zero; the bytes are read as UTF-8,
// so accented letters come out whole.
QString text(std::string_view words)
{
    return QString::fromUtf8(words.data(), qsizetype(words.size()));
}
const QString HomePage = text(about::HomePage);
const QString UnavailableMessage = text(about::UnavailableMessage);

layout::Rgb rgb(QRgb pixel)
{
    return {static_cast<unsigned char>(qRed(pixel)), static_cast<unsigned char>(qGreen(pixel)),
            static_cast<unsigned char>(qBlue(pixel))};
}

// A label as the window shows it: the colour most of its pixels have, its
// background, and the others, its text: the text's own colour where the
// strokes are whole, blends of it into the background at their edges.
struct Ink {
    QRgb background = 0;
    // How many pixels have each colour, keyed without alpha. While inkOf() counts, the background
    // is in here too; it is erased before the Ink is returned.
    std::map<QRgb, int> text;
    // The keys have their alpha cleared, while qRgb() sets it to 0xff, so the colour asked for is
    // masked first: yellow, 0xffffff00, is looked up as 0x00ffff00.
    bool shows(QRgb colour) const { return text.contains(colour & RGB_MASK); }
    // The contrast of the text's own colour, which stands out most.
    double contrast() const
    {
        // 1 is the ratio of a colour to itself, so a label drawn in one flat colour, with no text
        // to see, gives 1 and misses the 4.5 the dark palette test asks for.
        double most = 1;
        for (const auto &[colour, count] : text)
            most = std::max(most, about::contrast(rgb(colour), rgb(background)));
        return most;
    }
};

// Counts each pixel's colour, takes the commonest as the background and leaves the rest as text.
// Of 100 pixels with 80 of the face, 15 yellow and 5 blended, the face becomes the background and
// yellow and the blends stay. The image must have at least one pixel, or there is no largest count
// to point at.
Ink inkOf(const QImage &image)
{
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++ink.text[image.pixel(x, y) & RGB_MASK];
    // The projection compares the counts, not the colours. Between equal counts the first in the
    // map wins, which is the lower colour value.
    ink.background = std::ranges::max_element(ink.text, {}, &std::pair<const QRgb, int>::second)->first;
    ink.text.erase(ink.background);
    return ink;
}

// The label as the window draws it, on the window's face; the buttons
// that the layout has overlap two labels' lower edges are left out.
Ink inkOf(QWidget *label)
{
    return inkOf(label->grab().toImage());
}

} // namespace

// Qt Test runs the private slots as tests, with init() before and cleanup() after each one, and
// after each row of a test that has a _data slot. The window is looked up through aboutWindow()
// whenever it is needed rather than kept in a member, since several tests close it.
class AcercadeTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsItsTextsAndLayout();
    void openingTwiceGivesOneWindow();
    void tabOrderAndFocus();
    void closes_data();
    void closes();
    void reopensWithTheSameTexts();
    void enterOnAnotherButtonPressesThatButton();
    void homePageButtonOpensTheHomePage();
    void homePageWithoutABrowserIsToldWithTheAddress();
    void sysInfoButtonShowsTheMessageWhenNothingIsFound();
    void sysInfoStartsThePathTheRegistryNames();
    void messageBoxIsPlainAndClosesWithEnterOrEsc_data();
    void messageBoxIsPlainAndClosesWithEnterOrEsc();
    void labelsKeepTheirLookInTheDefaultPalette();
    void creditLineIsWrittenInTheTextsOwnHue();
    void labelsReadInADarkPalette();
    void pictureShowsItsFocus();

private:
    // Services that read the test's registry file and keep what the window
    // asked for instead of doing it.
    Acercade::Services services();
    Acercade *openWindow(Acercade::Services services);
    Acercade *openWindow() { return openWindow(services()); }
    void writeRegistry(const std::string &contents) { m_dir->write("hklm.reg", contents); }
    // Needs an open window, since the lookup starts from aboutWindow(). Gives null when no child
    // has both this name and the type T.
    template <typename T> static T *child(const char *name)
    {
        return aboutWindow()->findChild<T *>(QString::fromLatin1(name));
    }

    std::optional<TempDir> m_dir;
    QStringList m_messages;
    QStringList m_started;
    QStringList m_opened;
};

// The file starts as a bare header with no key in it, so a lookup finds nothing unless the test
// writes its own registry first.
void AcercadeTest::init()
{
    m_dir.emplace();
    writeRegistry("REGEDIT4\n");
}

void AcercadeTest::cleanup()
{
    // The window goes first, because its services hold `this` and write to the lists cleared
    // below. Where the test has already closed it, the pointer is null and delete does nothing.
    delete aboutWindow();
    m_dir.reset();
    m_messages.clear();
    m_started.clear();
    m_opened.clear();
}

// Starts from the real services and replaces those that would act outside the test. A test that
// wants a real one back, such as the message box, copies it from systemServices() again.
Acercade::Services AcercadeTest::services()
{
    Acercade::Services services = Acercade::systemServices();
    const std::filesystem::path registry = m_dir->path() / "hklm.reg";
    // The path is captured by value because the function outlives this call. Every call makes a
    // new RegistryFile on the same path, so what a test writes later is still found.
    services.sysInfo.openRegistry = [registry] { return std::make_unique<registry::RegistryFile>(registry); };
    // Answers true, as if the program had started, and so no message is expected to follow.
    services.sysInfo.startProgram = [this](const std::string &path) {
        m_started << QString::fromStdString(path);
        return true;
    };
    services.showMessage = keepMessagesIn(m_messages);
    // Only a request that names the about window succeeds. With another window the answer is
    // false, the window tells its user that no browser was found, and the home-page test fails on
    // that message.
    services.openAddress = [this](QWidget *window, const QString &address) {
        m_opened << address;
        return window == aboutWindow();
    };
    return services;
}

// Waits until the window is active, since the tests of keys and focus depend on it. Gives null if
// that does not happen in time: QVERIFY cannot be used in a function that returns a value, so the
// caller checks the result.
Acercade *AcercadeTest::openWindow(Acercade::Services services)
{
    Acercade::open(nullptr, std::move(services));
    Acercade *window = aboutWindow();
    if (window && QTest::qWaitForWindowActive(window))
        return window;
    return nullptr;
}

void AcercadeTest::showsItsTextsAndLayout()
{
    Acercade *window = openWindow();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Acerca de Divisalia"));
    QCOMPARE(window->size(), QSize(398, 185));
    // Equal limits mean that the user cannot resize the window.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!window->parentWidget());
    QCOMPARE(window->windowType(), Qt::Window);
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    // Pixels at 96 DPI of the twips layout.
    const struct {
        const char *name;
        QString text;
        QRect place;
    } controls[] = {
        {"lblTitle", QStringLiteral("Divisalia"), {72, 16, 259, 32}},
        {"lblVersion", QStringLiteral("Versión Beta"), {70, 52, 259, 23}},
        {"lblDescription", QStringLiteral("Hecho por el equipo de Divisalix"), {80, 75, 259, 22}},
        {"Command1", HomePage, {112, 96, 201, 25}},
        {"cmdOK", QStringLiteral("Aceptar"), {56, 144, 100, 23}},
        {"cmdSysInfo", QStringLiteral("&Info. del sistema..."), {248, 144, 99, 23}},
    };
    for (const auto &c : controls) {
        QWidget *control = child<QWidget>(c.name);
        QVERIFY2(control, c.name);
        // Read through the property system because labels and buttons both have a "text" property
        // but no common class that declares it. The & in a button's text is part of the string: it
        // marks the letter pressed with Alt.
        QCOMPARE(control->property("text").toString(), c.text);
        QCOMPARE(control->geometry(), c.place);
    }
    QCOMPARE(child<QLabel>("picIcon")->geometry(), QRect(16, 16, 36, 36));
    // Measured independently of the screen's scale: an image of 64 pixels at a ratio of 2 counts
    // as 32.
    QCOMPARE(child<QLabel>("picIcon")->pixmap().deviceIndependentSize(), QSizeF(32, 32));
    QCOMPARE(child<QLabel>("lblTitle")->font().pointSize(), 24);
    QCOMPARE(child<QLabel>("lblVersion")->font().pointSize(), 12);
    QCOMPARE(child<QLabel>("lblTitle")->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    QCOMPARE(child<QLabel>("lblVersion")->palette().color(QPalette::WindowText), QColor(255, 255, 0));
}

void AcercadeTest::openingTwiceGivesOneWindow()
{
    QVERIFY(openWindow());
    Acercade *first = aboutWindow();
    QVERIFY(openWindow());
    QCOMPARE(aboutWindow(), first);
    // The same pointer alone would not rule out a second window beside the first, so they are
    // counted as well.
    QCOMPARE(aboutWindows(), 1);
}

void AcercadeTest::tabOrderAndFocus()
{
    QVERIFY(openWindow());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdOK"));
    // The order both front ends keep (tests/taborder.tsv).
    const QStringList expected = tests::tabOrderOf("about");
    // Two empty lists would compare equal, so an order that could not be found must fail here.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(tests::tabWalk(expected.size()), expected);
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
    QWidget *widget = aboutWindow()->findChild<QWidget *>(focused);
    widget->setFocus();
    // A row with key 0 must name a push button, as the cast below does not check it. The widget
    // may be destroyed by the press, so nothing after it uses the pointer.
    if (key)
        QTest::keyClick(widget, Qt::Key(key));
    else
        QTest::mouseClick(static_cast<QPushButton *>(widget), Qt::LeftButton);
    QCOMPARE(aboutWindows(), 0); // unloaded, not just hidden
    QVERIFY(!aboutWindow());
    // Closing must be all that happened: an Enter that also reached another button would leave an
    // entry in one of these lists.
    QVERIFY(m_opened.isEmpty() && m_started.isEmpty() && m_messages.isEmpty());
}

void AcercadeTest::reopensWithTheSameTexts()
{
    QVERIFY(openWindow());
    aboutWindow()->close();
    QCOMPARE(aboutWindows(), 0);
    Acercade *again = openWindow();
    QVERIFY(again);
    QCOMPARE(again->windowTitle(), QStringLiteral("Acerca de Divisalia"));
    QCOMPARE(child<QLabel>("lblTitle")->text(), QStringLiteral("Divisalia"));
    QCOMPARE(child<QLabel>("lblVersion")->text(), QStringLiteral("Versión Beta"));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdOK"));
}

// Aceptar is the default button, but a focused button takes Enter for itself. The message proves
// that cmdSysInfo was pressed, and the window still being there proves that Aceptar was not.
void AcercadeTest::enterOnAnotherButtonPressesThatButton()
{
    QVERIFY(openWindow());
    child<QPushButton>("cmdSysInfo")->setFocus();
    QTest::keyClick(child<QPushButton>("cmdSysInfo"), Qt::Key_Return);
    QCOMPARE(m_messages, QStringList{UnavailableMessage});
    QCOMPARE(aboutWindows(), 1);
}

void AcercadeTest::homePageButtonOpensTheHomePage()
{
    QVERIFY(openWindow());
    QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(m_opened, QStringList{HomePage});
    QVERIFY(m_messages.isEmpty()); // opened: nothing to tell
    QCOMPARE(aboutWindows(), 1);
}

void AcercadeTest::homePageWithoutABrowserIsToldWithTheAddress()
{
    Acercade::Services noBrowser = services();
    noBrowser.openAddress = [this](QWidget *, const QString &address) {
        m_opened << address;
        return false; // what the desktop answers when it finds no browser
    };
    // The recorder from services() gives way to the real box, so that its text can be checked as
    // the user sees it.
    noBrowser.showMessage = Acercade::systemServices().showMessage;
    QVERIFY(openWindow(noBrowser));
    // Arranged before the click, because the click does not return while the box is open. `seen`
    // is filled in meanwhile and read afterwards.
    const auto seen = closeNextMessageBox(Qt::Key_Return);
    QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(m_opened, QStringList{HomePage});
    verifyMessageBox(*seen, text(about::NoBrowserMessage));
    // A check that fails inside a helper function only leaves that helper, so the test has to stop
    // itself.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(aboutWindows(), 1);
}

void AcercadeTest::sysInfoButtonShowsTheMessageWhenNothingIsFound()
{
    writeRegistry("Windows Registry Editor Version 5.00\n");
    QVERIFY(openWindow());
    QTest::keyClick(aboutWindow(), Qt::Key_I, Qt::AltModifier);
    // A button pressed by its shortcut plays an animated click, which ends later from the event
    // loop, so the comparison is retried until the message arrives. The checks below rely on that
    // wait.
    QTRY_COMPARE(m_messages, QStringList{UnavailableMessage});
    QVERIFY(m_started.isEmpty());
    QCOMPARE(aboutWindows(), 1);
}

// Follows a path with an accented letter from file to program: C3 B3 is the UTF-8 for ó, and the
// bytes must reach startProgram unchanged to decode to the same word. The escape ends before the n
// only because n is no hex digit; a letter from a to f there would be read as part of it.
void AcercadeTest::sysInfoStartsThePathTheRegistryNames()
{
    QVERIFY(openWindow());
    // Read at the press, not when the window was made.
    writeRegistry("Windows Registry Editor Version 5.00\n\n" + registrynames::section(registrynames::PathKey) + "\""
                  + registrynames::PathValue + "\"=\"/usr/bin/informaci\xC3\xB3n\"\n");
    QTest::mouseClick(child<QPushButton>("cmdSysInfo"), Qt::LeftButton);
    QCOMPARE(m_started, QStringList{QStringLiteral("/usr/bin/información")});
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(aboutWindows(), 1);
}

void AcercadeTest::messageBoxIsPlainAndClosesWithEnterOrEsc_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void AcercadeTest::messageBoxIsPlainAndClosesWithEnterOrEsc()
{
    QFETCH(int, key);
    Acercade::Services withTheRealBox = services();
    withTheRealBox.showMessage = Acercade::systemServices().showMessage;
    QVERIFY(openWindow(withTheRealBox));
    const auto seen = closeNextMessageBox(Qt::Key(key));
    aboutWindow()->StartSysInfo(); // returns once the box is closed
    verifyMessageBox(*seen, UnavailableMessage);
    if (QTest::currentTestFailed())
        return;
    // NoIcon is what makes the box plain.
    QCOMPARE(seen->icon, QMessageBox::NoIcon);
    QVERIFY(seen->focused);
    QCOMPARE(aboutWindows(), 1);
}

// The titles yellow and the credit line black, on the light face of Qt's
// own palette: the window's look.
void AcercadeTest::labelsKeepTheirLookInTheDefaultPalette()
{
    Acercade *window = openWindow();
    QVERIFY(window);
    const QRgb yellow = qRgb(255, 255, 0);
    QVERIFY(inkOf(child<QLabel>("lblTitle")).shows(yellow));
    QVERIFY(inkOf(child<QLabel>("lblVersion")).shows(yellow));
    QVERIFY(inkOf(child<QLabel>("lblDescription")).shows(qRgb(0, 0, 0)));
}

// Dark text in a hue other than black, its three channels unlike: the credit
// line is written in that hue, each channel as the palette has it.
void AcercadeTest::creditLineIsWrittenInTheTextsOwnHue()
{
    Acercade *window = openWindow();
    QVERIFY(window);
    // A copy of the window's palette with one role changed. Setting it on the window passes it on
    // to the labels, as a theme change would.
    QPalette hued = window->palette();
    hued.setColor(QPalette::WindowText, QColor(24, 60, 140));
    window->setPalette(hued);
    QLabel *credit = child<QLabel>("lblDescription");
    QVERIFY2(inkOf(credit).shows(qRgb(24, 60, 140)),
             qPrintable(QStringLiteral("written in %1").arg(credit->palette().color(QPalette::WindowText).name())));
}

// A dark theme arriving while the window is open: every label and the line
// under them read against the dark face, at 4.5 to 1 or more.
void AcercadeTest::labelsReadInADarkPalette()
{
    Acercade *window = openWindow();
    QVERIFY(window);
    QPalette dark = window->palette();
    dark.setColor(QPalette::Window, QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::WindowText, QColor(0xff, 0xff, 0xff));
    window->setPalette(dark);
    for (const char *name : {"lblTitle", "lblVersion", "lblDescription"}) {
        const Ink ink = inkOf(child<QLabel>(name));
        // Masked like the colours in Ink. Checked before the contrast, so that a label which kept
        // a light background of its own cannot pass.
        QCOMPARE(ink.background, qRgb(0x24, 0x24, 0x24) & RGB_MASK);
        QVERIFY2(ink.contrast() >= 4.5, qPrintable(QStringLiteral("%1: %2 to 1").arg(name).arg(ink.contrast())));
    }
    const int y = layout::twipsToPixels(about::Line1.top);
    // A strip one pixel high across the whole window, at the line's height. Whichever of the line
    // and the face covers more of it counts as the background, and the other is measured against
    // it.
    const QImage line = window->grab(QRect(0, y, window->width(), 1)).toImage();
    QVERIFY2(inkOf(line).contrast() >= 4.5, qPrintable(QStringLiteral("line: %1 to 1").arg(inkOf(line).contrast())));
}

// The icon is a tab stop; while it has the focus, the focus shows around it.
void AcercadeTest::pictureShowsItsFocus()
{
    Acercade *window = openWindow();
    QVERIFY(window);
    QWidget *picture = child<QWidget>("picIcon");
    // Taken while Aceptar has the focus, as it does when the window opens; one Tab from there
    // leads to the icon.
    const QImage unfocused = picture->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), picture);
    const QImage focused = picture->grab().toImage();
    // Each differing pixel adds one. The icon's label is 36 pixels wide, so at a scale of 1 at
    // least 36 must change; an unbroken ring one pixel thick along its edge would change 4 x 35 =
    // 140.
    int changed = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            changed += focused.pixel(x, y) != unfocused.pixel(x, y);
    // A ring around the icon, not a stray pixel.
    QVERIFY2(changed >= picture->width(), qPrintable(QStringLiteral("%1 pixels changed").arg(changed)));
    QTest::keyClick(picture, Qt::Key_Tab);
    // Once the focus moves on, no trace of the ring may stay behind.
    QCOMPARE(picture->grab().toImage(), unfocused);
}

// Makes the QApplication that widgets need, then runs the slots. The class is declared in a source
// file, so its generated meta-object code is included at the end, after the declaration it refers
// to.
QTEST_MAIN(AcercadeTest)
#include "acercade_qt_test.moc"
