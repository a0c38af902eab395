#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

"""How a desktop's taskbar sees a window, through libwnck (the library behind the XFCE and
MATE taskbars):  window-manager.py TITLE
prints  in_taskbar=0|1 frame=X,Y,WIDTH,HEIGHT  for the window of that title, frame included."""
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("Wnck", "3.0")
from gi.repository import Gtk, Wnck  # noqa: E402

Gtk.init([])
screen = Wnck.Screen.get_default()
screen.force_update()
found = [window for window in screen.get_windows() if window.get_name() == sys.argv[1]]
if len(found) != 1:
    sys.exit(f"{len(found)} windows named {sys.argv[1]!r}")
window = found[0]
x, y, width, height = window.get_geometry()
print(f"in_taskbar={0 if window.is_skip_tasklist() else 1} frame={x},{y},{width},{height}")
