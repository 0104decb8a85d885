/*
 * Lays out the KitResult print-preview page as one fixed PageDesign in twips. It holds a title and
 * header, section A's fixture rows in a left block of nine and a right block of eight, section B's
 * six parameter rows, and the sums of sections C to E, divided by five lines. Small helpers turn a
 * block, a row or a top edge into a label or box rectangle, so the rows share their columns. The
 * design is built on the first call of kitResultPage, and that function is handed to
 * registerPrintPage during static initialisation. The page itself holds only the storage-mode
 * texts.
 */
#include "heating_loads/kitchen_result_page.h"

namespace zorva {

namespace {

// Heights in twips shared by the whole page; a label is 30 twips shorter than a box (255 against
// 285).
constexpr int kBoxHeight = 285;
// The taller height is used only by the quantity boxes and the user-row name boxes, not by the
// rate boxes beside them.
constexpr int kRowBoxHeight = 315;  // quantity and user-row boxes
constexpr int kLabelHeight = 255;
constexpr int kHeadingHeight = 270;

// Section A: rows 360 twips apart from 2160; the left block and the right block.
constexpr int kRowTop = 2160;
constexpr int kRowStep = 360;
// Top of section A row n: row 0 at 2160, and row 8 (Can Washers, the lowest) at 2160 + 8 x 360 =
// 5040, above the line at 5400 that closes the section.
constexpr int top(int row) { return kRowTop + row * kRowStep; }

// Left edges of one block's columns in section A: caption, quantity box, the "X", rate box and
// unit label. The quantity edge also fixes where the caption ends.
struct Block {
    int caption, quantity, x, rate, unit;
};
// The right block's caption column, at 4680, also holds the name boxes of the four user rows (rows
// 4 to 7), which have no caption label.
constexpr Block kLeft{120, 1320, 2280, 2520, 3420};
constexpr Block kRight{4680, 6120, 7080, 7440, 8400};
// The quantity boxes of left rows 4 to 7 start 15 twips right of the block's other quantity boxes.
// Their captions still end at 1260, because caption() measures from kLeft.quantity.
constexpr int kShiftedQuantityLeft = 1335;  // "Pot/Pan Sinks" to "Soup Kettles"
constexpr int kQuantityWidth = 795;
constexpr int kRateWidth = 735;

// The caption spans from the block's caption column to 60 twips short of its quantity column: 1140
// twips wide in the left block (1320 - 120 - 60) and 1380 in the right.
PageLabel caption(const char* name, const Block& b, int row, const char* text)
{
    return {name, {b.caption, top(row), b.quantity - b.caption - 60, kLabelHeight}, text};
}
PageLabel times(const char* name, const Block& b, int row)
{
    return {name, {b.x, top(row), 195, kLabelHeight}, "X"};
}
// Every unit label is written as "Gal/Hour"; the labels listed in kKitPageRowUnits are the ones
// the per-minute mode changes.
PageLabel unit(const char* name, const Block& b, int row)
{
    return {name, {b.unit, top(row), 855, kLabelHeight}, "Gal/Hour"};
}
PageBox quantity(const char* name, int left, int row)
{
    return {name, {left, top(row), kQuantityWidth, kRowBoxHeight}, BoxAlign::Centre};
}
PageBox rate(const char* name, const Block& b, int row)
{
    return {name, {b.rate, top(row), kRateWidth, kBoxHeight}, BoxAlign::Centre};
}
// A user row's name box stands where a named row's caption would. It is 1215 twips wide, has the
// taller row height and takes the default alignment.
PageBox userName(const char* name, int row)
{
    return {name, {kRight.caption, top(row), 1215, kRowBoxHeight}};
}

// Section B: caption, box and unit.
constexpr int kParameterBoxLeft = 2400;
// A parameter caption starts at 120 and is 2220 twips wide (2400 - 180), so it ends 60 twips
// before its box, as the section A captions do.
PageLabel parameter(const char* name, int t, const char* text)
{
    return {name, {120, t, kParameterBoxLeft - 180, kLabelHeight}, text};
}
PageBox parameterBox(const char* name, int t) { return {name, {kParameterBoxLeft, t, 615, kBoxHeight}}; }
// Unit label to the right of a parameter box. "Percent" is passed for the efficiency; the storage
// and demand factors get no unit label.
PageLabel degrees(const char* name, int t, const char* text = "Degrees")
{
    return {name, {3000, t, 735, kLabelHeight}, text};
}

// Sections C to E: items of a sum across the page.
PageLabel term(const char* name, int left, int t, int width, const char* text, PageType type = PageType::Normal)
{
    return {name, {left, t, width, kLabelHeight}, text, type};
}
// A figure box of a sum. Only the total boxes pass a border, so they also pass the alignment in
// order to reach that argument.
PageBox figure(const char* name, int left, int t, int width, BoxAlign align = BoxAlign::Left, bool border = false)
{
    return {name, {left, t, width, kBoxHeight}, align, border};
}
constexpr bool kBorder = true;

// Tops of the sum rows. C is one row. D has three rows, 360 and 480 twips apart: kitchen gallons,
// other gallons and the total. E has two rows, one for BTUH and one for kilowatts.
constexpr int kSectionC = 6000;
constexpr int kSectionD1 = 6960, kSectionD2 = 7320, kSectionD3 = 7800;
constexpr int kSectionE1 = 9120, kSectionE2 = 9480;

// Builds the whole page from a header tuple, then the labels, the boxes and the lines. The item
// names are what the header's item lists refer to, so a renamed item drops out of the changes a
// fill makes.
PageDesign design()
{
    // Each sum reads left to right as box, text, box, text, with the bordered total box last:
    // Text16 x Text31 = Text32 in C; Text37 x Text38 = Text39, plus Text40, giving Text42 in D;
    // Text50 + Text51 = Text52 and Text54 + Text55 = Text56 in E. Line1 at 5400 closes section A.
    // Line2 at x 3840 divides B from C and D down to Line4 at 8520, which closes them above E.
    // Line3 rules off the storage sum above its total.
    return PageDesign{
        {"KitResult", "Kitchen Water Heater Print Preview", 9825, 9825, true, true, false},
        {},
        {
            {"Label1", {0, 0, 4455, 375}, "Kitchen Water Heater Form", PageType::Title},
            // Header.
            {"Label17(0)", {120, 600, 1575, kHeadingHeight}, "Project name:", PageType::Heading},
            {"Label2", {120, 840, 1575, kHeadingHeight}, "Project no. ", PageType::Heading},
            {"Label3", {120, 1080, 1575, kHeadingHeight}, "Date:", PageType::Heading},
            {"Label4", {120, 1320, 1575, kHeadingHeight}, "Heater no.:", PageType::Heading},
            // Section headings.
            {"Label22", {120, 1680, 3000, kHeadingHeight}, "A. Water Heater Demand:", PageType::Heading},
            {"Label23", {120, 5520, 3000, kHeadingHeight}, "B. Design Parameters:", PageType::Heading},
            {"Label25", {4080, 5520, 3000, kHeadingHeight}, "C. Kitchen H.W. Demand:", PageType::Heading},
            {"Label32", {4080, 6480, 3000, kHeadingHeight}, "D. Storage Requirements:", PageType::Heading},
            {"Label24", {120, 8640, 3000, kHeadingHeight}, "E. Engergy Requirements:", PageType::Heading},
            // Section A, left block.
            caption("Label21", kLeft, 0, "Pre-Rinse Hose"),
            times("Label12(0)", kLeft, 0),
            unit("Label11(0)", kLeft, 0),
            caption("Label10", kLeft, 1, "Lavatories"),
            times("Label12(1)", kLeft, 1),
            unit("Label11(1)", kLeft, 1),
            caption("Label16", kLeft, 2, "Bar Sinks"),
            times("Label12(2)", kLeft, 2),
            unit("Label11(2)", kLeft, 2),
            caption("Label15", kLeft, 3, "Dish Soak Sinks"),
            times("Label12(3)", kLeft, 3),
            unit("Label11(3)", kLeft, 3),
            caption("Label13(1)", kLeft, 4, "Pot/Pan Sinks"),
            times("Label12(4)", kLeft, 4),
            unit("Label11(4)", kLeft, 4),
            caption("Label5", kLeft, 5, "Veg. Sinks"),
            times("Label12(5)", kLeft, 5),
            unit("Label11(5)", kLeft, 5),
            caption("Label6", kLeft, 6, "Mop Receptors"),
            times("Label12(6)", kLeft, 6),
            unit("Label11(6)", kLeft, 6),
            caption("Label7", kLeft, 7, "Soup Kettles"),
            times("Label12(7)", kLeft, 7),
            unit("Label11(7)", kLeft, 7),
            caption("Label19", kLeft, 8, "Can Washers"),
            times("Label12(14)", kLeft, 8),
            unit("Label14", kLeft, 8),
            // Section A, right block.
            caption("Label8(1)", kRight, 0, "Glassware Wash."),
            times("Label12(8)", kRight, 0),
            unit("Label11(8)", kRight, 0),
            caption("Label9(0)", kRight, 1, "Pot/Pan Wash."),
            times("Label12(9)", kRight, 1),
            unit("Label11(9)", kRight, 1),
            caption("Label18", kRight, 2, "Silver Wash."),
            times("Label12(10)", kRight, 2),
            unit("Label11(10)", kRight, 2),
            caption("Label20", kRight, 3, "Public Shwrs"),
            times("Label12(11)", kRight, 3),
            unit("Label11(11)", kRight, 3),
            times("Label52", kRight, 4),
            unit("Label56", kRight, 4),
            times("Label53", kRight, 5),
            unit("Label57", kRight, 5),
            times("Label54", kRight, 6),
            unit("Label58", kRight, 6),
            times("Label55", kRight, 7),
            unit("Label59", kRight, 7),
            // Section B.
            parameter("Label28", 5880, "Incoming Water Temperature"),
            degrees("Label17(4)", 5880),
            parameter("Label13(0)", 6240, "Bldg. Hot Water Temperature"),
            degrees("Label17(1)", 6240),
            parameter("Label33", 6600, "Storage Temperature"),
            degrees("Label17(3)", 6600),
            parameter("Label29", 6960, "Storage Factor (S.F.)"),
            parameter("Label30", 7320, "Demand Factor (D.F.)"),
            parameter("Label31", 7680, "Water Heater Efficiency"),
            degrees("Label17(2)", 7680, "Percent"),
            {"Label34", {480, 7920, 2295, kLabelHeight}, "(For fired heaters only)"},
            // Section C.
            term("Label26", 5160, kSectionC, 1035, "Gals. Total  X "),
            term("Label27", 6840, kSectionC, 555, "D.F. ="),
            term("Label11(15)", 8400, kSectionC, 1095, "Gal/Hour", PageType::NormalBold),
            // Section D.
            term("Label11(16)", 5040, kSectionD1, 795, "Gal/Hour X"),
            term("Label35", 6480, kSectionD1, 915, "S.F./0.70 ="),
            term("Label36", 8280, kSectionD1, 1455, "Gallons (Kitchen)"),
            term("Label37", 7080, kSectionD2, 255, "+"),
            term("Label38", 8280, kSectionD2, 1455, "Gallons (Other)"),
            term("Label41", 8280, kSectionD3, 1455, "Gallons Total", PageType::NormalBold),
            // Section E.
            term("Label44", 1800, kSectionE1, 1395, "BTUH (Kitchen) +"),
            term("Label45", 4080, kSectionE1, 1275, "BTUH (Other) = "),
            term("Label46", 6600, kSectionE1, 1095, "BTUH Total ", PageType::NormalBold),
            term("Label49", 1800, kSectionE2, 1395, "KW (Kitchen) +"),
            term("Label50", 4080, kSectionE2, 1275, "KW (Other) ="),
            term("Label51", 6600, kSectionE2, 1095, "KW Total", PageType::NormalBold),
        },
        {
            // Header.
            {"Text33", {1800, 600, 4455, kBoxHeight}},
            {"Text34", {1800, 840, 2295, kBoxHeight}},
            {"Text35", {1800, 1080, 2295, kBoxHeight}},
            {"Text36", {1800, 1320, 2295, kBoxHeight}},
            // Section A, left block: quantity and rate.
            quantity("Text1", kLeft.quantity, 0),
            rate("Text18", kLeft, 0),
            quantity("Text2(0)", kLeft.quantity, 1),
            rate("Text19", kLeft, 1),
            quantity("Text3", kLeft.quantity, 2),
            rate("Text20", kLeft, 2),
            quantity("Text4", kLeft.quantity, 3),
            rate("Text21", kLeft, 3),
            quantity("Text5", kShiftedQuantityLeft, 4),
            rate("Text22", kLeft, 4),
            quantity("Text6", kShiftedQuantityLeft, 5),
            rate("Text23", kLeft, 5),
            quantity("Text7", kShiftedQuantityLeft, 6),
            rate("Text24", kLeft, 6),
            quantity("Text8", kShiftedQuantityLeft, 7),
            rate("Text25", kLeft, 7),
            quantity("Text17", kLeft.quantity, 8),
            rate("Text26", kLeft, 8),
            // Section A, right block.
            quantity("Text9", kRight.quantity, 0),
            rate("Text27", kRight, 0),
            quantity("Text10", kRight.quantity, 1),
            rate("Text28", kRight, 1),
            quantity("Text11(0)", kRight.quantity, 2),
            rate("Text29", kRight, 2),
            quantity("Text12(0)", kRight.quantity, 3),
            rate("Text30", kRight, 3),
            userName("Text13(1)", 4),
            quantity("Text11(1)", kRight.quantity, 4),
            rate("Text15(1)", kRight, 4),
            userName("Text14(1)", 5),
            quantity("Text12(1)", kRight.quantity, 5),
            rate("Text15(0)", kRight, 5),
            userName("Text13(2)", 6),
            quantity("Text11(2)", kRight.quantity, 6),
            rate("Text15(3)", kRight, 6),
            userName("Text14(2)", 7),
            quantity("Text12(2)", kRight.quantity, 7),
            rate("Text15(2)", kRight, 7),
            // Section B.
            parameterBox("Text43", 5880),
            parameterBox("Text44", 6240),
            parameterBox("Text45", 6600),
            parameterBox("Text46", 6960),
            parameterBox("Text47", 7320),
            parameterBox("Text48", 7680),
            // Section C.
            figure("Text16", 4200, kSectionC, 855),
            figure("Text31", 6240, kSectionC, 495, BoxAlign::Centre),
            figure("Text32", 7440, kSectionC, 855, BoxAlign::Left, kBorder),
            // Section D.
            figure("Text37", 4200, kSectionD1, 855),
            figure("Text38", 5880, kSectionD1, 615, BoxAlign::Centre),
            figure("Text39", 7440, kSectionD1, 735),
            figure("Text40", 7440, kSectionD2, 735),
            figure("Text42", 7440, kSectionD3, 735, BoxAlign::Left, kBorder),
            // Section E.
            figure("Text50", 840, kSectionE1, 855),
            figure("Text51", 3240, kSectionE1, 735),
            figure("Text52", 5400, kSectionE1, 975, BoxAlign::Left, kBorder),
            figure("Text54", 840, kSectionE2, 855),
            figure("Text55", 3240, kSectionE2, 735),
            figure("Text56", 5400, kSectionE2, 975, BoxAlign::Left, kBorder),
        },
        {
            {"Line5", 0, 400, 4800, 400},
            {"Line1", 0, 5400, 9600, 5400},
            {"Line2", 3840, 5400, 3840, 8520},
            {"Line3", 7080, 7680, 9600, 7680},
            {"Line4", 0, 8520, 9600, 8520},
        },
        {},
    };
}

}  // namespace

// Returns the single page built on the first call; every later call shares that same object.
const PageDesign& kitResultPage()
{
    static const PageDesign page = design();
    return page;
}

namespace {
// Registers the function rather than the design, so the design is built only when kitResultPage is
// first called. The bool exists only so that the call runs during static initialisation.
const bool kKitResultPageRegistered = registerPrintPage(kitResultPage);
}  // namespace

}  // namespace zorva
