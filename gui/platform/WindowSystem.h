// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QMargins;
class QWidget;

namespace kestrine::windowSystem {

// What a top-level window asks of the desktop it runs on, beyond what Qt offers, as the
// windows mean it. Each platform's folder beside this header keeps its own way of asking, and
// the build picks one; where a desktop cannot do a thing, asking does nothing. Nothing here
// waits for the desktop to answer.

// Whether the program talks to a Wayland compositor, which places every window and decides
// which one is active, on the user's input alone: a client can do neither.
bool onWayland();

// Leaves the window out of the desktop's taskbar. Called before each showing: a window
// manager forgets a closed window's wishes.
void keepOutOfTaskbar(QWidget* window);

// Places the window with its frame in the centre of its screen's free area. Called before
// each showing. It is placed at once, with the frame the desktop is known to put round it;
// where that is not known yet, it is placed again as soon as the desktop tells it. Where the
// desktop places every window itself (Wayland), nothing is done.
void placeCentredWithFrame(QWidget* window);

// Lets the program's Windows installer and uninstaller see that it runs, from any session,
// before they write or remove a file: a look at the file itself can only say that nothing had
// it open a moment ago. Called once at start, it holds until the program ends, however it
// ends. Elsewhere a package manager replaces the files and asks nothing: it does nothing.
void markRunning();

// For the platform modules: puts the window's client area where its frame, of the given size, is
// centred on the screen's free area.
void centreWithFrame(QWidget* window, const QMargins& frame);

} // namespace kestrine::windowSystem
