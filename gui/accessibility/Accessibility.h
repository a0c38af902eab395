// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct QMetaObject;

namespace kestrine {

// Makes Qt's accessibility describe the program's own widgets as what they are to a user:
// die pictures as buttons that roll, the notification that stands in for announcements before
// Qt 6.8 as a notification, and the windows named to describeAsDialog as dialogs. Safe to call
// repeatedly.
void installAccessibility();

// Has the top-level widgets of the given class described as dialogs, named by their title as
// a window is: to assistive technology a plain widget would otherwise be a "filler".
void describeAsDialog(const QMetaObject& type);

} // namespace kestrine
