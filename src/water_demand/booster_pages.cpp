/*
 * Describes the two print-preview pages as static PageDesign tables and registers them with the
 * print page registry. Each table lists, in twips, a page header, labels, boxes, rule lines and
 * option buttons. Small lambdas fix each column's left edge and width, so a row entry only
 * supplies its name, top and caption. copyTexts lets a window fill a page's boxes from its own
 * controls. Both designs are registered during static initialisation through the two bool
 * constants at the end.
 */
#include "water_demand/booster_pages.h"

namespace zorva {

namespace {

// These heights, in twips, are shared by both pages: captions 255, entry boxes 285 and headings
// 255.
constexpr int kLabelHeight = 255;
constexpr int kBoxHeight = 285;
constexpr int kHeadingHeight = 255;

// heading marks a label as PageType::Heading. Labels written as PageLabel{name, r, caption}, with
// no type, take the struct's default type.
PageLabel heading(const char* name, Twips r, const char* caption) { return {name, r, caption, PageType::Heading}; }

}  // namespace

// ---------------------------------------------------------------- street pressure page

const PageDesign& streetPressurePage()
{
    // The project captions form one column at x 480, 1575 wide, and their boxes start at x 2160.
    const auto project = [](const char* name, int top, const char* caption) {
        return heading(name, {480, top, 1575, kHeadingHeight}, caption);
    };
    // In the left column the caption runs from x 1080 to 3900, the entry box starts at 3960 and
    // the unit label at 4440, so caption, value and unit read across one row.
    const auto left = [](const char* name, int top, const char* caption) {
        return PageLabel{name, {1080, top, 2820, kLabelHeight}, caption};
    };
    const auto leftUnit = [](const char* name, int top, const char* caption) {
        return PageLabel{name, {4440, top, 615, kLabelHeight}, caption};
    };
    // The right column follows the same pattern: the caption runs from 5880 to 8460, the box
    // starts at 8520 and the unit at 9120.
    const auto right = [](const char* name, int top, const char* caption) {
        return PageLabel{name, {5880, top, 2580, kLabelHeight}, caption};
    };
    const auto rightUnit = [](const char* name, int top, const char* caption) {
        return PageLabel{name, {9120, top, 615, kLabelHeight}, caption};
    };
    // leftBox takes a width because the C-value box, Text6, is 495 wide, while the other left
    // boxes are 375.
    const auto leftBox = [](const char* name, int top, int width) {
        return PageBox{name, {3960, top, width, kBoxHeight}};
    };
    const auto rightBox = [](const char* name, int top) { return PageBox{name, {8520, top, 495, kBoxHeight}}; };
    // The first three right-hand rows (water meter, other suction losses and backflow preventer)
    // use the narrow 375 box; the rest use 495.
    const auto rightNarrowBox = [](const char* name, int top) { return PageBox{name, {8520, top, 375, kBoxHeight}}; };

    // The page is built once, on the first call, and kept for the life of the program, so the
    // returned reference stays valid. The lists run in this order: header, an empty list, labels,
    // boxes, lines and option buttons. Left rows step 360 twips from 2280 to 4440 and right rows
    // from 2160 to 4680, so the two columns sit 120 twips apart. Text18 and Text19 hold the excess
    // pressure and the maximum friction loss rate. The note beside them states the 10 psi and 2
    // psi per 100 ft rule that the Yes and No buttons below answer.
    static const PageDesign page{
        {"BoostResutB", "Street Pressure Analysis Print Preview", 10395, 7125, true, true, false},
        {},
        {
            {"Label1", {240, 0, 5775, 495}, "Street Pressure Analysis Form", PageType::Title},
            project("Label17", 600, "Project name:"),
            project("Label2", 840, "Project no. "),
            project("Label3", 1080, "Date:"),
            project("Label55", 1320, "Peak flow:"),
            {"Label56", {2880, 1320, 495, kLabelHeight}, "GPM"},
            left("Label5", 2280, "Street Pressure: ................................."),
            leftUnit("Label27", 2280, "PSIG"),
            left("Label6", 2640, "Pressure drop at tap to main:.............."),
            leftUnit("Label28", 2640, "PSI"),
            left("Label7", 3000, "Allowance for future pressure drop:....."),
            leftUnit("Label29", 3000, "PSI"),
            left("Label8", 3360, "Height of pump above street main:....."),
            leftUnit("Label30", 3360, "Ft."),
            left("Label9", 3720, "Size of water service to building:........"),
            leftUnit("Label31", 3720, "Inch"),
            left("Label10", 4080, "C-value of water service piping:........."),
            left("Label11", 4440, "Distance from water main tap to pump:"),
            leftUnit("Label32", 4440, "Ft."),
            right("Label12", 2160, "Pressure drop through water meter:...."),
            rightUnit("Label33", 2160, "PSI"),
            right("Label13", 2520, "Other suction losses:.........................."),
            rightUnit("Label34", 2520, "PSI"),
            right("Label16", 2880, "Backflow preventer loss:...................."),
            rightUnit("Label35", 2880, "PSI"),
            right("Label38", 3240, "Highest fixture above pump:..........."),
            rightUnit("Label52", 3240, "Ft."),
            right("Label18", 3600, "Longest pipe run:............................"),
            rightUnit("Label39", 3600, "Ft."),
            right("Label19", 3960, "Allowance for fittings:......................"),
            rightUnit("Label40", 3960, "%"),
            right("Label20", 4320, "Minimum operating pressure:..........."),
            rightUnit("Label41", 4320, "PSIG"),
            right("Label21", 4680, "Other pressure demands:................"),
            rightUnit("Label42", 4680, "PSI"),
            heading("Label47", {360, 5400, 855, kHeadingHeight}, "Results:"),
            {"Label22", {480, 5760, 1995, kLabelHeight}, "Excess pressure available:"},
            {"Label51", {3000, 5760, 495, kLabelHeight}, "PSI"},
            {"Label24", {480, 6120, 1995, kLabelHeight}, "Maximum friction loss rate:"},
            {"Label25", {3000, 6120, 1095, kLabelHeight}, "PSI/100 Ft."},
            {"Label26", {480, 6600, 2172, 492}, "Booster pump recommended?"},
            {"Label14", {4800, 5760, 3975, 735},
             "Note: If Excess Pressure Available is less than 10 P.S.I. or if Max. Friction Loss Rate is less "
             "than 2 P.S.I. per 100 feet, then booster pump is recommended."},
        },
        {
            {"Text12", {2160, 600, 4695, 255}},
            {"Text22", {2160, 840, 1575, 255}},
            {"Text23", {2160, 1080, 1335, 255}},
            {"Text29", {2160, 1320, 735, 255}},
            leftBox("Text1", 2280, 375),
            leftBox("Text2", 2640, 375),
            leftBox("Text3", 3000, 375),
            leftBox("Text4", 3360, 375),
            leftBox("Text5", 3720, 375),
            leftBox("Text6", 4080, 495),
            leftBox("Text7", 4440, 375),
            rightNarrowBox("Text8", 2160),
            rightNarrowBox("Text9", 2520),
            rightNarrowBox("Text10", 2880),
            rightBox("Text27", 3240),
            rightBox("Text13", 3600),
            rightBox("Text14", 3960),
            rightBox("Text15", 4320),
            rightBox("Text16", 4680),
            {"Text18", {2520, 5760, 375, kBoxHeight}, BoxAlign::Left, false, "Text18"},
            {"Text19", {2520, 6120, 375, 315}, BoxAlign::Left, false, "Text19"},
        },
        {
            {"Line1", 240, 480, 5880, 480},
            {"Line4", 240, 5160, 9720, 5160},
            {"Line5", 240, 5280, 9720, 5280},
        },
        {
            {"Option1", {2760, 6600, 615, 255}, "Yes", false},
            {"Option2", {3480, 6600, 615, 255}, "No", true},
        },
    };
    // Every caller gets the same object.
    return page;
}

// ---------------------------------------------------------------- booster pump page

const PageDesign& boosterPumpPage()
{
    // This page uses the street page's column positions, and input boxes that show the same
    // quantity keep the same names on both pages: Text1 is the street pressure, Text8 the meter
    // drop, Text27 the highest fixture, and so on. The result boxes differ: here Text18 and Text19
    // hold the friction rate and the equivalent length.
    const auto project = [](const char* name, int top, const char* caption) {
        return heading(name, {480, top, 1575, kHeadingHeight}, caption);
    };
    // Column A, the suction side, has eleven rows from 2160 to 5760, stepping 360, at the left
    // column's positions.
    const auto a = [](const char* name, int top, const char* caption) {
        return PageLabel{name, {1080, top, 2820, kLabelHeight}, caption};
    };
    const auto aUnit = [](const char* name, int top, const char* caption) {
        return PageLabel{name, {4440, top, 615, kLabelHeight}, caption};
    };
    // Every column A box is 375 wide, so aBox takes no width.
    const auto aBox = [](const char* name, int top) { return PageBox{name, {3960, top, 375, kBoxHeight}}; };
    // Column B, the system demand, has six rows from 2160 to 3960, at the right column's
    // positions.
    const auto b = [](const char* name, int top, const char* caption) {
        return PageLabel{name, {5880, top, 2580, kLabelHeight}, caption};
    };
    const auto bUnit = [](const char* name, int top, const char* caption) {
        return PageLabel{name, {9120, top, 615, kLabelHeight}, caption};
    };
    // Every column B box is 495 wide.
    const auto bBox = [](const char* name, int top) { return PageBox{name, {8520, top, 495, kBoxHeight}}; };

    // Same list order as the street page, with no option buttons. Row 4680 of column B reads as an
    // equation: Text18 psi per 100 ft times Text19 equivalent feet equals Text20 psi. The head
    // lines below read Text24 minus Text25 equals Text26 psig, then Text28 feet of head, as the
    // caption under them spells out.
    static const PageDesign page{
        {"BoostResut", "Domestic Water Booster Pump Print Preview", 9945, 8910, true, true, false},
        {},
        {
            {"Label1", {240, 0, 5775, 495}, "Domestic Water Booster Pump", PageType::Title},
            project("Label17", 600, "Project name:"),
            project("Label2", 840, "Project no. "),
            project("Label3", 1080, "Date:"),
            project("Label57", 1320, "Pump no. "),
            project("Label55", 1560, "Pump flow:"),
            {"Label58", {2640, 1560, 495, kLabelHeight}, "GPM"},
            // A. Pump suction pressure.
            heading("Label4", {480, 1800, 3735, 375}, "A. Pump Suction Pressure:"),
            a("Label37", 2160, "Total Peak Water Demand to Building"),
            aUnit("Label56", 2160, "GPM"),
            a("Label5", 2520, "Street Pressure: ................................."),
            aUnit("Label27", 2520, "PSIG"),
            a("Label6", 2880, "Pressure drop at tap to main:.............."),
            aUnit("Label28", 2880, "PSI"),
            a("Label7", 3240, "Allowance for future pressure drop:....."),
            aUnit("Label29", 3240, "PSI"),
            a("Label8", 3600, "Height of pump above street main:....."),
            aUnit("Label30", 3600, "Ft."),
            a("Label9", 3960, "Size of water service to building:........"),
            aUnit("Label31", 3960, "Inch"),
            a("Label10", 4320, "C-value of water service piping:........."),
            a("Label11", 4680, "Distance from water main tap to pump:"),
            aUnit("Label32", 4680, "Ft."),
            a("Label12", 5040, "Pressure drop through water meter:...."),
            aUnit("Label33", 5040, "PSI"),
            a("Label13", 5400, "Other suction losses:.........................."),
            aUnit("Label34", 5400, "PSI"),
            a("Label16", 5760, "Backflow preventer loss:...................."),
            aUnit("Label35", 5760, "PSI"),
            heading("Label14", {360, 6240, 3300, kHeadingHeight}, "Suction Pressure at Pump:.........."),
            aUnit("Label36", 6240, "PSIG"),
            // B. System demand.
            heading("Label15", {5280, 1800, 3255, 375}, "B. System Demand:"),
            b("Label38", 2160, "Highest fixture above pump:..........."),
            bUnit("Label52", 2160, "Ft."),
            b("Label18", 2520, "Longest pipe run:............................"),
            bUnit("Label39", 2520, "Ft."),
            b("Label19", 2880, "Allowance for fittings:......................"),
            bUnit("Label40", 2880, "%"),
            b("Label20", 3240, "Minimum operating pressure:..........."),
            bUnit("Label41", 3240, "PSIG"),
            b("Label21", 3600, "Other pressure demands:................"),
            bUnit("Label42", 3600, "PSI"),
            b("Label22", 3960, "Pump control friction loss:..............."),
            bUnit("Label43", 3960, "PSI"),
            {"Label24", {5880, 4320, 1695, kLabelHeight}, "Pipe friction loss:"},
            {"Label25", {6360, 4680, 1155, kLabelHeight}, "PSI/100 FT.  X"},
            {"Label26", {8160, 4680, 495, kLabelHeight}, "FT.* ="},
            {"Label44", {9240, 4680, 495, kLabelHeight}, "PSI"},
            {"Label45", {5760, 5520, 2655, 375}, "* Equivalent length with fittings"},
            heading("Label23", {5760, 6240, 2595, kHeadingHeight}, "Total System Demand:......"),
            {"Label46", {9000, 6240, 615, kLabelHeight}, "PSIG"},
            // Pump total dynamic head.
            heading("Label47", {360, 6960, 2895, kHeadingHeight}, "Pump Total Dynamic Head:"),
            {"Label49", {1080, 7560, 855, kLabelHeight}, "PSIG    -"},
            {"Label50", {2520, 7560, 975, kLabelHeight}, "PSIG        ="},
            {"Label51", {4200, 7560, 495, kLabelHeight}, "PSIG"},
            {"Label53", {3240, 8040, 195, kLabelHeight}, "="},
            {"Label54", {4200, 8040, 855, kLabelHeight}, "FT. Head"},
            {"Label48", {360, 8520, 4815, kLabelHeight}, "Total system demand - Suction pressure at pump = TDH"},
        },
        {
            {"Text12", {2160, 600, 4695, 255}},
            {"Text22", {2160, 840, 1575, 255}},
            {"Text23", {2160, 1080, 1335, 255}},
            {"Text30", {2160, 1320, 1455, 195}},
            {"Text31", {2160, 1560, 495, kBoxHeight}},
            {"Text29", {3840, 2160, 495, kBoxHeight}},
            aBox("Text1", 2520),
            aBox("Text2", 2880),
            aBox("Text3", 3240),
            aBox("Text4", 3600),
            aBox("Text5", 3960),
            aBox("Text6", 4320),
            aBox("Text7", 4680),
            aBox("Text8", 5040),
            aBox("Text9", 5400),
            aBox("Text10", 5760),
            {"Text11", {3720, 6240, 615, 255}},
            bBox("Text27", 2160),
            bBox("Text13", 2520),
            bBox("Text14", 2880),
            bBox("Text15", 3240),
            bBox("Text16", 3600),
            bBox("Text17", 3960),
            {"Text18", {5880, 4680, 375, kBoxHeight}},
            {"Text19", {7560, 4680, 495, kBoxHeight}},
            {"Text20", {8640, 4680, 495, kBoxHeight}},
            {"Text21", {8400, 6240, 495, kBoxHeight}},
            {"Text24", {360, 7560, 615, 255}},
            {"Text25", {1920, 7560, 495, 255}},
            {"Text26", {3480, 7560, 615, kBoxHeight}},
            {"Text28", {3480, 8040, 615, 255}},
        },
        {
            {"Line1", 240, 480, 5880, 480},
            {"Line2", 240, 6000, 4800, 6000},
            {"Line3", 5640, 6000, 9600, 6000},
            {"Line4", 240, 6600, 9720, 6600},
            {"Line5", 240, 6720, 9720, 6720},
        },
        {},
    };
    // As with the street page, this returns a reference to a function-local static.
    return page;
}

// ---------------------------------------------------------------- filling

void copyTexts(PrintPreviewForm* page, std::initializer_list<PageCopy> copies)
{
    // Copies run in list order, so a later entry for the same page box overwrites an earlier one.
    // Each source's text is read through textOf at the time of the call.
    for (const PageCopy& c : copies) page->setText(c.pageBox, textOf(c.source));
}

namespace {
// These bools exist only so registerPrintPage runs during static initialisation; nothing here
// reads them. Their order relative to static objects in other files is unspecified by the
// language.
const bool kStreetPressurePageRegistered = registerPrintPage(streetPressurePage);
const bool kBoosterPumpPageRegistered = registerPrintPage(boosterPumpPage);
}  // namespace

}  // namespace zorva
