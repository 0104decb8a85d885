// The print-preview page of the kitchen hot water loads, KitResult: a report
// sheet in five sections (A fixture demand, B design parameters, C kitchen
// demand, D storage, E energy) under the title "Kitchen Water Heater Form".
// The kitchen window fills it (frmkitchen2::fillPage).
#pragma once

#include "common/print_preview_form.h"

namespace zorva {

const PageDesign& kitResultPage();

// Items of the page that a fill changes together.
// The unit labels of the seventeen load rows and of the total, per minute in
// the instantaneous mode.
inline constexpr const char* kKitPageRowUnits[] = {
    "Label11(0)", "Label11(1)", "Label11(2)",  "Label11(3)",  "Label11(4)", "Label11(5)",
    "Label11(6)", "Label11(7)", "Label11(8)",  "Label11(9)",  "Label11(10)", "Label11(11)",
    "Label14",    "Label56",    "Label57",     "Label58",     "Label59",    "Label11(15)"};
// The storage items (hidden in the instantaneous mode).
inline constexpr const char* kKitPageStorageItems[] = {
    "Text37", "Label11(16)", "Text38", "Label35", "Text39", "Label36", "Label37", "Text40",  "Label38",
    "Line3",  "Text42",      "Label41", "Label29", "Text46", "Label32", "Label33", "Text45", "Label17(3)"};
// The line of the BTUH input and the line of the kilowatts.
inline constexpr const char* kKitPageBtuhLine[] = {"Text50", "Label44", "Text51", "Label45", "Text52", "Label46"};
inline constexpr const char* kKitPageKwLine[] = {"Text54", "Label49", "Text55", "Label50", "Text56", "Label51"};

}  // namespace zorva
