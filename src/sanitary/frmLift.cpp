/*
 * Builds the sewage lift station window on PumpBasinWindow, using its own layout, the "Sewgtext"
 * help page, the FromHead friction rule and the lift result page. It then adds a pump label box
 * and a DFU-to-sump row above the peak flow. All its boxes go to finishLayout at the end.
 */
#include "sanitary/frmLift.h"

#include "sanitary/help_texts.h"
#include "sanitary/pump_result_pages.h"

namespace zorva {

namespace {

// Registers the help content at static initialisation; the flag exists only so that the call runs.
const bool kSewgtextRegistered = registerHelpContent("Sewgtext", sanitary::sewgtextContent());

// The peak flow caption begins with " or" because this window puts a DFU row above it. Rectangles
// are given as left, top, width, height.
const PumpBasinLayout kLiftLayout{
    .title = "Sewage Lift Station Pump and Basin ",
    .titleLabel = {1320, 120, 4695, 375},
    .projectFrameHeight = 1575,
    .dateRowTop = 480,
    .projectNumberLabel = {2760, 480, 1215, 255},
    .projectNumberWidth = 975,
    .projectNameLabel = {240, 960, 1215, 255},
    .projectNameTop = 960,
    .projectNameWidth = 3615,
    .inputFrameTop = 1920,
    .inputFrameHeight = 3375,
    .inputLabelLeft = 1080,
    .inputBoxLeft = 3360,
    .unitLabelLeft = 4560,
    .peakFlowTop = 720,
    .peakFlowCaption = " or Peak Flow to Sump:",
    .resultsFrameTop = 5160,
    .totalDynamicHeadLabel = {120, 960, 1935, 255},
    .velocityUnitLeft = 3540,
    .runRowsTop = 2160,
    .runBoxLeft = 2160,
    .cyclesCaption = "Pump will have",
    .cyclesUnitCaption = " maximum cycles (run/no run) per hour",
    .helpButton = {6960, 120, 1215, 375},
    .buttonTops = {1680, 2160, 2640, 3120, 3960, 4440, 5640, 6120, 7320},
    .imageTop = 7920,
};
}  // namespace

frmLift::frmLift()
    : PumpBasinWindow(kName, kLiftLayout, "Sewgtext", pump_basin::FrictionRateRule::FromHead, liftResultPage())
{
    // The pump label and its caption go into the results frame, Frame3.
    Label28 = label("Label28", {5160, 840, 495, 375}, QStringLiteral("Pump Label"), Frame3);
    Text19 = box("Text19", {5760, 960, 975, 285}, QStringLiteral(" "), Frame3);

    // The DFU row above the peak flow.
    Label26 = label("Label26", {1080, 360, 2220, 255}, QStringLiteral("Total D.F. Units to Sump:"), Frame1[1]);
    // The DFU box sits in the input frame, Frame1[1], level with the other input boxes at left
    // 3360.
    Text18 = box("Text18", {3360, 360, 1095, 285}, QStringLiteral(" "), Frame1[1]);
    Text18->setAlignment(Qt::AlignCenter);
    Label27 = label("Label27", {4560, 360, 1095, 255}, QStringLiteral("D.F.U."), Frame1[1]);
    fitOnOneLine(Label26);
    // The peak flow's caption begins with the "or" that joins it to the DFU row
    // above; the box itself is the peak flow to the sump.
    captionBy(Text1, QStringLiteral("Peak Flow to Sump"));

    // Passes the pump label caption, the pump label box and the DFU box. The list matches
    // frmSump's except that Text2 is absent and Text18, the DFU box, follows Text17.
    finishLayout(Label28, Text19, Text18,
                 {Text10, Text11, Text12, Text13, Text14, Text1, Text3[0], Text9, Text16, Text17, Text18, Text4, Text5,
                  Text15, Text19});
}

}  // namespace zorva
