// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows: the window manager is the system itself, which tells a window's frame as soon as
// the window exists, and keeps a tool window out of the taskbar by its style alone.
#include "WindowSystem.h"

#include <QWidget>
#include <QWindow>

namespace kestrine::windowSystem {

bool clientsPlaceWindows() {
    return true;
}

void keepOutOfTaskbar(QWidget*) {
    // Qt gives a Qt::Tool window the tool window style, which the taskbar leaves out.
}

std::optional<QMargins> frameBeforeMapping(QWidget* window) {
    // Creating the native window is enough for the system to have framed it.
    window->winId();
    if (!window->windowHandle()) {
        return std::nullopt;
    }
    return window->windowHandle()->frameMargins();
}

void onceFramed(QWidget*, std::function<void(const QMargins&)>) {}

} // namespace kestrine::windowSystem
