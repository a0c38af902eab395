// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kestrine {

// Makes Qt's accessibility describe the program's own widgets as what they are to a user:
// die pictures as buttons that roll, the support window as a dialog, the announcer as a
// notification. Safe to call repeatedly.
void installAccessibility();

} // namespace kestrine
