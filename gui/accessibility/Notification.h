// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace kestrine {

// A notification for assistive technology alone, where Qt has no announcements (before 6.8):
// no size, nothing to paint, no focus, no mouse; its role is a notification. announce() names
// it and shows it afresh.
class Notification final : public QWidget {
    Q_OBJECT
public:
    explicit Notification(QWidget* parent);
};

} // namespace kestrine
