/*
 * Builds the standpipe friction loss window, with its project information, a grid of twelve
 * sections and the results box, and wires its buttons to handlers. Calculate reads each section's
 * flow, length and diameter, plus the fittings allowance and C value from the two combos, into
 * standpipe_friction::Inputs, runs calculate, and writes each section's loss and the total back
 * into the boxes. Clear blanks the grid and the total. The add button hands the total, as shown,
 * to the fire pump window. Open and Save As both go through record(), whose field order fixes the
 * byte layout of the data file.
 */
#include "fire_protection/frmStandpipe.h"

#include "common/binding.h"
#include "common/help_form.h"
#include "common/window_registry.h"
#include "fire_protection/frmFPump.h"
#include "fire_protection/help_texts.h"
#include "fire_protection/standpipe_friction.h"

namespace zorva {

namespace {

// Registers the help content under the key "Standtext" during this file's static initialization;
// helpPageAction at Command5 looks the page up by that same key.
const bool kStandtextRegistered = registerHelpContent("Standtext", fire_protection::standtextContent());

// Object names of one grid row's four boxes; row k of the table names the boxes of Section k + 1.
struct SectionNames {
    const char *flow, *length, *diameter, *loss;
};
// Needs one row per section. The flow column skips Text13 because the project number box already
// has that name.
constexpr SectionNames kSectionNames[frmStandpipe::kSections] = {
    {"Text1", "Text4", "Text5", "Text6"},     {"Text7", "Text22", "Text36", "Text50"},
    {"Text8", "Text23", "Text37", "Text51"},  {"Text9", "Text24", "Text38", "Text52"},
    {"Text10", "Text25", "Text39", "Text53"}, {"Text11", "Text26", "Text40", "Text54"},
    {"Text12", "Text27", "Text41", "Text55"}, {"Text14", "Text28", "Text42", "Text56"},
    {"Text15", "Text29", "Text43", "Text57"}, {"Text16", "Text30", "Text44", "Text58"},
    {"Text17", "Text31", "Text45", "Text59"}, {"Text18", "Text32", "Text46", "Text60"},
};

// The standpipe calculator's own calculator paths (the third differs from the
// standard list).
QStringList standpipeCalculatorPaths()
{
    // The list goes to launchCalculator when the Calculator button is pressed, in this order.
    return {QStringLiteral("c:\\windows\\calc.exe"), QStringLiteral("c:\\WINNT\\SYSTEM32\\CALC.EXE"),
            QStringLiteral("c:\\SYSTEM32\\CALC.EXE")};
}

}  // namespace

// Every rectangle is {left, top, width, height} in twips, and it is relative to the frame it is
// placed in.
frmStandpipe::frmStandpipe() : CalculatorWindow(kName)
{
    // A single space is the starting text of every grid and result box, and Clear writes it back,
    // so after Clear the boxes look as they did when the window opened.
    const QString blank = QStringLiteral(" ");
    Label9_1 = titleLabel("Label9(1)", {120, 120, 6465, 375}, QStringLiteral("  Standpipe Friction Loss"));

    Frame1 = frameBox("Frame1", {120, 600, 6465, 1335}, QStringLiteral("Project Information"));
    label("Label4", {120, 300, 1455, 255}, QStringLiteral("Date:"), Frame1);
    Text2[0] = box("Text2(0)", {1680, 270, 1455, 285}, QString(), Frame1);
    label("Label5", {120, 630, 1455, 255}, QStringLiteral("Project Number:"), Frame1);
    Text13 = box("Text13", {1680, 600, 1455, 285}, QString(), Frame1);
    label("Label6", {120, 960, 1455, 255}, QStringLiteral("Project Name:"), Frame1);
    Text3[0] = box("Text3(0)", {1680, 930, 4575, 285}, QString(), Frame1);

    Frame2 = frameBox("Frame2", {120, 2040, 6465, 6015}, QStringLiteral("Standpipe Flow Information"));
    // Left edges of the four grid columns, 960 twips apart; each heading sits 60 twips left of its
    // column's boxes.
    const int columns[4] = {1320, 2280, 3240, 4200};
    const char* heads[4][2] = {{"FLOW", "G.P.M."}, {"LENGTH", "FT."}, {"DIAMETER", "INCHES"}, {"FRICTION LOSS", "PSI"}};
    // Each heading stays within its column; the last, "FRICTION LOSS", takes
    // the room up to the buttons so that it keeps to one line.
    const int headWidths[4] = {960, 960, 960, 1095};
    // Kept after the loop so that captionBy can name each grid box by its column heading.
    QLabel* headings[4];
    for (int c = 0; c < 4; ++c) {
        // The Latin-1 byte array is a temporary, so its constData pointer stays valid only until
        // the end of this statement.
        headings[c] = label(QStringLiteral("Label7(%1)").arg(c).toLatin1().constData(),
                            {columns[c] - 60, 240, headWidths[c], 240}, QString::fromLatin1(heads[c][0]), Frame2);
        label(QStringLiteral("Label8(%1)").arg(c).toLatin1().constData(), {columns[c], 480, 855, 255},
              QString::fromLatin1(heads[c][1]), Frame2);
    }
    for (int k = 0; k < kSections; ++k) {
        // Rows are 330 twips apart. Section 1 is at 780 and Section 12 at 780 + 330 × 11 = 4410,
        // so its 285-twip boxes end at 4695, above the fittings row at 4920.
        const int top = 780 + 330 * k;
        // std::array is indexed by std::size_t, while k is an int because it also feeds the
        // arithmetic and the captions.
        Section& s = sections[static_cast<std::size_t>(k)];
        // The label sits 30 twips lower than the boxes of its row so that its text lines up with
        // theirs.
        s.label = label(QStringLiteral("Label1(%1)").arg(k).toLatin1().constData(), {120, top + 30, 1095, 255},
                        QStringLiteral("Section %1").arg(k + 1), Frame2);
        s.flow = box(kSectionNames[k].flow, {columns[0], top, 855, 285}, blank, Frame2);
        s.length = box(kSectionNames[k].length, {columns[1], top, 855, 285}, blank, Frame2);
        s.diameter = box(kSectionNames[k].diameter, {columns[2], top, 855, 285}, blank, Frame2);
        s.loss = box(kSectionNames[k].loss, {columns[3], top, 855, 285}, blank, Frame2);
        // A grid box is named by its column and its section: "FLOW box of Section 3".
        captionBy(s.flow, headings[0], s.label);
        captionBy(s.length, headings[1], s.label);
        captionBy(s.diameter, headings[2], s.label);
    }
    label("Label12", {120, 4950, 2535, 255}, QStringLiteral("Allowarnce for Fittings Loss:"), Frame2);
    Combo1 = combo("Combo1", {2760, 4920, 855, 315},
                   {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("40")},
                   QStringLiteral("50"), Frame2);
    label("Label14", {3720, 4950, 855, 255}, QStringLiteral("Percent"), Frame2);
    label("Label13", {120, 5430, 2535, 255}, QStringLiteral("\"C\" Value of Piping:"), Frame2);
    Combo2 = combo("Combo2", {2760, 5400, 855, 315},
                   {QStringLiteral("100"), QStringLiteral("110"), QStringLiteral("120"), QStringLiteral("140")},
                   QStringLiteral("120"), Frame2);
    Image1 = label("Image1", {5460, 4440, 735, 735}, QString(), Frame2);  // under "Calculate"

    // The buttons stack inside Frame2 at left 5280, 420 twips apart. Command3 is 975 tall so that
    // its long caption can wrap, and Calculate comes last, at 3840.
    Command5 = helpButton("Command5", {5280, 240, 1095, 375}, helpPageAction("Standtext"), QStringLiteral("Help"), Frame2);
    Command4 = printButton("Command4", {5280, 660, 1095, 375}, QStringLiteral("Print"), Frame2);
    Command2 = button("Command2", {5280, 1080, 1095, 375}, QStringLiteral("Clear"), Frame2);
    Command6 = button("Command6", {5280, 1500, 1095, 375}, QStringLiteral("Calculator"), Frame2);
    Open = button("Open", {5280, 1920, 1095, 375}, QStringLiteral("Open"), Frame2);
    SaveAS = button("SaveAS", {5280, 2340, 1095, 375}, QStringLiteral("SaveAs"), Frame2);
    Command3 = button("Command3", {5280, 2760, 1095, 975}, QStringLiteral("Add Friction Loss to Firepump Form"), Frame2);
    Command1 = calculateButton("Command1", {5280, 3840, 1095, 495}, QStringLiteral("Calculate"), Frame2);
    Command3->setStyleSheet(QStringLiteral("text-align: center;"));

    Frame3 = frameBox("Frame3", {120, 8160, 6465, 855}, QStringLiteral("Results"));
    label("Label2(0)", {120, 360, 3255, 255}, QStringLiteral("TOTAL STANDPIPE FRICTION LOSS:"), Frame3);
    Text64 = box("Text64", {3480, 330, 1095, 285}, blank, Frame3);
    label("Label3(0)", {4680, 360, 855, 255}, QStringLiteral("P.S.I."), Frame3);

    // Command5 gets its action through helpButton; these six buttons are connected here.
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Command3, [this] { Command3_Click(); });
    onClick(Command6, [this] { launchCalculator(standpipeCalculatorPaths()); });
    onClick(Open, [this] { Open_Click(); });
    onClick(SaveAS, [this] { SaveAs_Click(); });
}

void frmStandpipe::Command1_Click()
{
    using namespace standpipe_friction;
    Inputs in;
    // sources collects the widget behind each entry. readInput below adds the section boxes to it,
    // and tellUnreadable receives it together with the results' unreadable list.
    InputSources sources = readInputs(in, {{Combo1, &Inputs::fittingsPercent}, {Combo2, &Inputs::cValue}});
    for (std::size_t i = 0; i < sections.size(); ++i) {
        readInput(in.sections[i].flowGpm, sections[i].flow, sources);
        readInput(in.sections[i].lengthFt, sections[i].length, sources);
        readInput(in.sections[i].diameterIn, sections[i].diameter, sources);
    }
    const Results r = calculate(in);
    tellUnreadable(sources, r.unreadable);  // the press goes on: each section fails on its own
    // Every loss box is written, including those of unused sections, which get 0 from calculate.
    // The total is written last, even when a failed section leaves it empty.
    for (std::size_t i = 0; i < sections.size(); ++i) zorva::show(sections[i].loss, r.lossPsi[i]);
    zorva::show(Text64, r.totalPsi);
}

void frmStandpipe::Command2_Click()
{
    // Only the grid and the total are blanked; the project information and both combos keep their
    // values.
    const QString blank = QStringLiteral(" ");
    for (const Section& s : sections)
        for (QLineEdit* b : {s.flow, s.length, s.diameter, s.loss}) setTextOf(b, blank);
    setTextOf(Text64, blank);
}

// The total as shown goes into the fire pump's standpipe friction box; the fire
// pump window is created hidden when it is not loaded and is not recalculated.
void frmStandpipe::Command3_Click() { push<frmFPump>()->takeStandpipeFrictionLoss(textOf(Text64)); }

FixedTextRecord frmStandpipe::record()
{
    // Fields are fixed width, so changing any width or the order shifts every later offset, and
    // files saved with the present layout would no longer line up.
    FixedTextRecord r{
        textField(20, Text2[0]),  // date             0
        textField(20, Text13),    // project number  20
        textField(60, Text3[0]),  // project name    40
        textField(8, Combo1),     // fittings, %    100
        textField(8, Combo2),     // C value        108
        textField(8, Text64),     // total, psi     116
    };
    // Sections 1 to 12 from byte 124, 32 bytes each.
    for (const Section& s : sections)
        r.append({textField(8, s.flow), textField(8, s.length), textField(8, s.diameter), textField(8, s.loss)});
    // Sections take 32 bytes each from byte 124: Section 1 covers bytes 124–155 and Section 12
    // covers 476–507, so the record is 508 bytes long.
    return r;
}

// open is given a function that builds the record, not a ready-made record.
void frmStandpipe::Open_Click() { store_.open([this] { return record(); }); }
// The record is built here from the boxes as they are at the moment of the press.
void frmStandpipe::SaveAs_Click() { store_.saveAs(record()); }

}  // namespace zorva
