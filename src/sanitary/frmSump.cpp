/*
 * Builds the sump pump window on PumpBasinWindow, using the sump layout, the "Sumptext" help page,
 * the Per100Feet friction rule and the sump result page. The only widgets it adds are the pump
 * label and its caption.
 */
#include "sanitary/frmSump.h"

#include "sanitary/help_texts.h"
#include "sanitary/pump_result_pages.h"

namespace zorva {

namespace {

// Registers the help content at static initialisation; the flag exists only so that the call runs.
const bool kSumptextRegistered = registerHelpContent("Sumptext", sanitary::sumptextContent());

// With no DFU row above it, the peak flow caption has no leading "or" and its row sits at top 240.
const PumpBasinLayout kSumpLayout{
    .title = "  Sump Pump and Basin",
    .titleLabel = {2040, 120, 3375, 375},
    .projectFrameHeight = 1695,
    .dateRowTop = 600,
    .projectNumberLabel = {2640, 600, 1215, 255},
    .projectNumberWidth = 1095,
    .projectNameLabel = {120, 1200, 1095, 255},
    .projectNameTop = 1200,
    .projectNameWidth = 3735,
    .inputFrameTop = 2040,
    .inputFrameHeight = 2895,
    .inputLabelLeft = 1320,
    .inputBoxLeft = 3600,
    .unitLabelLeft = 4800,
    .peakFlowTop = 240,
    .peakFlowCaption = "Peak Flow to Sump:",
    .resultsFrameTop = 4800,
    .totalDynamicHeadLabel = {120, 960, 1992, 360},
    .velocityUnitLeft = 3600,
    .runRowsTop = 2280,
    .runBoxLeft = 2040,
    .cyclesCaption = "System will have ",
    .cyclesUnitCaption = "maximum cycles (run/no run) per hour",
    .helpButton = {7080, 120, 1095, 375},
    .buttonTops = {1800, 2280, 2760, 3240, 3720, 4200, 5040, 5520, 6960},
    .imageTop = 7560,
};
}  // namespace

frmSump::frmSump()
    : PumpBasinWindow(kName, kSumpLayout, "Sumptext", pump_basin::FrictionRateRule::Per100Feet, sumpResultPage())
{
    Label26 = label("Label26", {5160, 1080, 495, 375}, QStringLiteral("Pump Label"), Frame3);
    Text18 = box("Text18", {5760, 1200, 975, 285}, QStringLiteral(" "), Frame3);

    // nullptr stands where frmLift passes its DFU box, since this window has no DFU row. Text18
    // here is the pump label, not a DFU box.
    finishLayout(Label26, Text18, nullptr,
                 {Text10, Text11, Text12, Text13, Text14, Text1, Text2, Text3[0], Text9, Text16, Text17, Text4, Text5,
                  Text15, Text18});
}

}  // namespace zorva
