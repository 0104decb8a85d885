#include "sanitary/frmSump.h"

#include "common/help_form.h"
#include "sanitary/pump_result_pages.h"

namespace zorva {

namespace {

const bool kSumptextRegistered = registerHelpContent(
    "Sumptext",
    {
        {
            helpParagraph("This form sizes a sump pump and the minimum working volume of its sump basin from "
                          "the peak flow into the sump."),
            helpHeading("Input:"),
            helpBullet("Peak Flow to Sump:", "The peak flow into the sump in gallons per minute."),
            helpBullet("Minimum Pump Run Time:",
                       "The shortest time the pump should run in one cycle, in minutes. It should be no less "
                       "than 1-1/2 minutes."),
            helpBullet("Static Lift to Discharge Point:",
                       "The height in feet from the pump to the point of discharge."),
            helpBullet("Size of Discharge Pipe:", "The size of the pump's discharge pipe in inches."),
            helpBullet("'C' Factor of Discharge Pipe:",
                       "The Hazen-Williams 'C' factor of the discharge pipe. If unsure, use the default of 100."),
            helpBullet("Length of Discharge Pipe:", "The developed length of the discharge pipe in feet."),
            helpBullet("Allowance for Fittings:",
                       "The percentage added to the pipe's friction loss for its fittings and valves."),
        },
        {
            helpHeading("Results:"),
            helpBullet("Sump Pump Flow:",
                       "To keep the basin as small as possible, the pump flow is exactly twice the maximum "
                       "incoming flow. On a duplex system both pumps are sized for this flow."),
            helpBullet("Minimum Basin Working Volume:",
                       "The working volume of the basin between pump on and pump off, in gallons and cubic "
                       "feet."),
            helpBullet("Total Dynamic Head:",
                       "The static lift plus the friction loss of the discharge pipe and its fittings, in feet."),
            helpBullet("Pump Discharge Velocity:",
                       "The velocity in the discharge pipe at the pump's flow. It should be 2 to 3 feet per "
                       "second to move entrained solids."),
            helpBullet("Friction Loss Rate:",
                       "The friction loss of the discharge pipe alone in feet of head per 100 feet. It should be "
                       "no more than 5 to 10 feet per hundred feet of run; if it is greater, use a larger "
                       "discharge pipe."),
            helpBullet("Pump Run Times and Cycles:",
                       "How long the pump runs at maximum and at minimum flow to the sump, and the most times "
                       "per hour that it will start."),
        },
    });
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
    : PumpBasinWindow(kName, kSumpLayout, "Sumptext", FrictionRateRule::Per100Feet, sumpResultPage())
{
    Label26 = label("Label26", {5160, 1080, 495, 375}, QStringLiteral("Pump Label"), Frame3);
    Text18 = box("Text18", {5760, 1200, 975, 285}, QStringLiteral(" "), Frame3);

    finishLayout(Label26, Text18, nullptr,
                 {Text10, Text11, Text12, Text13, Text14, Text1, Text2, Text3[0], Text9, Text16, Text17, Text4, Text5,
                  Text15, Text18});
}

}  // namespace zorva
