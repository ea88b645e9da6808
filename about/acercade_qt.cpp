// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "about/acercade_qt.h"

#include "about/keyvalue.h"
#include "about/placement.h"
#include "about/scheme.h"
#include "about/sysinfo.h"
#include "platform/browser_qt.h"
#include "platform/taskbar_qt.h"
#include "resources/artwork.h"
#include "widgets_qt/accessiblename.h"
#include "widgets_qt/classicfont_qt.h"
#include "widgets_qt/convert.h"
#include "widgets_qt/focus.h"
#include "widgets_qt/message_qt.h"
#include "widgets_qt/screen.h"
#include "widgets_qt/taborder_qt.h"
#include "widgets_qt/windowflags.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

using Control = Acercade::Control;
using about::ControlKind;

using widgets_qt::colour;
using widgets_qt::fromUtf8;

// The one window open() works with. The window deletes itself on closing, and QPointer then turns
// null by itself, so the next open() makes a new one. A window constructed directly is not
// recorded here.
QPointer<Acercade> &theWindow()
{
    static QPointer<Acercade> window;
    return window;
}

QLabel *makePicture(QWidget *window, const QString &name)
{
    auto *picture = new QLabel(window);
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture->setLineWidth(2);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(applicationIcon().pixmap(QSize(32, 32), picture->devicePixelRatioF()));
    // A QLabel takes no focus by default, but the picture has a place among the Tab stops, second
    // after the OK button.
    picture->setFocusPolicy(Qt::StrongFocus);
    picture->setAccessibleName(name);
    widgets_qt::showFocusOf(picture);
    return picture;
}

// The kind fixes the real type behind the returned pointer: QLabel for pictures and labels,
// QPushButton for buttons. Acercade::label() and Acercade::button() cast back on the strength of
// this.
QWidget *newControl(QWidget *window, ControlKind kind, const QString &caption)
{
    switch (kind) {
    case ControlKind::Picture:
        return makePicture(window, caption);
    case ControlKind::Label: {
        auto *label = new QLabel(caption, window);
        widgets_qt::nameAfterCaption(label);
        return label;
    }
    case ControlKind::Button: {
        auto *button = new QPushButton(caption, window);
        widgets_qt::nameAfterCaption(button);
        return button;
    }
    }
    std::abort(); // every kind has its case above, which the build checks
}

QWidget *makeControl(QWidget *window, const about::ControlPlace &c)
{
    QWidget *control = newControl(window, c.kind, fromUtf8(c.caption));
    control->setObjectName(fromUtf8(c.name));
    // Places are in twips, 1440 to the inch: at 96 DPI, 15 twips make a pixel, so the picture's
    // 240, 240 becomes 16, 16.
    control->setGeometry(widgets_qt::toPixels(c.place));
    if (!c.description.empty())
        control->setAccessibleDescription(fromUtf8(c.description));
    return control;
}

// Changes one role in a copy of the widget's palette, so its other colours stay as they were.
void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

Acercade::Services Acercade::systemServices()
{
    // The order must match the fields of Services: registry and programs, message box, browser.
    return {about::SysInfoServices::system(), widgets_qt::showMessage, platform::openAddress};
}

// `services` and `beside` count only when a window is made; with one already open both are
// ignored, and it keeps the services and the place it has.
Acercade *Acercade::open(const QWidget *beside, Services services)
{
    QPointer<Acercade> &window = theWindow();
    if (!window) {
        window = new Acercade(std::move(services));
        if (beside)
            window->placeBeside(beside);
    }
    // A window manager can minimise it even without a minimise button, and
    // with no taskbar button the About key is then the only way back.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

Acercade::Acercade(Services services)
    : QDialog(nullptr, platform::ownerlessWindowType() | widgets_qt::FixedWindowFlags)
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("Acercade"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(widgets_qt::classicWindowFont());
    setFixedSize(widgets_qt::twipsToPixels(about::ClientWidth, about::ClientHeight));

    // Slots go by the control's enum value, not by its row. ControlPlaces has exactly one row for
    // each control, so after this loop no slot is null, which control() and its callers rely on.
    for (const about::ControlPlace &c : about::ControlPlaces)
        m_controls[static_cast<std::size_t>(c.control)] = makeControl(this, c);
    std::array<QWidget *, ControlCount> inTabOrder{};
    // Collects the widgets made above in tab order: cmdOK, picIcon, cmdSysInfo, the three labels,
    // Command1. It has to follow the loop that fills m_controls.
    std::ranges::transform(about::TabOrder, inTabOrder.begin(),
                           [this](const about::ControlPlace &c) { return control(c.control); });
    widgets_qt::chainTabOrder(inTabOrder);

    label(Control::lblTitle)->setFont(widgets_qt::classicFont(about::TitlePointSize));
    label(Control::lblVersion)->setFont(widgets_qt::classicFont(about::VersionPointSize));
    takeColours();

    button(Control::cmdOK)->setDefault(true);
    // accept() closes the dialog, and WA_DeleteOnClose then deletes it, so a pointer returned by
    // open() is no longer valid after this button.
    connect(button(Control::cmdOK), &QPushButton::clicked, this, &QDialog::accept);
    connect(button(Control::Command1), &QPushButton::clicked, this, &Acercade::openHomePage);
    connect(button(Control::cmdSysInfo), &QPushButton::clicked, this, &Acercade::StartSysInfo);

    setAccessibleName(fromUtf8(about::WindowAccessibleName));
    platform::keepOffTaskbar(this);
    platform::typeAsDialog(this);
    load();
    button(Control::cmdOK)->setFocus();
}

Acercade::~Acercade() = default;

// The cast is unchecked: pass only controls whose kind is Label or Picture.
QLabel *Acercade::label(Control c) const
{
    return static_cast<QLabel *>(control(c));
}

// Likewise unchecked: only for Command1, cmdOK and cmdSysInfo.
QPushButton *Acercade::button(Control c) const
{
    return static_cast<QPushButton *>(control(c));
}

void Acercade::load()
{
    setWindowTitle(fromUtf8(about::LoadedCaption));
    label(Control::lblVersion)->setText(fromUtf8(about::LoadedVersion));
    label(Control::lblTitle)->setText(fromUtf8(about::LoadedTitle));
    // Both titles were made with empty captions, so the names taken from them then were empty too;
    // they are taken again now that the texts are set.
    widgets_qt::nameAfterCaption(label(Control::lblVersion));
    widgets_qt::nameAfterCaption(label(Control::lblTitle));
}

void Acercade::placeBeside(const QWidget *owner)
{
    using namespace widgets_qt;
    // size() leaves out the title bar and border, while the placement is worked out for the whole
    // frame.
    const QSize frame = framedSize(size(), owner);
    placeFrame(this, toQPoint(about::placeBeside(windowRect(owner), {frame.width(), frame.height()}, workArea(owner))),
               owner);
}

// Reads the window's own palette, not the labels', so the colours given to the labels never feed
// back into the scheme. The labels must exist by now. The line has no widget; its colour is kept
// for paintEvent(), which update() asks for.
void Acercade::takeColours()
{
    // Qt on Linux tells no high-contrast setting; a palette of light text on
    // a dark face is the case to read in.
    const about::Scheme scheme{widgets_qt::rgb(palette().color(QPalette::WindowText)),
                               widgets_qt::rgb(palette().color(QPalette::Window))};
    for (const Control c : {Control::lblTitle, Control::lblVersion, Control::lblDescription})
        setTextColour(label(c), colour(about::labelColour(c, scheme)));
    m_lineColour = colour(about::lineColour(scheme));
    update();
}

void Acercade::changeEvent(QEvent *event)
{
    // A theme changed while the window is open: the desktop's, or one given
    // to the program.
    if (event->type() == QEvent::PaletteChange)
        takeColours();
    // takeColours() sets palettes on the labels only, so the events this causes go to them and do
    // not bring the window back here.
    QDialog::changeEvent(event);
}

void Acercade::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(m_lineColour, 1)); // one pixel at 96 DPI, scaled with the layout
    // At 96 DPI the top of 2040 twips gives y = 136, and the left end of 240 gives x = 16.
    const int y = layout::twipsToPixels(about::Line1.top);
    painter.drawLine(layout::twipsToPixels(about::Line1.left), y, layout::twipsToPixels(about::Line1.right), y);
}

void Acercade::openHomePage()
{
    // Without a browser nothing would happen that a user can see.
    if (!m_services.openAddress(this, fromUtf8(about::HomePage)))
        m_services.showMessage(this, fromUtf8(about::NoBrowserMessage));
}

void Acercade::StartSysInfo()
{
    // The about:: is needed: the bare name would find this member, which takes no arguments.
    // Messages from the start go to the window's own message service.
    about::StartSysInfo(m_services.sysInfo, [this](const std::string &message) {
        m_services.showMessage(this, QString::fromStdString(message));
    });
}

bool Acercade::GetKeyValue(std::int32_t KeyRoot, const std::string &KeyName, const std::string &SubKeyRef,
                           std::string &KeyVal)
{
    // The registry is opened anew for each call, and the temporary that holds it lives until the
    // call has returned. On failure the result is false and KeyVal is empty.
    return about::GetKeyValue(*m_services.sysInfo.openRegistry(), KeyRoot, KeyName, SubKeyRef, KeyVal);
}
