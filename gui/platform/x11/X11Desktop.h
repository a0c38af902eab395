// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <xcb/xcb.h>

class QWidget;

// What the windows ask of an X11 window manager, through libxcb and the EWMH conventions.
namespace kestrine::x11 {

// The program's connection to the X server; none unless it runs on X11.
xcb_connection_t* connection();

// Sets _NET_WM_STATE_SKIP_TASKBAR on the window, before it is mapped.
void keepOutOfTaskbar(xcb_connection_t* x, QWidget* window);

// Centres the window with the frame the window manager puts round it. The frame is learnt
// from the window manager's _NET_FRAME_EXTENTS on the window, which it sets when asked with
// _NET_REQUEST_FRAME_EXTENTS (where it offers that) or when it frames the window. Until then
// the window is placed without it, and placed again when it comes.
void placeCentredWithFrame(xcb_connection_t* x, QWidget* window);

} // namespace kestrine::x11
