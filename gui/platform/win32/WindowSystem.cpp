// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows: the window manager is the system itself, which tells a window's frame as soon as
// the window exists, and keeps a tool window out of the taskbar by its style alone.
#include "gui/platform/WindowSystem.h"

#include <windows.h>

#include <QMargins>
#include <QWidget>
#include <QWindow>

namespace kestrine::windowSystem {

void keepOutOfTaskbar(QWidget*) {
    // Qt gives a Qt::Tool window the tool window style, which the taskbar leaves out.
}

void placeCentredWithFrame(QWidget* window) {
    // Creating the native window is enough for the system to have framed it.
    window->winId();
    centreWithFrame(window,
                    window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins());
}

void markRunning() {
    // A named mutex in the global namespace, which every session sees; the installer tests its
    // name (packaging/windows/installer.nsi). The handle is never closed: Windows closes it when
    // the process ends, crashed or not, and so the installer never waits for a program that is
    // gone. Another user's copy may find it already made by the first and unopenable: the
    // installer's own look at the program's file covers that copy.
    CreateMutexW(nullptr, FALSE, L"Global\\OrvenalKestrineRunning");
}

} // namespace kestrine::windowSystem
