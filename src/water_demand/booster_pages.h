// The print-preview pages of the street pressure analysis (BoostResutB) and of
// the domestic water booster pump (BoostResut), and the copy of a window's
// control texts into its page.
#pragma once

#include <initializer_list>

#include "common/print_preview_form.h"

namespace zorva {

const PageDesign& streetPressurePage();
const PageDesign& boosterPumpPage();

// One box of a page and the window's control whose text it shows.
struct PageCopy {
    const char* pageBox;
    const QWidget* source;
};

// Copies the controls' texts into the page's boxes, in the order given.
void copyTexts(PrintPreviewForm* page, std::initializer_list<PageCopy> copies);

}  // namespace zorva
