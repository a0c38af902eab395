#include "ErrorReporter.h"

#include <QMessageBox>

namespace kestrine {

void MessageBoxReporter::report(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Orvenal Kestrine"), message,
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorReport"));
    box.exec();
}

} // namespace kestrine
