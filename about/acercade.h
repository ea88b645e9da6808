// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The About window: product name and version, a credit line, the icon, and
// three buttons: close, open the home page, start the system-information
// program. There is at most one; open() makes it, or brings it forward, and
// closing it unloads it. The work behind its buttons lives in keyvalue.h,
// sysinfo.h and the platform layer; this class only wires it to the window.
#pragma once

#include <QDialog>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "registry.h"

class QLabel;
class QPushButton;

class Acercade : public QDialog
{
    Q_OBJECT

public:
    static inline const QString HomePage = QStringLiteral("https://divisalix.org");

    // The converter's About key: loads the window if it is not open (placed
    // beside `beside`) and shows it, or brings the open one to the front.
    static void open(const QWidget *beside = nullptr);
    // The open About window, if there is one.
    static Acercade *current();

    explicit Acercade(QWidget *parent = nullptr);
    ~Acercade() override;

    void StartSysInfo();
    bool GetKeyValue(std::int32_t KeyRoot, const std::string &KeyName, const std::string &SubKeyRef,
                     std::string &KeyVal);

    // What the home-page button's last opening returned; nothing reads it.
    std::intptr_t homePageResult() const { return m_homePageResult; }

    // The window's links to the system, replaceable so that tests neither
    // start programs nor open browsers nor wait on a message box.
    using ProgramStarter = std::function<bool(const std::string &path)>;
    using Messenger = std::function<void(QWidget *window, const QString &message)>;
    using AddressOpener = std::function<std::intptr_t(QWidget *window, const QString &address)>;
    void setRegistry(std::unique_ptr<platform::Registry> registry);
    void setProgramStarter(ProgramStarter starter);
    void setMessenger(Messenger messenger);
    void setAddressOpener(AddressOpener opener);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void load();
    void openHomePage();
    platform::Registry &registry();

    QLabel *picIcon = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblDescription = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdSysInfo = nullptr;

    std::unique_ptr<platform::Registry> m_registry;
    ProgramStarter m_startProgram;
    Messenger m_showMessage;
    AddressOpener m_openAddress;
    std::intptr_t m_homePageResult = 0;
};
