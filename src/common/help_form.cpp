#include "common/help_form.h"

#include "common/calculator_window.h"
#include "common/window_registry.h"

namespace zorva {

QWidget* showHelpPage(const QString& pageName)
{
    // Until the page census is in place every page is a plain page with its name.
    return openWindow(pageName, [pageName] {
        static WindowFrame frame{"", "", 9585, 6465, false, false, false};
        auto* w = new CalculatorWindow(frame);
        w->setObjectName(pageName);
        w->setWindowTitle(pageName);
        return w;
    });
}

}  // namespace zorva
