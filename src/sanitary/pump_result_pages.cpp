/*
 * Builds the print-preview page designs for the lift station and sump pump from one template and
 * registers both with the print-page list during static initialisation. The two pages differ only
 * in the PageVariant fields: name, caption, title, title width, title rule end, the unit column
 * and a drop of two unit labels. Box names are the page side of PumpBasinWindow::fillPage's copy
 * map; for example, Text18 holds the pump label and Text21 holds the pump flow in gpm.
 */
#include "sanitary/pump_result_pages.h"

namespace zorva {

namespace {

// Page boxes are 30 twips taller than labels, and headings sit between the two at 270.
constexpr int kBoxHeight = 285;
constexpr int kLabelHeight = 255;
constexpr int kHeadingHeight = 270;

struct PageVariant {
    const char* name;
    const char* caption;
    const char* title;
    int titleWidth;
    int titleLineEnd;
    int unitLeft;        // the column of the input unit labels
    // The lift page uses 0 and the sump page 120. On the sump page the Feet and Inches units
    // therefore sit at 3480 and 3840 instead of level with their captions.
    int unitDrop;        // how much lower the static lift and pipe size units sit
};

PageDesign pumpResultPage(const PageVariant& v)
{
    // Input captions share left edge 600. Their widths are fixed per caption, and only the unit
    // column moves with the variant.
    const auto input = [](const char* name, int top, const char* caption, int width) {
        return PageLabel{name, {600, top, width, kLabelHeight}, caption};
    };
    const auto unit = [&v](const char* name, int top, const char* caption, int width) {
        return PageLabel{name, {v.unitLeft, top, width, kLabelHeight}, caption};
    };
    const auto result = [](const char* name, int left, int top, const char* caption, int width) {
        return PageLabel{name, {left, top, width, kLabelHeight}, caption};
    };
    // The input and result value boxes are centred; the four project boxes (Text7, Text8, Text6,
    // Text18) keep the default alignment.
    const auto centred = [](const char* name, int left, int top, int width) {
        return PageBox{name, {left, top, width, kBoxHeight}, BoxAlign::Centre};
    };
    // Input rows run 360 twips apart from 2640 to 4800 and result rows from 5880 to 8400, echoing
    // the window's row step. The 'C' factor row has no unit label.
    return PageDesign{
        {v.name, v.caption, 7725, 8790, true, true, false},
        {},
        {
            {"Label1", {360, 0, v.titleWidth, 495}, v.title, PageType::Title},
            {"Label2", {600, 720, 1575, kHeadingHeight}, "Project name:", PageType::Heading},
            {"Label3", {600, 1080, 1815, kHeadingHeight}, "Project no.:", PageType::Heading},
            {"Label4", {600, 1440, 615, kHeadingHeight}, "Date:", PageType::Heading},
            {"Label5", {600, 1800, 1215, kHeadingHeight}, "Pump no.:", PageType::Heading},
            input("Label6", 2640, "Peak Flow to Sump:", 1425),
            unit("Label7", 2640, "G.P.M.", 570),
            input("Label8", 3000, "Minimum Pump Run Time:", 1935),
            unit("Label9", 3000, "Minutes", 645),
            input("Label10", 3360, "Static Lift to Discharge Point:", 2160),
            unit("Label11", 3360 + v.unitDrop, "Feet", 495),
            input("Label12", 3720, "Size of Discharge Pipe:", 1680),
            unit("Label13", 3720 + v.unitDrop, "Inches", 570),
            input("Label14", 4080, "'C' Factor of Discharge Pipe:", 2040),
            input("Label15", 4440, "Length of Discharge Pipe:", 1935),
            unit("Label16", 4440, "Feet", 495),
            input("Label17", 4800, "Allowance for Fittings:", 1935),
            unit("Label18", 4800, "Percent", 735),
            {"Label19", {480, 5520, 855, kHeadingHeight}, "Results:", PageType::Heading},
            result("Label20", 480, 5880, "Sump Pump Flow:", 1380),
            result("Label21", 3840, 5880, "G.P.M. or", 810),
            result("Label22", 5640, 5880, "C.F.S.", 570),
            result("Label23", 480, 6240, "Minimum Basin Working Volume:", 2355),
            result("Label24", 3840, 6240, "Gallons or", 840),
            result("Label25", 5640, 6240, "Cubic Feet", 990),
            result("Label26", 480, 6600, "Total Dynamic Head:", 1515),
            result("Label27", 3840, 6600, "Feet", 375),
            result("Label28", 480, 6960, "Pump Discharge Velocity:", 2175),
            result("Label29", 3840, 6960, "Feet per Second", 1335),
            result("Label30", 480, 7320, "Discharge Friction Loss Rate:", 2295),
            result("Label31", 3840, 7320, "Feet of Head per 100 Ft.", 2295),
            result("Label32", 480, 7680, "Pump will run ", 975),
            result("Label33", 3840, 7680, "minutes at maximum flow to sump", 2415),
            result("Label34", 480, 8040, "Pump will run ", 975),
            result("Label35", 3840, 8040, "minutes at minumum flow to sump", 2535),
            result("Label36", 480, 8400, "System will have ", 1335),
            result("Label37", 3840, 8400, "maximum cycles (run/no run) per hour", 3015),
        },
        {
            {"Text7", {2520, 720, 3735, kBoxHeight}},
            {"Text8", {2520, 1080, 1215, kBoxHeight}},
            {"Text6", {2520, 1440, 1215, kBoxHeight}},
            {"Text18", {2520, 1800, 735, kBoxHeight}},
            centred("Text1", 2880, 2640, 615),
            centred("Text2", 2880, 3000, 615),
            centred("Text3(0)", 2880, 3360, 615),
            centred("Text4", 2880, 3720, 615),
            centred("Text5", 2880, 4080, 615),
            centred("Text9", 2880, 4440, 615),
            centred("Text10", 2880, 4800, 615),
            centred("Text21", 2880, 5880, 855),
            centred("Text13", 4680, 5880, 855),
            centred("Text20", 2880, 6240, 855),
            centred("Text14", 4680, 6240, 855),
            centred("Text19", 2880, 6600, 855),
            centred("Text16", 2880, 6960, 855),
            centred("Text17", 2880, 7320, 855),
            centred("Text12", 3000, 7680, 615),
            centred("Text11", 3000, 8040, 615),
            centred("Text15", 3000, 8400, 615),
        },
        {
            {"Line1", 360, 480, v.titleLineEnd, 480},
            {"Line2", 600, 2280, 7320, 2280},
            {"Line3", 600, 5280, 7320, 5280},
            {"Line4", 600, 5400, 7320, 5400},
        },
        {},
    };
}

}  // namespace

// The design is built on the first call and the same object is returned afterwards, so the
// reference stays valid for the window that keeps it.
const PageDesign& liftResultPage()
{
    // Lift page: title 6255 wide, title rule ending at 6120, units at 3720 with no drop.
    static const PageDesign page = pumpResultPage({"LiftResult", "Lift Station and Basin Print Preview",
                                                   "Lift Station Pump and Basin Form", 6255, 6120, 3720, 0});
    return page;
}

const PageDesign& sumpResultPage()
{
    // Sump page: title 5895 wide, title rule ending at 5280, units at 4080, Feet and Inches
    // dropped 120 twips.
    static const PageDesign page = pumpResultPage(
        {"SumpResult", "Sump Pump and Basin Print Preview", "Sump Pump and Basin Form", 5895, 5280, 4080, 120});
    return page;
}

namespace {
// The bools only hold registerPrintPage's return value, so that both registrations run when this
// file's statics are initialised.
const bool kLiftResultPageRegistered = registerPrintPage(liftResultPage);
const bool kSumpResultPageRegistered = registerPrintPage(sumpResultPage);
}  // namespace

}  // namespace zorva
