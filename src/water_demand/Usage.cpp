/*
 * Builds the daily water usage window and runs its actions. The constructor lays out a project
 * strip and fifteen occupancy rows from the kRows table, with row i tied to index i of
 * occupancy_usage::kOccupancyUsageRates. Calculate reads each row's unit count, hands the counts
 * to occupancy_usage::calculate and writes the cold, hot and total gallons per day back into that
 * row. Clear resets the row boxes. Open and SaveAs move the whole window through DataFileStore as
 * one fixed-width record.
 */
#include "water_demand/Usage.h"

#include "common/binding.h"
#include "water_demand/occupancy_usage.h"
#include "water_demand/pictures.h"

namespace zorva {

namespace {
// A single space, not an empty string, is the starting text of the project boxes and of the title
// frame's caption.
const QString kBlank = QStringLiteral(" ");
const QString kZero = QStringLiteral("0");

// The controls of one occupancy row by name, and its caption label's size; the
// captions of some rows stand lower than their boxes.
struct RowDesign {
    const char* label;
    const char* quantity;
    const char* cold;
    const char* hot;
    const char* total;
    int labelWidthTw;
    int labelHeightTw;
    // labelDropTw is added to the caption's top: 0 keeps the caption level with its row's boxes,
    // and 120 sets it 120 twips lower.
    int labelDropTw;
};
// Entry i must describe the row whose caption and rate sit at index i of kOccupancyUsageRates.
// Control names are spelled out rather than built from i because they do not run in sequence: the
// last row uses Label21 and Text60 to Text63, and some names carry a suffix such as "Text2(0)".
constexpr std::array<RowDesign, Usage::kRowCount> kRows = {{
    {"Label1", "Text1", "Text18", "Text19", "Text20", 1935, 255, 0},
    {"Label2", "Text2(0)", "Text21", "Text22", "Text23", 1815, 255, 0},
    {"Label3", "Text3(0)", "Text24", "Text25", "Text26", 1695, 255, 0},
    {"Label4", "Text4", "Text27", "Text28", "Text29", 2415, 255, 0},
    {"Label5", "Text5", "Text30", "Text31", "Text32", 1935, 255, 0},
    {"Label6", "Text6", "Text33", "Text34", "Text35", 2295, 375, 0},
    {"Label7", "Text7", "Text36", "Text37", "Text38", 2175, 375, 120},
    {"Label8", "Text8", "Text39", "Text40", "Text41", 2175, 375, 0},
    {"Label9(0)", "Text9", "Text42", "Text43", "Text44", 1455, 255, 120},
    {"Label10", "Text10", "Text45", "Text46", "Text47", 2415, 495, 0},
    {"Label11", "Text11", "Text48", "Text49", "Text50", 2055, 255, 120},
    {"Label15", "Text15", "Text51", "Text52", "Text53", 1335, 255, 120},
    {"Label16", "Text16", "Text54", "Text55", "Text56", 2175, 255, 120},
    {"Label17", "Text17", "Text57", "Text58", "Text59", 2175, 375, 0},
    {"Label21", "Text60", "Text61", "Text62", "Text63", 2295, 255, 120},
}};
constexpr int kFirstRowTopTw = 480;
// Row i stands at kFirstRowTopTw + kRowStepTw * i. The last row, i = 14, has its top at 480 + 5040
// = 5520, and its boxes end at 5805, inside Frame2's 6135 height.
constexpr int kRowStepTw = 360;
constexpr int kBoxHeightTw = 285;
constexpr int kCaptionLeftTw = 1320;

}  // namespace

Usage::Usage() : CalculatorWindow(kName)
{
    Frame4 = frameBox("Frame4", {0, 0, 7455, 735}, kBlank);
    Label9_1 = titleLabel("Label9(1)", {2160, 240, 3735, 375}, QStringLiteral("Daily Water Usage Estimate"), Frame4);

    Frame1 = frameBox("Frame1", {0, 600, 7455, 1815}, QStringLiteral("Project Information"));
    label("Label12", {360, 360, 1335, 255}, QStringLiteral("Date:"), Frame1);
    Text12 = box("Text12", {1800, 360, 975, 285}, kBlank, Frame1);
    label("Label13", {360, 720, 1335, 255}, QStringLiteral("Project Name:"), Frame1);
    Text13 = box("Text13", {1800, 720, 4215, 285}, kBlank, Frame1);
    label("Label14", {360, 1080, 1335, 255}, QStringLiteral("Project Number:"), Frame1);
    Text14 = box("Text14", {1800, 1080, 1095, 285}, kBlank, Frame1);

    Frame2 = frameBox("Frame2", {0, 2160, 7455, 6135}, QStringLiteral("Daily Water Estimation"));
    setCaptionColour(label("Label18", {3960, 240, 495, 255}, QStringLiteral("CW"), Frame2), QColor(0, 0, 255));
    setCaptionColour(label("Label19", {5040, 240, 495, 255}, QStringLiteral("HW"), Frame2), QColor(255, 0, 0));
    setCaptionColour(label("Label20", {6120, 240, 1095, 255}, QStringLiteral("TOTAL WTR"), Frame2),
                     QColor(255, 0, 255));
    // Each row's three result boxes start at "0" on the grey background; the quantity box does not
    // get the grey background.
    auto resultBox = [this](const char* name, Twips r) {
        QLineEdit* b = box(name, r, kZero, Frame2);
        setBoxBackground(b, kInactiveBorderGrey);
        return b;
    };
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const RowDesign& d = kRows[i];
        const int top = kFirstRowTopTw + kRowStepTw * static_cast<int>(i);
        OccupancyRow& row = rows[i];
        row.quantity = box(d.quantity, {240, top, 735, kBoxHeightTw}, kZero, Frame2);
        // The caption is the rate table entry at the same index, read as Latin-1.
        row.caption = label(d.label, {kCaptionLeftTw, top + d.labelDropTw, d.labelWidthTw, d.labelHeightTw},
                            QString::fromLatin1(occupancy_usage::kOccupancyUsageRates[i].caption), Frame2);
        row.cold = resultBox(d.cold, {3840, top, 735, kBoxHeightTw});
        row.hot = resultBox(d.hot, {4920, top, 735, kBoxHeightTw});
        row.total = resultBox(d.total, {6240, top, 855, kBoxHeightTw});
        // The quantity box stands on the left of its row's caption.
        captionBy(row.quantity, row.caption);
    }

    Command5 = calculatorButton("Command5", {7560, 2040, 1095, 375});
    Command1 = button("Command1", {7560, 2520, 1095, 375}, QStringLiteral("Clear"));
    Command2 = printButton("Command2", {7560, 3000, 1095, 375});
    Command3 = closeAllButton("Command3", {7560, 3480, 1095, 375});
    Open = button("Open", {7560, 4920, 1095, 375}, QStringLiteral("Open"));
    SaveAS = button("SaveAS", {7560, 5400, 1095, 375}, QStringLiteral("SaveAs"));
    Command4 = calculateButton("Command4", {7560, 7080, 1095, 375}, QStringLiteral("Calculate"));
    Image1 = label("Image1", {7800, 7560, 540, 540}, QString());
    Image1->setPixmap(water_demand::tapPicture());
    Image1->setScaledContents(true);

    // The project boxes, then the quantities in row order.
    std::vector<QWidget*> order{Text12, Text13, Text14};
    for (const OccupancyRow& row : rows) order.push_back(row.quantity);
    // Chains each widget to the next, so Tab moves through Date, Project Name and Project Number,
    // then the fifteen quantity boxes from top to bottom.
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    onClick(Command4, [this] { Command4_Click(); });
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Open, [this] { Open_Click(); });
    onClick(SaveAS, [this] { SaveAS_Click(); });
    Text12->setFocus();
}

// Stops the build if the row count and the number of occupancy kinds differ, since index i is used
// in both.
static_assert(Usage::kRowCount == occupancy_usage::kKinds);

// Every row from its own quantity.
void Usage::Command4_Click()
{
    using namespace occupancy_usage;
    Inputs in;
    InputSources sources;
    // Each quantity is read into its slot of in.units. sources keeps which box fed each slot, so
    // tellUnreadable can point at an input that did not read as a number.
    for (std::size_t i = 0; i < rows.size(); ++i) readInput(in.units[i], rows[i].quantity, sources);
    const Results r = calculate(in);
    tellUnreadable(sources, r.unreadable);
    // The member pointers pick which RowResults value each of the row's three boxes shows.
    for (std::size_t i = 0; i < rows.size(); ++i)
        showResults(r.rows[i], {{rows[i].cold, &RowResults::coldGpd},
                                {rows[i].hot, &RowResults::hotGpd},
                                {rows[i].total, &RowResults::totalGpd}});
}

void Usage::Command1_Click()
{
    // Columns form the outer loop and rows the inner one, so every result box is zeroed before the
    // quantities; the project boxes keep their text.
    for (QLineEdit* OccupancyRow::*column : {&OccupancyRow::cold, &OccupancyRow::hot, &OccupancyRow::total,
                                             &OccupancyRow::quantity})
        for (const OccupancyRow& row : rows) setTextOf(row.*column, kZero);
}

// ---------------------------------------------------------------- data file

FixedTextRecord Usage::record()
{
    // The widths add up to kRecordLength: 20 + 40 + 20 for the project, then 15 rows of four
    // 8-character fields (480), for 560 in all. The field count is 3 + 60 = 63.
    constexpr int kDateWidth = 20, kNameWidth = 40, kNumberWidth = 20, kRowFieldWidth = 8;
    FixedTextRecord r{textField(kDateWidth, Text12), textField(kNameWidth, Text13),
                      textField(kNumberWidth, Text14)};
    for (const OccupancyRow& row : rows)
        for (QLineEdit* b : {row.quantity, row.cold, row.hot, row.total}) r.append(textField(kRowFieldWidth, b));
    return r;
}

// open is given a function that builds the record, not a built record.
void Usage::Open_Click() { store_.open([this] { return record(); }); }

// saveAs gets the record built at the moment of the click, bound to the boxes as they stand.
void Usage::SaveAS_Click() { store_.saveAs(record()); }

}  // namespace zorva
