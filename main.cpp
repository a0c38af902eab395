// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/DieRollMain.h"
#include "gui/platform/WindowSystem.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    kestrine::windowSystem::markRunning();
    QApplication application(argc, argv);
    // On Wayland the window's app id, by which the desktop finds its menu entry and icon. On
    // X11 the desktop matches the window's class, the program's name, with the entry's
    // StartupWMClass.
    QGuiApplication::setDesktopFileName(QStringLiteral(KESTRINE_APP_ID));
    QApplication::setStyle(QStringLiteral("Fusion"));
    kestrine::DieRollMain window;
    window.show();
    return QApplication::exec();
}
