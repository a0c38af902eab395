#pragma once

#include <QWidget>

namespace kestrine {

// Tells assistive technology something worth hearing while the focus stays where it is: a
// notification that nobody sees. Screen readers speak a notification when it starts showing,
// so every announcement shows it afresh, and the same words twice are spoken twice.
class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& words);
};

} // namespace kestrine
