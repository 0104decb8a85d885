// The print-preview pages of the street pressure analysis (BoostResutB) and of
// the domestic water booster pump (BoostResut), the picture both windows carry,
// and the copy of control texts by name that fills a page or another window.
#pragma once

#include <QPixmap>

#include "common/print_preview_form.h"

namespace zorva {

const PageDesign& streetPressurePage();
const PageDesign& boosterPumpPage();

// The windows' picture: a pressure gauge on a riser, 32 x 32 pixels.
QPixmap gaugePicture();

// One copied text: the target's control and the source's control, by objectName.
struct TextCopy {
    const char* target;
    const char* source;
};

// The text of a control of `from`, found by its objectName.
QString controlText(const QWidget* from, const char* name);
// Writes the text into the control of `to` with that objectName; a control the
// window does not have is passed over with a warning.
void setControlText(QWidget* to, const char* name, const QString& text);

}  // namespace zorva
