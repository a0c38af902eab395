// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace kestrine {

// How an error reaches the user. The program shows a modal message box; tests answer it.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void report(QWidget* parent, const QString& message) = 0;
};

class MessageBoxReporter final : public ErrorReporter {
public:
    void report(QWidget* parent, const QString& message) override;
};

} // namespace kestrine
