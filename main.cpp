#include "DieRollMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    kestrine::DieRollMain window;
    window.show();
    return QApplication::exec();
}
