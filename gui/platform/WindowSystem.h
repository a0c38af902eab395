// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>

#include <QMargins>

class QWidget;

namespace kestrine::windowSystem {

// What a top-level window can ask of the desktop it runs on, beyond what Qt offers. Each
// platform's folder beside this header implements it, and the build picks one; where a
// desktop cannot do a thing, asking does nothing and the program works on.

// Whether the desktop lets a client place its own windows. Wayland does not: the compositor
// places every window.
bool clientsPlaceWindows();

// Asks the window manager to leave the window out of its taskbar. Must be called before each
// time the window is mapped, since a window manager forgets a withdrawn window's state.
void keepOutOfTaskbar(QWidget* window);

// The frame the window manager is going to put around the window, asked of it before the
// window is mapped (so that the window can be placed frame included on its first opening).
// Empty where the desktop cannot say; no margins where no window manager runs.
std::optional<QMargins> frameBeforeMapping(QWidget* window);

// Calls framed, once, with the frame the window manager puts around the window when it frames
// it on its next mapping: for window managers that do not tell it beforehand. Never called
// where the desktop does not say.
void onceFramed(QWidget* window, std::function<void(const QMargins&)> framed);

} // namespace kestrine::windowSystem
