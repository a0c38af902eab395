// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/platform/WindowSystem.h"

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace kestrine::windowSystem {

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void centreWithFrame(QWidget* window, const QMargins& frame) {
    QRect outer = QRect(QPoint(), window->size()).marginsAdded(frame);
    outer.moveCenter(window->screen()->availableGeometry().center());
    // The client area's place: the window manager keeps it there and frames it.
    window->setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), window->size()));
}

} // namespace kestrine::windowSystem
