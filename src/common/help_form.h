// Help pages: one window kind showing a fixed page of help text about a
// calculator, opened modeless by its "Help" button.
#pragma once

#include <QString>

class QWidget;

namespace zorva {

// Creates the help page of that name if it does not exist, shows it modeless and
// brings it to the front. Returns the page.
QWidget* showHelpPage(const QString& pageName);

}  // namespace zorva
