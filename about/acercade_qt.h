// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The About window: product name and version, a credit line, the icon, and
// three buttons: close, open the home page, start the system-information
// program. There is at most one; open() makes it, or brings it forward, and
// closing it unloads it. The work behind its buttons lives in keyvalue.h,
// sysinfo.h and the platform layer; this class only wires it to the window.
#pragma once

#include <QColor>
#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "about/acercadeform.h"
#include "about/sysinfo.h"

class QLabel;
class QPushButton;

class Acercade : public QDialog
{
    Q_OBJECT

public:
    // The window's links to the system, replaceable as a whole so that tests
    // neither read the machine's registry, start programs, open browsers nor
    // wait on a message box.
    struct Services {
        about::SysInfoServices sysInfo;
        std::function<void(QWidget *window, const QString &message)> showMessage;
        std::function<bool(QWidget *window, const QString &address)> openAddress;
    };
    static Services systemServices();

    using Control = about::Control;
    static constexpr std::size_t ControlCount = about::ControlCount;

    // The converter's About key: loads the window with `services` if it is not
    // open (placed beside `beside`) and shows it, or brings the open one to
    // the front. Returns the window, which closing deletes.
    static Acercade *open(const QWidget *beside = nullptr, Services services = systemServices());

    explicit Acercade(Services services = systemServices());
    ~Acercade() override;

    void StartSysInfo();
    bool GetKeyValue(std::int32_t KeyRoot, const std::string &KeyName, const std::string &SubKeyRef,
                     std::string &KeyVal);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void load();
    void takeColours();
    void openHomePage();
    void placeBeside(const QWidget *owner);
    QWidget *control(Control c) const { return m_controls[static_cast<std::size_t>(c)]; }
    QLabel *label(Control c) const;
    QPushButton *button(Control c) const;

    std::array<QWidget *, ControlCount> m_controls{};
    Services m_services;
    QColor m_lineColour;
};
