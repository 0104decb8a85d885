/*
 * Builds the fixed layout of the FireResult print page, in twips, and serves it from a single
 * cached copy. The header labels, boxes, lines and the two frames are written out in full, then
 * addInputColumn appends the pressure inputs to Frame1, left column and then right, from the two
 * row tables, and the results loop appends three rows to Frame2. Labels therefore list the header
 * first, then the input columns, then the results. The page's box names are the keys
 * frmFPump::fillPage writes to, so renaming a box here means changing its copy map too.
 */
#include "fire_protection/fire_result_page.h"

namespace zorva {

namespace {

// Single-line caption height, box height and the step from one row's top to the next; 360 leaves
// 75 twips under a box.
constexpr int kLabelHeight = 255;
constexpr int kBoxHeight = 285;
constexpr int kRowPitch = 360;
// A caption of two lines, and the room it takes in its column.
constexpr int kTwoLineHeight = 405;
constexpr int kTwoLinePitch = 480;

// The pressure inputs frame: two columns of caption, box and unit, in twips
// from the frame's left edge.
struct Column {
    // Left edges of the caption, box and unit label, plus the caption's width; every box and unit
    // label is 735 wide.
    int caption, captionWidth, box, unit;
};
// The box starts 120 past the caption's end (120 + 2640 = 2760, box at 2880) and the unit 105 past
// the box's end (2880 + 735 = 3615, unit at 3720); the right column keeps the same gaps.
constexpr Column kLeft{120, 2640, 2880, 3720};
constexpr Column kRight{5040, 3480, 8640, 9480};
constexpr int kInputBoxWidth = 735;
constexpr int kUnitWidth = 735;
// Top of each column's first row inside Frame1: the left column's ten rows end at 300 + 9 x 360 +
// 255 = 3795, inside the frame's 3900.
constexpr int kFirstRow = 300;

// The results frame: caption, psi box, "P.S.I. or", feet box, "Feet of Head".
constexpr int kResultCaption = 120, kResultCaptionWidth = 2040;
// The psi and feet boxes are 1095 wide, each followed 105 later by its unit label (2280 + 1095 +
// 105 = 3480).
constexpr int kPsiBox = 2280, kPsiUnit = 3480, kFeetBox = 4320, kFeetUnit = 5520;
constexpr int kResultBoxWidth = 1095;

// One input row: caption, box and (where it has one) unit label.
struct InputRow {
    // Control name and text of the caption label; box is the box's name.
    const char* caption;
    const char* captionText;
    const char* box;
    const char* unit;      // nullptr: no unit label
    const char* unitText;
    // Set only for the minimum pressure row, whose caption holds a line break.
    bool twoLines = false;
};

// Left column, top to bottom.
constexpr InputRow kLeftRows[] = {
    {"Label10", "Pressure Available in Street Main", "Text3(0)", "Label11", "P.S.I.G."},
    {"Label12", "\"C\" Value of Fire Service Piping", "Text2", nullptr, nullptr},
    {"Label13", "Pressure Drop at Tap to Main", "Text5", "Label14", "P.S.I."},
    {"Label15", "Height of Fire Pump Above Street Main", "Text6(0)", "Label16", "Feet"},
    {"Label17", "Allowance for Pressure Drop in Main", "Text4", "Label18", "P.S.I."},
    {"Label19", "Pipe Size of Proposed Fire Service", "Text17", "Label20", "Inch"},
    {"Label21", "Distance From Tapping To Fire Pump", "Text7(1)", "Label22", "Feet"},
    {"Label23", "Pressure Drop Through Detector Check", "Text21", "Label24", "P.S.I."},
    {"Label25", "Alarm Valve Friction Loss", "Text9", "Label26", "P.S.I."},
    {"Label27", "Fire Meter", "Text27", "Label28", "P.S.I."},
};

// Right column, top to bottom.
constexpr InputRow kRightRows[] = {
    {"Label29", "Backflow Preventer Friction Loss", "Text24", "Label30", "P.S.I."},
    {"Label31", "Highest Sprinkler or Hose Valve Above Fire Pump", "Text11", "Label32", "Feet"},
    {"Label33", "Longest Run of Piping in Building (Sprinklers Only)", "Text12", "Label34", "Feet"},
    {"Label35", "Allowance for Friction Loss in Fittings (Sprinklers Only)", "Text25", "Label36", "Percent"},
    {"Label37", "Minimum Pressure at Remote Sprinkler\nOr Highest Standpipe", "Text26", "Label38", "P.S.I.", true},
    {"Label39", "Other Known Losses in System", "Text15", "Label40", "P.S.I."},
    {"Label41", "Dry Pipe Valve Loss", "Text29", "Label42", "P.S.I."},
    {"Label43", "Allowable Friction Loss per 100' Pipe (Sprinklers Only)", "Text30", "Label44", "P.S.I."},
    {"Label45", "Standpipe Friction Loss       (Standpipes Only)", "Text8", "Label46", "P.S.I."},
};

// One results row: caption, psi box, feet box and their two unit labels.
struct ResultRow {
    const char* caption;
    const char* captionText;
    const char* psiBox;
    const char* psiUnit;
    const char* feetBox;
    const char* feetUnit;
};
// Drawn in this order from the top of Frame2, at 600, 960 and 1320.
constexpr ResultRow kResultRows[] = {
    {"Label48", "Pump Suction Pressure", "Text20", "Label49", "Text16", "Label50"},
    {"Label51", "System Demand", "Text19", "Label52", "Text14", "Label53"},
    {"Label54", "Dynamic Head", "Text18", "Label55", "Text13", "Label56"},
};

// A heading label; in names the frame it sits in, and nullptr leaves it on the page itself.
PageLabel heading(const char* name, Twips r, const char* caption, const char* in = nullptr)
{
    return {name, r, caption, PageType::Heading, in};
}

// Stacks the rows from first up to but not including last, keeping a running top. In the right
// column the fifth row has two lines, so the tops run 300, 660, 1020, 1380, 1740, then 2220 and
// 360 apart after that.
void addInputColumn(PageDesign& page, const Column& column, const InputRow* first, const InputRow* last)
{
    int top = kFirstRow;
    for (const InputRow* row = first; row != last; ++row) {
        // Only the caption takes the taller height; the box and unit keep their single-line sizes.
        const int height = row->twoLines ? kTwoLineHeight : kLabelHeight;
        // The box and unit of a two-line caption stand level with its middle.
        const int boxTop = row->twoLines ? top + (kTwoLineHeight - kBoxHeight) / 2 : top;
        page.labels.push_back({row->caption, {column.caption, top, column.captionWidth, height}, row->captionText,
                               PageType::Normal, "Frame1"});
        page.boxes.push_back(
            {row->box, {column.box, boxTop, kInputBoxWidth, kBoxHeight}, BoxAlign::Centre, false, "", "Frame1"});
        // The "C" value row has no unit label and adds only its caption and box.
        if (row->unit)
            page.labels.push_back(
                {row->unit, {column.unit, boxTop, kUnitWidth, kLabelHeight}, row->unitText, PageType::Normal, "Frame1"});
        top += row->twoLines ? kTwoLinePitch : kRowPitch;
    }
}

// The page's form, frames, labels, boxes and lines are listed in full; the last list starts empty.
PageDesign makeFireResultPage()
{
    PageDesign page{
        {"FireResult", "Fire Pump Print Preview ", 11235, 8655, true, true, false},
        {
            {"Frame1", {240, 2760, 10755, 3900}},
            {"Frame2", {240, 6780, 10755, 1755}},
        },
        {
            {"Label1", {240, 0, 3375, 495}, "Fire Pump Form", PageType::Title},
            heading("Label2", {480, 600, 2160, kLabelHeight}, "Project Name:"),
            heading("Label3", {480, 900, 2160, kLabelHeight}, "Project no.:"),
            heading("Label4", {480, 1200, 2160, kLabelHeight}, "Date:"),
            heading("Label5", {480, 1500, 2160, kLabelHeight}, "Pump no."),
            heading("Label6", {480, 1800, 2160, kLabelHeight}, "Flow Thru Fire Service"),
            {"Label7", {3960, 1800, 615, kLabelHeight}, "Gpm"},
            heading("Label8", {480, 2100, 2160, kLabelHeight}, "Flow Thru Pump"),
            {"Label9", {3960, 2100, 615, kLabelHeight}, "Gpm"},
        },
        {
            {"Text22", {2760, 600, 5175, kBoxHeight}},
            {"Text23", {2760, 900, 1815, kBoxHeight}},
            {"text10", {2760, 1200, 1815, kBoxHeight}},
            {"Text28", {2760, 1500, 1815, kBoxHeight}},
            {"Text1", {2760, 1800, 1095, kBoxHeight}, BoxAlign::Centre},
            {"Text31", {2760, 2100, 1095, kBoxHeight}, BoxAlign::Centre},
        },
        {
            {"Line1", 240, 480, 5880, 480},
            {"Line2", 240, 2520, 10995, 2520},
            {"Line3", 240, 2580, 10995, 2580},
        },
        {},
    };
    addInputColumn(page, kLeft, std::begin(kLeftRows), std::end(kLeftRows));
    addInputColumn(page, kRight, std::begin(kRightRows), std::end(kRightRows));

    // The results rows start at 600, under this heading; the last box ends at 1320 + 285 = 1605,
    // inside Frame2's 1755.
    page.labels.push_back(heading("Label47", {kResultCaption, 240, 1215, kLabelHeight}, "Results:", "Frame2"));
    int top = 600;
    for (const ResultRow& row : kResultRows) {
        page.labels.push_back({row.caption, {kResultCaption, top, kResultCaptionWidth, kLabelHeight}, row.captionText,
                               PageType::Normal, "Frame2"});
        page.boxes.push_back(
            {row.psiBox, {kPsiBox, top, kResultBoxWidth, kBoxHeight}, BoxAlign::Centre, false, "", "Frame2"});
        page.labels.push_back({row.psiUnit, {kPsiUnit, top, 735, kLabelHeight}, "P.S.I. or", PageType::Normal, "Frame2"});
        page.boxes.push_back(
            {row.feetBox, {kFeetBox, top, kResultBoxWidth, kBoxHeight}, BoxAlign::Centre, false, "", "Frame2"});
        page.labels.push_back(
            {row.feetUnit, {kFeetUnit, top, 1215, kLabelHeight}, "Feet of Head", PageType::Normal, "Frame2"});
        top += kRowPitch;
    }
    return page;
}

}  // namespace

// The design is built on the first call, and the same object is returned for the rest of the run.
const PageDesign& fireResultPage()
{
    static const PageDesign page = makeFireResultPage();
    return page;
}

namespace {
// Registers the accessor while the program starts; the flag only gives the call a place to run.
const bool kFireResultPageRegistered = registerPrintPage(fireResultPage);
}  // namespace

}  // namespace zorva
