#include "Announcer.h"

namespace kestrine {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Announcer"));
    // No size and nothing to paint: it exists for assistive technology alone.
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Announcer::announce(const QString& words) {
    setAccessibleName(words);
    // Hiding and showing again sends the "showing" state change that screen readers speak.
    hide();
    show();
}

} // namespace kestrine
