// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

// Any platform without a room of its own (Qt's offscreen platform, a Linux build without
// libxcb): the window is placed by its geometry alone, and nothing more is asked.
#include "WindowSystem.h"

namespace kestrine::windowSystem {

bool clientsPlaceWindows() {
    return true;
}

void keepOutOfTaskbar(QWidget*) {}

std::optional<QMargins> frameBeforeMapping(QWidget*) {
    return std::nullopt;
}

void onceFramed(QWidget*, std::function<void(const QMargins&)>) {}

} // namespace kestrine::windowSystem
