#include <QApplication>

#include "common/app_info.h"
#include "common/calculator_window.h"
#include "common/window_registry.h"
#include "shell/frmSplash.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(zorva::kApplicationTitle);
    // The program ends when its last shown window closes; hidden windows do not
    // keep it running.
    QApplication::setQuitOnLastWindowClosed(true);
    zorva::registerFontSubstitutes();
    QApplication::setWindowIcon(QIcon(zorva::logoPixmap(QSize(32, 32))));
    zorva::open<zorva::frmSplash>();
    return app.exec();
}
