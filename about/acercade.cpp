// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "about/acercade.h"

#include "widgets/accessiblename.h"
#include "resources/artwork.h"
#include "widgets/classicfont.h"
#include "about/keyvalue.h"
#include "widgets/message.h"
#include "about/placement.h"
#include "platform/process.h"
#include "platform/browser.h"
#include "about/sysinfo.h"
#include "widgets/taborder.h"
#include "platform/taskbar.h"
#include "widgets/twips.h"
#include "widgets/windowflags.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <utility>

namespace {

using Control = Acercade::Control;

enum class Kind { Picture, Label, Button };

// One row of the table that makeControl() turns into a widget. `control` picks the slot in
// m_controls and `tab` the place in the tab order, and the two are independent: cmdOK is the sixth
// row but has tab position 0.
struct ControlPlace {
    Control control;
    const char *name;
    Kind kind;
    const char *caption; // nullptr: set when the window loads; for the picture, what a reader calls it
    // Left, top, width and height in twips, 1440 to the inch: 15 twips are one pixel at 96 DPI, so
    // the picture's 540 makes 36 pixels.
    TwipsRect place;
    int tab;
};

constexpr char HomePage[] = "https://divisalix.org";

// The controls in the order they were laid out. Labels take no focus: their
// tab positions only keep the others in order.
// clang-format off
constexpr ControlPlace ControlPlaces[] = {
    {Control::picIcon, "picIcon", Kind::Picture, "Icono de Divisalix", {240, 240, 540, 540}, 1},
    {Control::lblTitle, "lblTitle", Kind::Label, nullptr, {1080, 240, 3885, 480}, 4},
    {Control::lblVersion, "lblVersion", Kind::Label, nullptr, {1050, 780, 3885, 345}, 5},
    {Control::lblDescription, "lblDescription", Kind::Label, "Hecho por el equipo de Divisalix",
     {1200, 1125, 3885, 330}, 3},
    {Control::Command1, "Command1", Kind::Button, HomePage, {1680, 1440, 3015, 375}, 6},
    {Control::cmdOK, "cmdOK", Kind::Button, "Aceptar", {840, 2160, 1500, 345}, 0},
    {Control::cmdSysInfo, "cmdSysInfo", Kind::Button, "&Info. del sistema...", {3720, 2160, 1485, 345}, 2},
};
// clang-format on
static_assert(std::size(ControlPlaces) == Acercade::ControlCount);

// Proves at build time that the tab positions are a permutation of 0 to 6. With seven rows it is
// enough that none is out of range and none occurs twice: then no position can be left out. The
// constructor relies on this when it fills inTabOrder by position.
constexpr bool tabPositionsRunFromZero()
{
    std::array<bool, std::size(ControlPlaces)> taken{};
    for (const ControlPlace &c : ControlPlaces) {
        if (c.tab < 0 || c.tab >= int(taken.size()) || taken[std::size_t(c.tab)])
            return false;
        taken[std::size_t(c.tab)] = true;
    }
    return true;
}
static_assert(tabPositionsRunFromZero());

// What a screen reader says beyond a caption that says too little.
constexpr std::pair<Control, const char *> ControlDescriptions[] = {
    {Control::Command1, "Abre la página de inicio en el navegador"},
    {Control::cmdSysInfo, "Inicia el programa de información del sistema"},
};

constexpr int ClientWidth = 5970;
constexpr int ClientHeight = 2775;
// At 96 DPI the line lies at pixel 136, between the bottom of Command1 (1815 twips, pixel 121) and
// the top of the lower buttons (2160 twips, pixel 144).
constexpr int Line1Left = 240, Line1Right = 5804, Line1Top = 2040; // grey, one pixel

const QColor TitleColour(255, 255, 0);
const QColor LineColour(128, 128, 128);

// QPointer turns null by itself when the window is deleted, so once a closed window is gone the
// next open() finds none and makes a new one.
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
    // 32 pixels of icon plus the 2-pixel frame on both sides fill the 36-pixel box. Passing the
    // device pixel ratio asks for a sharper image on dense screens, 64 by 64 at a ratio of 2.
    picture->setPixmap(applicationIcon().pixmap(QSize(32, 32), picture->devicePixelRatioF()));
    picture->setFocusPolicy(Qt::StrongFocus);
    picture->setAccessibleName(name);
    return picture;
}

QWidget *makeControl(QWidget *window, const ControlPlace &c)
{
    // The null captions of lblTitle and lblVersion become empty text here; load() fills them in.
    const QString caption = c.caption ? QString::fromUtf8(c.caption) : QString();
    QWidget *control = nullptr;
    switch (c.kind) {
    case Kind::Picture:
        control = makePicture(window, caption);
        break;
    case Kind::Label:
        control = new QLabel(caption, window);
        nameAfterCaption(control);
        break;
    case Kind::Button:
        control = new QPushButton(caption, window);
        nameAfterCaption(control);
        break;
    }
    control->setObjectName(QString::fromLatin1(c.name));
    control->setGeometry(c.place.toPixels());
    return control;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

Acercade::Services Acercade::systemServices()
{
    return {registry::systemRegistry, platform::fileName, platform::startProgram, ::showMessage, platform::openAddress};
}

// `services` is used only when a window is made; while one is open the argument is dropped and the
// window keeps the services it has.
void Acercade::open(const QWidget *beside, Services services)
{
    QPointer<Acercade> &window = theWindow();
    if (!window) {
        window = new Acercade(std::move(services));
        if (beside)
            window->placeBesideOwner(beside);
    }
    // A window manager can minimise it even without a minimise button, and
    // with no taskbar button the About key is then the only way back.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

Acercade *Acercade::current()
{
    return theWindow();
}

Acercade::Acercade(Services services)
    : QDialog(nullptr, platform::ownerlessWindowType() | FixedWindowFlags)
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("Acercade"));
    // Closing deletes the window, and so do accept() and reject(), which is what empties
    // theWindow(). A window that is to be closed must therefore have been made with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(classicWindowFont());
    setFixedSize(twipsToPixels(ClientWidth, ClientHeight));

    std::array<QWidget *, ControlCount> inTabOrder{};
    for (const ControlPlace &c : ControlPlaces) {
        QWidget *made = makeControl(this, c);
        // Indexed by the enum value, not by the row, so the rows may be reordered; a control
        // without a row would leave a null pointer for label() and button() to return.
        m_controls[static_cast<std::size_t>(c.control)] = made;
        inTabOrder[static_cast<std::size_t>(c.tab)] = made;
    }
    chainTabOrder(inTabOrder);
    for (const auto &[c, description] : ControlDescriptions)
        control(c)->setAccessibleDescription(QString::fromUtf8(description));

    label(Control::lblTitle)->setFont(classicFont(24));
    label(Control::lblVersion)->setFont(classicFont(12));
    setTextColour(label(Control::lblTitle), TitleColour);
    setTextColour(label(Control::lblVersion), TitleColour);
    setTextColour(label(Control::lblDescription), Qt::black);

    button(Control::cmdOK)->setDefault(true);
    connect(button(Control::cmdOK), &QPushButton::clicked, this, &QDialog::accept);
    connect(button(Control::Command1), &QPushButton::clicked, this, &Acercade::openHomePage);
    connect(button(Control::cmdSysInfo), &QPushButton::clicked, this, &Acercade::StartSysInfo);

    platform::keepOffTaskbar(this);
    load();
    button(Control::cmdOK)->setFocus();
}

Acercade::~Acercade() = default;

QLabel *Acercade::label(Control c) const
{
    // Unchecked cast: valid for the rows of Kind::Label, and for the picture, which is a QLabel
    // too.
    return static_cast<QLabel *>(control(c));
}

QPushButton *Acercade::button(Control c) const
{
    return static_cast<QPushButton *>(control(c));
}

void Acercade::load()
{
    setWindowTitle(QStringLiteral("Acerca de Divisalia"));
    label(Control::lblVersion)->setText(QStringLiteral("Versión Beta"));
    label(Control::lblTitle)->setText(QStringLiteral("Divisalia"));
    // makeControl() named these two while their text was still empty, so they are named again once
    // it is set.
    nameAfterCaption(label(Control::lblVersion));
    nameAfterCaption(label(Control::lblTitle));
}

void Acercade::placeBesideOwner(const QWidget *owner)
{
    // This window's frame is not known before the window manager has framed
    // it; the owner's, from the same window manager, stands in for it.
    const QRect ownerFrame = owner->frameGeometry();
    // Adds the owner's frame thickness to this window's size. With an owner of 400 by 300 in a
    // frame of 408 by 335, 8 and 35 are added, so 398 by 185 becomes 406 by 220.
    const QSize frame = size() + (ownerFrame.size() - owner->size());
    move(placeBeside(ownerFrame, frame, owner->screen()->availableGeometry()));
}

void Acercade::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(LineColour, 1)); // one pixel at 96 DPI, scaled with the layout
    const int y = twipsToPixels(Line1Top);
    painter.drawLine(twipsToPixels(Line1Left), y, twipsToPixels(Line1Right), y);
}

void Acercade::openHomePage()
{
    m_homePageResult = m_services.openAddress(this, QString::fromLatin1(HomePage));
}

void Acercade::StartSysInfo()
{
    // Held in a local because about::StartSysInfo() is given a reference: the registry has to live
    // until that call returns.
    const std::unique_ptr<registry::Registry> registry = m_services.openRegistry();
    about::StartSysInfo({
        *registry,
        m_services.fileName,
        m_services.startProgram,
        [this](const std::string &message) { m_services.showMessage(this, QString::fromStdString(message)); },
    });
}

bool Acercade::GetKeyValue(std::int32_t KeyRoot, const std::string &KeyName, const std::string &SubKeyRef,
                           std::string &KeyVal)
{
    return about::GetKeyValue(*m_services.openRegistry(), KeyRoot, KeyName, SubKeyRef, KeyVal);
}
