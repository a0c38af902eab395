// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace kestrine {

// Tells assistive technology something worth hearing while the focus stays where it is, as a
// notification that nobody sees. Every announcement is told afresh, so the same words twice
// are spoken twice.
//
// From Qt 6.8 on the words go out as an announcement of the window: UI Automation's
// notification on Windows, which Narrator and NVDA speak, and AT-SPI's announcement on Linux.
// Qt 6.4 knows no announcements and its UI Automation tells nothing of a widget shown, so
// there the widget itself, named by the words, shows afresh: the "showing" change that Orca
// speaks.
class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& words);
};

} // namespace kestrine
