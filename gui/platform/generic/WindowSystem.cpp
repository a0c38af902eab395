// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

// Any platform without a module of its own (neither Windows nor Linux): the window is placed with
// the frame Qt knows of, and nothing more is asked.
#include "gui/platform/WindowSystem.h"

#include <QMargins>
#include <QWidget>
#include <QWindow>

namespace kestrine::windowSystem {

void keepOutOfTaskbar(QWidget*) {}

void placeCentredWithFrame(QWidget* window) {
    centreWithFrame(window,
                    window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins());
}

void markRunning() {}

} // namespace kestrine::windowSystem
