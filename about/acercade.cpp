// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "acercade.h"

#include "artwork.h"
#include "classicfont.h"
#include "keyvalue.h"
#include "process.h"
#include "shell.h"
#include "sysinfo.h"
#include "taskbar.h"
#include "twips.h"

#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int ClientWidth = 5970;
constexpr int ClientHeight = 2775;

constexpr TwipsRect PicIconPlace{240, 240, 540, 540};             // tab 1
constexpr TwipsRect LblTitlePlace{1080, 240, 3885, 480};          // tab 4
constexpr TwipsRect LblVersionPlace{1050, 780, 3885, 345};        // tab 5
constexpr TwipsRect LblDescriptionPlace{1200, 1125, 3885, 330};   // tab 3
constexpr TwipsRect Command1Place{1680, 1440, 3015, 375};         // tab 6
constexpr TwipsRect CmdOKPlace{840, 2160, 1500, 345};             // tab 0
constexpr TwipsRect CmdSysInfoPlace{3720, 2160, 1485, 345};       // tab 2
constexpr int Line1Left = 240, Line1Right = 5804, Line1Top = 2040; // grey, one pixel

const QColor TitleColour(255, 255, 0);
const QColor LineColour(128, 128, 128);

QPointer<Acercade> &theWindow()
{
    static QPointer<Acercade> window;
    return window;
}

QLabel *makeLabel(QWidget *parent, const char *name, const TwipsRect &place)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place.toPixels());
    return label;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, const TwipsRect &place)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place.toPixels());
    return button;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void showMessageBox(QWidget *window, const QString &message)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Divisalix"), message, QMessageBox::Ok, window);
    box.exec();
}

} // namespace

void Acercade::open(const QWidget *beside)
{
    QPointer<Acercade> &window = theWindow();
    if (!window) {
        window = new Acercade;
        if (beside)
            window->move(beside->frameGeometry().topRight() + QPoint(16, 0));
    }
    window->show();
    window->raise();
    window->activateWindow();
}

Acercade *Acercade::current()
{
    return theWindow();
}

Acercade::Acercade(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_startProgram(platform::startProgram)
    , m_showMessage(showMessageBox)
    , m_openAddress(platform::openAddress)
{
    setObjectName(QStringLiteral("Acercade"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(classicWindowFont());
    setFixedSize(twipsToPixels(ClientWidth, ClientHeight));

    picIcon = makeLabel(this, "picIcon", PicIconPlace);
    picIcon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picIcon->setLineWidth(2);
    picIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picIcon->setPixmap(applicationIcon().pixmap(QSize(32, 32), picIcon->devicePixelRatioF()));
    picIcon->setFocusPolicy(Qt::StrongFocus);
    picIcon->setAccessibleName(QStringLiteral("Icono de Divisalix"));

    lblTitle = makeLabel(this, "lblTitle", LblTitlePlace);
    lblTitle->setFont(classicFont(24));
    setTextColour(lblTitle, TitleColour);
    lblVersion = makeLabel(this, "lblVersion", LblVersionPlace);
    lblVersion->setFont(classicFont(12));
    setTextColour(lblVersion, TitleColour);
    lblDescription = makeLabel(this, "lblDescription", LblDescriptionPlace);
    lblDescription->setText(QStringLiteral("Hecho por el equipo de Divisalix"));
    setTextColour(lblDescription, Qt::black);

    Command1 = makeButton(this, "Command1", HomePage, Command1Place);
    cmdOK = makeButton(this, "cmdOK", QStringLiteral("Aceptar"), CmdOKPlace);
    cmdSysInfo = makeButton(this, "cmdSysInfo", QStringLiteral("&Info. del sistema..."), CmdSysInfoPlace);
    cmdOK->setDefault(true);
    for (QWidget *w : std::initializer_list<QWidget *>{lblDescription, Command1, cmdOK, cmdSysInfo})
        w->setAccessibleName(w->property("text").toString().remove(u'&'));
    Command1->setAccessibleDescription(QStringLiteral("Abre la página de inicio en el navegador"));
    cmdSysInfo->setAccessibleDescription(QStringLiteral("Inicia el programa de información del sistema"));

    setTabOrder(cmdOK, picIcon);
    setTabOrder(picIcon, cmdSysInfo);
    setTabOrder(cmdSysInfo, Command1);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command1, &QPushButton::clicked, this, &Acercade::openHomePage);
    connect(cmdSysInfo, &QPushButton::clicked, this, &Acercade::StartSysInfo);

    platform::keepOffTaskbar(this);
    load();
    cmdOK->setFocus();
}

Acercade::~Acercade() = default;

void Acercade::load()
{
    setWindowTitle(QStringLiteral("Acerca de Divisalia"));
    lblVersion->setText(QStringLiteral("Versión Beta"));
    lblTitle->setText(QStringLiteral("Divisalia"));
    lblVersion->setAccessibleName(lblVersion->text());
    lblTitle->setAccessibleName(lblTitle->text());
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
    m_homePageResult = m_openAddress(this, HomePage);
}

platform::Registry &Acercade::registry()
{
    if (!m_registry)
        m_registry = platform::systemRegistry();
    return *m_registry;
}

void Acercade::StartSysInfo()
{
    sysinfo::StartSysInfo({
        registry(),
        platform::fileName,
        m_startProgram,
        [this](const std::string &message) { m_showMessage(this, QString::fromStdString(message)); },
    });
}

bool Acercade::GetKeyValue(std::int32_t KeyRoot, const std::string &KeyName, const std::string &SubKeyRef,
                           std::string &KeyVal)
{
    return keyvalue::GetKeyValue(registry(), KeyRoot, KeyName, SubKeyRef, KeyVal);
}

void Acercade::setRegistry(std::unique_ptr<platform::Registry> registry)
{
    m_registry = std::move(registry);
}

void Acercade::setProgramStarter(ProgramStarter starter)
{
    m_startProgram = std::move(starter);
}

void Acercade::setMessenger(Messenger messenger)
{
    m_showMessage = std::move(messenger);
}

void Acercade::setAddressOpener(AddressOpener opener)
{
    m_openAddress = std::move(opener);
}
