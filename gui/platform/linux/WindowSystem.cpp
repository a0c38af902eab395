// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

// The Linux desktops. Qt decides at start which window system the program talks to: on X11
// the window manager is asked through the X11 module (x11/); Wayland lets a client ask none
// of these things, since its compositor places every window and keeps its own taskbar;
// anything else (Qt's offscreen platform) has no frames.
#include "gui/platform/WindowSystem.h"

#include "gui/platform/x11/X11Desktop.h"

#include <QMargins>

namespace kestrine::windowSystem {

void keepOutOfTaskbar(QWidget* window) {
    if (xcb_connection_t* x = x11::connection()) {
        x11::keepOutOfTaskbar(x, window);
    }
}

void placeCentredWithFrame(QWidget* window) {
    if (onWayland()) {
        return;
    }
    if (xcb_connection_t* x = x11::connection()) {
        x11::placeCentredWithFrame(x, window);
        return;
    }
    centreWithFrame(window, QMargins());
}

void markRunning() {}

} // namespace kestrine::windowSystem
