/*
 * Lays out the HeatResult print-preview page as one PageDesign of labels, boxes and rule lines,
 * each placed by left, top, width and height. design() fills the page: section A's fixture rows
 * come from the constant tables, and the project lines and sections B to E are placed one call at
 * a time. heatResultPage() builds the design once and hands out that object, and a namespace-scope
 * constant registers it during static initialisation. Item names match the header's hide lists, so
 * renaming an item here means renaming it there.
 */
#include "heating_loads/heat_result_page.h"

namespace zorva {

namespace {

// Heights shared by each kind of item: plain labels, headings, ordinary boxes, and the taller
// quantity, name and user-row rate boxes of section A.
constexpr int kLabelHeight = 255;
constexpr int kHeadingHeight = 270;
constexpr int kBoxHeight = 285;
constexpr int kRowBoxHeight = 315;
constexpr int kUnitWidth = 855;

// One load row: caption (or nothing where a name box stands), quantity, "X",
// rate and unit, at the column's positions.
struct LoadRow {
    int top;
    const char* captionName;  // nullptr on a user row
    const char* caption;
    const char* quantity;
    const char* times;
    const char* rate;
    const char* unit;
};

// Left edges of a load row's five items; kLeft and kRight are the two columns of section A.
struct Column {
    int caption, quantity, times, rate, unit;
};

constexpr Column kLeft{120, 1320, 2280, 2520, 3420};
constexpr Column kRight{4680, 6120, 7080, 7440, 8400};

// Nine rows 360 apart, with tops from 2160 to 5040; the whirlpool row takes Label14 and
// Label12(14) rather than the next indexes.
constexpr LoadRow kLeftRows[] = {
    {2160, "Label21", "Private Lavs", "Text1", "Label12(0)", "Text18", "Label11(0)"},
    {2520, "Label10", "Public Lavs", "Text2(0)", "Label12(1)", "Text19", "Label11(1)"},
    {2880, "Label16", "Sinks", "Text3", "Label12(2)", "Text20", "Label11(2)"},
    {3240, "Label15", "Combo Lavs", "Text4", "Label12(3)", "Text21", "Label11(3)"},
    {3600, "Label13(1)", "Cloths Washer", "Text5", "Label12(4)", "Text22", "Label11(4)"},
    {3960, "Label5", "Bathtubs", "Text6", "Label12(5)", "Text23", "Label11(5)"},
    {4320, "Label6", "Mop Receptors", "Text7", "Label12(6)", "Text24", "Label11(6)"},
    {4680, "Label7", "Service Sinks", "Text8", "Label12(7)", "Text25", "Label11(7)"},
    {5040, "Label19", "Whirlpools", "Text17", "Label12(14)", "Text26", "Label14"},
};
constexpr LoadRow kRightRows[] = {
    {2160, "Label8(1)", "Res. Dishwash", "Text9", "Label12(8)", "Text27", "Label11(8)"},
    {2520, "Label9(0)", "Scrub Sinks", "Text10", "Label12(9)", "Text28", "Label11(9)"},
    {2880, "Label18", "Private Shwrs", "Text11(0)", "Label12(10)", "Text29", "Label11(10)"},
    {3240, "Label20", "Public Shwrs", "Text12(0)", "Label12(11)", "Text30", "Label11(11)"},
};
// User rows: the name box stands where a caption would.
struct UserRow {
    int top;
    const char* name;
    const char* quantity;
    const char* times;
    const char* rate;
    const char* unit;
};
// Names alternate between Text13 and Text14, and quantities between Text11 and Text12; in top
// order, the rate boxes take Text15 indexes 1, 0, 3, 2.
constexpr UserRow kUserRows[] = {
    {3600, "Text13(1)", "Text11(1)", "Label52", "Text15(1)", "Label56"},
    {3960, "Text14(1)", "Text12(1)", "Label53", "Text15(0)", "Label57"},
    {4320, "Text13(2)", "Text11(2)", "Label54", "Text15(3)", "Label58"},
    {4680, "Text14(2)", "Text12(2)", "Label55", "Text15(2)", "Label59"},
};

PageDesign design()
{
    // The first braces give the page name, the caption, the size of 9945 by 9825 and three flags;
    // the empty braces start the item lists that the lambdas below fill in call order.
    PageDesign d{{"HeatResult", "General Water Heater Print Preview", 9945, 9825, true, true, false}, {}, {}, {}, {}, {}};
    const auto text = [&d](const char* name, int left, int top, const char* caption, int width = 1935,
                           PageType type = PageType::Normal) {
        d.labels.push_back({name, {left, top, width, kLabelHeight}, caption, type});
    };
    const auto heading = [&d](const char* name, int left, int top, const char* caption, int width) {
        d.labels.push_back({name, {left, top, width, kHeadingHeight}, caption, PageType::Heading});
    };
    // Boxes are left-aligned, borderless and kBoxHeight tall by default; only the result boxes
    // Text32, Text42, Text52 and Text56 pass a border.
    const auto boxAt = [&d](const char* name, int left, int top, int width, BoxAlign align = BoxAlign::Left,
                            bool border = false, int height = kBoxHeight) {
        d.boxes.push_back({name, {left, top, width, height}, align, border});
    };

    d.labels.push_back({"Label1", {0, 0, 4935, 495}, "General Water Heater Form", PageType::Title});
    heading("Label17(0)", 120, 600, "Project name:", 1575);
    boxAt("Text33", 1800, 600, 4455);
    heading("Label2", 120, 840, "Project no. ", 1575);
    boxAt("Text34", 1800, 840, 2295);
    heading("Label3", 120, 1080, "Date:", 1575);
    boxAt("Text35", 1800, 1080, 2295);
    heading("Label4", 120, 1320, "Heater no.:", 1575);
    boxAt("Text36", 1800, 1320, 2295);
    heading("Label22", 120, 1680, "A. Water Heater Demand:", 2775);

    // Section A: the load rows.
    const auto loadRow = [&](const LoadRow& r, const Column& c) {
        text(r.captionName, c.caption, r.top, r.caption, 1155);
        // The test compares addresses, so only the kLeft object itself gets the shift, passed by
        // reference as the loops below pass it. For example, Cloths Washer at top 3600 puts its
        // quantity at 1335, while Combo Lavs at 3240 stays at 1320; Service Sinks at 4680 is the
        // last row shifted.
        const int quantityLeft = (&c == &kLeft && r.top >= 3600 && r.top <= 4680) ? 1335 : c.quantity;
        boxAt(r.quantity, quantityLeft, r.top, 795, BoxAlign::Centre, false, kRowBoxHeight);
        text(r.times, c.times, r.top, "X", 195);
        boxAt(r.rate, c.rate, r.top, 735, BoxAlign::Centre);
        text(r.unit, c.unit, r.top, "Gal/Hour", kUnitWidth);
    };
    for (const LoadRow& r : kLeftRows) loadRow(r, kLeft);
    for (const LoadRow& r : kRightRows) loadRow(r, kRight);
    // User rows continue the right column below its four fixed rows: the name box takes the
    // caption's place at 4680, 1215 wide, and all three boxes use the row height.
    for (const UserRow& r : kUserRows) {
        boxAt(r.name, kRight.caption, r.top, 1215, BoxAlign::Left, false, kRowBoxHeight);
        boxAt(r.quantity, kRight.quantity, r.top, 795, BoxAlign::Centre, false, kRowBoxHeight);
        text(r.times, kRight.times, r.top, "X", 195);
        boxAt(r.rate, kRight.rate, r.top, 735, BoxAlign::Centre, false, kRowBoxHeight);
        text(r.unit, kRight.unit, r.top, "Gal/Hour", kUnitWidth);
    }

    // Sections B, C and D.
    heading("Label23", 120, 5520, "B. Design Parameters:", 2295);
    // Section C starts at 4080, right of Line2 at 3840, which divides section B from sections C
    // and D.
    heading("Label25", 4080, 5520, "C. General Bldg. H.W. Demand:", 3135);
    text("Label28", 120, 5880, "Incoming Water Temperature", 2175);
    boxAt("Text43", 2400, 5880, 615);
    text("Label17(4)", 3000, 5880, "Degrees", 735);
    // The section C line sits at 6000, between the B lines at 5880 and 6240; it multiplies the
    // total gallons by the demand factor into the bordered Text32.
    boxAt("Text16", 4200, 6000, 855);
    text("Label26", 5160, 6000, "Gals. Total  X ", 1095);
    boxAt("Text31", 6240, 6000, 495, BoxAlign::Centre);
    text("Label27", 6840, 6000, "D.F. =", 495);
    boxAt("Text32", 7440, 6000, 855, BoxAlign::Left, true);
    text("Label11(15)", 8400, 6000, "Gal/Hour", kUnitWidth, PageType::NormalBold);
    text("Label13(0)", 120, 6240, "Bldg. Hot Water Temperature", 2175);
    boxAt("Text44", 2400, 6240, 615);
    text("Label17(1)", 3000, 6240, "Degrees", 735);
    heading("Label32", 4080, 6480, "D. Storage Requirements:", 2655);
    text("Label33", 120, 6600, "Storage Temperature", 2175);
    boxAt("Text45", 2400, 6600, 615);
    text("Label17(3)", 3000, 6600, "Degrees", 735);
    text("Label29", 120, 6960, "Storage Factor (S.F.)", 2175);
    boxAt("Text46", 2400, 6960, 615);
    boxAt("Text37", 4200, 6960, 855);
    text("Label11(16)", 5040, 6960, "Gal/Hour X", 855);
    boxAt("Text38", 5880, 6960, 615, BoxAlign::Centre);
    text("Label35", 6480, 6960, "S.F./0.70 =", 915);
    boxAt("Text39", 7440, 6960, 735);
    text("Label36", 8280, 6960, "Gallons (Bldg.)", 1335);
    text("Label30", 120, 7320, "Demand Factor (D.F.)", 2175);
    boxAt("Text47", 2400, 7320, 615);
    text("Label37", 7080, 7320, "+", 255);
    boxAt("Text40", 7440, 7320, 735);
    text("Label38", 8280, 7320, "Gallons (Kitchen)", 1455);
    text("Label31", 120, 7680, "Water Heater Efficiency", 2175);
    boxAt("Text48", 2400, 7680, 615);
    text("Label17(2)", 3000, 7680, "Percent", 735);
    text("Label39", 7080, 7680, "+", 255);
    boxAt("Text41", 7440, 7680, 735);
    text("Label40", 8280, 7680, "Gallons (Other)", 1455);
    text("Label34", 240, 7920, "(For fired or steam heaters only)", 2895);
    boxAt("Text42", 7440, 8160, 735, BoxAlign::Left, true);
    text("Label41", 8280, 8160, "Gallons Total", 1335, PageType::NormalBold);

    // Section E: the energy requirements.
    heading("Label24", 120, 8640, "E. Engergy Requirements:", 2775);
    // This is the BTUH line, with the eight names in kHeatPageBtuhLine; the KW line mirrors it 360
    // lower with the names in kHeatPageKwLine.
    boxAt("Text49", 240, 9120, 855);
    text("Label42", 1200, 9120, "BTUH (Bldg.) +", 1215);
    boxAt("Text50", 2400, 9120, 615);
    text("Label44", 3120, 9120, "BTUH (Kitchen) +", 1455);
    boxAt("Text51", 4560, 9120, 615);
    text("Label45", 5280, 9120, "BTUH (Other) = ", 1335);
    boxAt("Text52", 6600, 9120, 855, BoxAlign::Left, true);
    text("Label46", 7560, 9120, "BTUH Input Total ", 1695, PageType::NormalBold);
    boxAt("Text53", 240, 9480, 855);
    text("Label48", 1200, 9480, "KW (Bldg.) +", 1215);
    boxAt("Text54", 2400, 9480, 615);
    text("Label49", 3120, 9480, "KW (Kitchen) +", 1455);
    boxAt("Text55", 4560, 9480, 615);
    text("Label50", 5280, 9480, "KW (Other) =", 1335);
    boxAt("Text56", 6600, 9480, 855, BoxAlign::Left, true);
    text("Label51", 7560, 9480, "KW Total", 1695, PageType::NormalBold);

    // Each rule is a name and two end points: Line5 runs under the title, Line1 across at 5400
    // above sections B and C, Line2 is the vertical divider down to 8520, Line3 sits above the
    // storage total, and Line4 runs across at 8520 above section E.
    d.lines = {
        {"Line5", 0, 400, 4800, 400},   {"Line1", 0, 5400, 9600, 5400}, {"Line2", 3840, 5400, 3840, 8520},
        {"Line3", 7080, 8040, 9600, 8040}, {"Line4", 0, 8520, 9600, 8520},
    };
    return d;
}

}  // namespace

const PageDesign& heatResultPage()
{
    // A function-local static is built on the first call, with thread-safe initialisation
    // guaranteed by the language, and every later call returns that same object.
    static const PageDesign page = design();
    return page;
}

namespace {
// Initialising this constant calls registerPrintPage during static initialisation; the bool exists
// only to force that call.
const bool kHeatResultPageRegistered = registerPrintPage(heatResultPage);
}  // namespace

}  // namespace zorva
