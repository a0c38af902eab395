/*
 * Lets assistive technology press a die picture: the installed factory wraps it as a button whose
 * press action emits the picture's own clicked signal.
 */
#include "DiePictureAccessible.h"

#include "DiePicture.h"

namespace kestrine {

namespace {

QAccessibleInterface* forDiePictures(const QString& className, QObject* object) {
    if (className == QLatin1String(DiePicture::staticMetaObject.className())) {
        return new DiePictureAccessible(static_cast<DiePicture*>(object));
    }
    // Null leaves the object to the other factories.
    return nullptr;
}

} // namespace

DiePictureAccessible::DiePictureAccessible(DiePicture* picture)
    : QAccessibleWidget(picture, QAccessible::Button) {}

QStringList DiePictureAccessible::actionNames() const {
    return {pressAction()};
}

void DiePictureAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        emit static_cast<DiePicture*>(widget())->clicked();
    }
}

void DiePictureAccessible::install() {
    // The static initialiser runs once, so repeated calls register one factory.
    static const bool installed = [] {
        QAccessible::installFactory(forDiePictures);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace kestrine
