// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;
class QWidget;

namespace kestrine {

// Tells assistive technology something worth hearing while the focus stays where it is, from
// the window of the given widget, as a notification that nobody sees. Every announcement is
// told afresh, so the same words twice are spoken twice.
//
// From Qt 6.8 on the words go out as an announcement of the window: UI Automation's
// notification on Windows, which Narrator and NVDA speak, and AT-SPI's announcement on Linux.
// Qt 6.4 knows no announcements, so there a hidden notification in the widget (Notification),
// named by the words, shows afresh: the "showing" change that Orca speaks.
void announce(QWidget* from, const QString& words);

} // namespace kestrine
