#include "sanitary/frmLift.h"

#include "common/help_form.h"
#include "sanitary/pump_result_pages.h"

namespace zorva {

namespace {

const bool kSewgtextRegistered = registerHelpContent(
    "Sewgtext",
    {{
        helpParagraph("This form sizes the sewage pump and the minimum working volume of the sump basin of a "
                      "sewage lift station. The flow to the station may be entered either as total drainage "
                      "fixture units or as a peak flow in gallons per minute, as preferred."),
        helpHeading("Input:"),
        helpBullet("Total D.F. Units to Sump:",
                   "Enter the total drainage fixture units draining to the sump; the peak flow to the sump is "
                   "then worked out from them. Disregard this box when entering the peak flow in G.P.M."),
        helpBullet("Peak Flow to Sump:",
                   "Enter the peak flow to the sump in gallons per minute. Disregard the D.F.U. box when "
                   "entering G.P.M."),
        helpBullet("Minimum Pump Run Time:",
                   "The shortest time the pump should run in one cycle, in minutes. It should be no less than "
                   "1-1/2 minutes."),
        helpBullet("Static Lift to Discharge Point:",
                   "The height in feet from the pump to the point of discharge."),
        helpBullet("Size of Discharge Pipe:", "The size of the pump's discharge pipe in inches."),
        helpBullet("'C' Factor of Discharge Pipe:",
                   "The Hazen-Williams 'C' factor of the discharge pipe. If unsure, use the default of 100."),
        helpBullet("Length of Discharge Pipe:", "The developed length of the discharge pipe in feet."),
        helpBullet("Allowance for Fittings:",
                   "The percentage added to the pipe's friction loss for its fittings and valves."),
        helpHeading("Results:"),
        helpBullet("Sump Pump Flow:",
                   "The pump's flow in G.P.M. and C.F.S., twice the peak flow to the sump."),
        helpBullet("Minimum Basin Working Volume:",
                   "The working volume of the basin between pump on and pump off, in gallons and cubic feet."),
        helpBullet("Total Dynamic Head:",
                   "The static lift plus the friction loss of the discharge pipe and its fittings, in feet."),
        helpBullet("Pump Discharge Velocity:",
                   "The velocity in the discharge pipe at the pump's flow. It should be 2 to 3 feet per second "
                   "to move entrained solids."),
        helpBullet("Friction Loss Rate:",
                   "The friction loss of the discharge pipe in feet of head per 100 feet. It should be no more "
                   "than 5 to 10 feet per hundred feet of run; if it is greater, use a larger discharge pipe."),
        helpBullet("Pump Run Times and Cycles:",
                   "How long the pump runs at maximum and at minimum flow to the sump, and the most times per "
                   "hour that it will start."),
    }});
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
    : PumpBasinWindow(kName, kLiftLayout, "Sewgtext", FrictionRateRule::FromHead, liftResultPage())
{
    Label28 = label("Label28", {5160, 840, 495, 375}, QStringLiteral("Pump Label"), Frame3);
    Text19 = box("Text19", {5760, 960, 975, 285}, QStringLiteral(" "), Frame3);

    // The DFU row above the peak flow.
    Label26 = label("Label26", {1080, 360, 2220, 255}, QStringLiteral("Total D.F. Units to Sump:"), Frame1[1]);
    Text18 = box("Text18", {3360, 360, 1095, 285}, QStringLiteral(" "), Frame1[1]);
    Text18->setAlignment(Qt::AlignCenter);
    Label27 = label("Label27", {4560, 360, 1095, 255}, QStringLiteral("D.F.U."), Frame1[1]);
    fitOnOneLine(Label26);

    finishLayout(Label28, Text19, Text18,
                 {Text10, Text11, Text12, Text13, Text14, Text1, Text3[0], Text9, Text16, Text17, Text18, Text4, Text5,
                  Text15, Text19});
}

}  // namespace zorva
