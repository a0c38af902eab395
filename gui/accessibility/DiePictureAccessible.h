// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace kestrine {

class DiePicture;

// A die picture is a button to assistive technology: it has a name ("Roll six-sided dice")
// and a press action that rolls, as a click does.
class DiePictureAccessible final : public QAccessibleWidget {
public:
    explicit DiePictureAccessible(DiePicture* picture);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};

} // namespace kestrine
