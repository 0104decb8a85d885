// The print-preview page of the general building hot water loads calculator,
// HeatResult: the project, the fixture rows with quantities and rates, the
// design parameters, the building demand, the storage requirement and the
// energy requirement on one sheet.
#pragma once

#include "common/print_preview_form.h"

namespace zorva {

const PageDesign& heatResultPage();

// Items of the page that a fill hides together.
// The line of the BTUH input (hidden when its results are not to be printed).
inline constexpr const char* kHeatPageBtuhLine[] = {"Text49", "Label42", "Text50", "Label44",
                                                   "Text51", "Label45", "Text52", "Label46"};
// The line of the kilowatts.
inline constexpr const char* kHeatPageKwLine[] = {"Text53", "Label48", "Text54", "Label49",
                                                 "Text55", "Label50", "Text56", "Label51"};
// Section D, the storage requirements (hidden in the instantaneous mode).
inline constexpr const char* kHeatPageStorageSection[] = {
    "Label32", "Text37", "Label11(16)", "Text38", "Label35", "Text39", "Label36", "Label37",
    "Text40",  "Label38", "Label39",    "Text41", "Label40", "Line3",  "Text42", "Label41"};
// The storage temperature, storage factor and demand factor lines of section B.
inline constexpr const char* kHeatPageStorageInputs[] = {"Label33", "Text45", "Label17(3)", "Label29",
                                                        "Text46",  "Label30", "Text47"};
// The unit labels of the seventeen load rows.
inline constexpr const char* kHeatPageRowUnits[] = {
    "Label11(0)", "Label11(1)", "Label11(2)", "Label11(3)",  "Label11(4)",  "Label11(5)",
    "Label11(6)", "Label11(7)", "Label11(8)", "Label11(9)",  "Label11(10)", "Label11(11)",
    "Label14",    "Label56",    "Label57",    "Label58",     "Label59"};

}  // namespace zorva
