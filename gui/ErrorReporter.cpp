// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/ErrorReporter.h"

#include <QMessageBox>

namespace kestrine {

// Shows the message in a modal warning box with a single OK button; exec() returns only once the
// user has dismissed it.
void MessageBoxReporter::report(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Orvenal Kestrine"), message,
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorReport"));
    box.exec();
}

} // namespace kestrine
