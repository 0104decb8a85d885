/*
 * Builds the rainwater conductor window and drives it one section at a time. Calculate reads the
 * boxes into roof_conductor::Inputs and runs calculate. If the press succeeds, it writes the
 * results back, advances the hidden counter Text14 and running area Text15, and adds a row to the
 * tabulation window frmStmGrid through tabulation_. Those two hidden boxes carry the run from one
 * press to the next, so Clear resets them and the data file saves them. Open and SaveAs go through
 * store_ with one fixed-width record that covers this window, the grid's heading boxes and the
 * grid rows.
 */
#include "storm/frmStorm2.h"

#include "common/binding.h"
#include "common/help_form.h"
#include "common/window_registry.h"
#include "storm/FrmScupper.h"
#include "storm/help_texts.h"
#include "storm/pictures.h"
#include "storm/roof_conductor_sizing.h"
#include "storm/storm_window_support.h"

namespace zorva {

using storm::doubleText;
using storm::singleText;

namespace {

// This runs during static initialisation, so the "Rooftext" page exists before any window asks for
// it. The key must match the one handed to helpPageAction for Command6.
const bool kRooftextRegistered = registerHelpContent(QStringLiteral("Rooftext"), storm::rooftextContent());

// The standard buttons' column.
constexpr int kButtonLeftTw = 6360;
constexpr int kButtonWidthTw = 1095;
// Every standard button sits at left 6360 twips and is 375 high by 1095 wide unless told
// otherwise. Tops step by 480, and the 975-high Show Tabulation button moves the next top from
// 3360 to 4440.
Twips standardButton(int top, int height = 375, int width = kButtonWidthTw)
{
    return {kButtonLeftTw, top, width, height};
}

// The eight column titles of the tabulation. The seven values that Command4_Click passes to
// tabulation_.place fill the columns after Section, in this order.
const QStringList kGridTitles{QStringLiteral("Section"),    QStringLiteral("SLOPE (%)"),
                              QStringLiteral("Flow(CFS)"),  QStringLiteral("Total(CFS)"),
                              QStringLiteral("Area(S.F.)"), QStringLiteral("Total (S.F.)"),
                              QStringLiteral("Size (Inch)"), QStringLiteral("% Loaded")};

}  // namespace

frmStorm2::frmStorm2()
    : CalculatorWindow(kName),
      tabulation_(this, Text14, [] { return push<frmStmGrid>(); }, kGridTitles)
{
    // Title strip.
    Frame4[1] = frameBox("Frame4(1)", {0, 0, 6015, 855}, QStringLiteral(" "));
    Label9[1] = titleLabel("Label9(1)", {600, 240, 4815, 375}, QStringLiteral("  Rainwater Conductor Pipe Calculator"),
                           Frame4[1]);

    // Design parameters.
    Frame2 = frameBox("Frame2", {0, 720, 6012, 2415}, QStringLiteral("Design Parameters"));
    Label4 = label("Label4", {240, 840, 1215, 255}, QStringLiteral("Rainfall Intensity:"), Frame2);
    Text4 = box("Text4", {1920, 840, 735, 288}, QStringLiteral(" "), Frame2);
    Text4->setAlignment(Qt::AlignCenter);
    Label6 = label("Label6", {2760, 840, 1335, 255}, QStringLiteral("Inches per Hour"), Frame2);
    Label5 = label("Label5", {240, 1320, 495, 255}, QStringLiteral("Slope:"), Frame2);
    // The three listed slopes are the percentages shown in blue beside the combo (Label20).
    // Command4_Click reads the combo's text as the slope percent.
    Combo1 = combo("Combo1", {1920, 1320, 735, 315},
                   {QStringLiteral("1.04"), QStringLiteral("2.08"), QStringLiteral("4.16")}, QStringLiteral("1.04"),
                   Frame2);
    Label7 = label("Label7", {2760, 1320, 735, 255}, QStringLiteral("Percent"), Frame2);
    Label20[0] = label("Label20(0)", {4200, 1320, 1335, 255}, QStringLiteral("1/8\"/Ft = 1.04%"), Frame2);
    Label20[1] = label("Label20(1)", {4200, 1560, 1335, 255}, QStringLiteral("1/4\"/Ft = 2.08%"), Frame2);
    Label20[2] = label("Label20(2)", {4200, 1800, 1335, 255}, QStringLiteral("1/2\"/Ft = 4.16%"), Frame2);
    for (QLabel* l : Label20) setCaptionColour(l, storm::kBlue);
    Label18 = label("Label18", {240, 1800, 1575, 255}, QStringLiteral("Roughness Coefficent "), Frame2);
    // .0145 is the default roughness the help page recommends.
    Text12 = box("Text12", {1920, 1800, 735, 285}, QStringLiteral(".0145"), Frame2);
    Label19 = label("Label19", {2760, 1800, 1095, 255}, QStringLiteral("Dimensionlesss"), Frame2);
    // Text14 counts the sections so far and Text15 holds the running roof area. Both start at "0"
    // because calculate stops with RunningAreaUnknown when the running area holds no number.
    Text14 = hiddenBox("Text14", {5760, 720, 255, 285}, QStringLiteral("0"), Frame2);
    Text15 = hiddenBox("Text15", {5760, 1200, 255, 285}, QStringLiteral("0"), Frame2);

    // Input.
    Frame3 = frameBox("Frame3", {0, 3000, 6012, 855}, QStringLiteral("Input"));
    Label8 = label("Label8", {360, 360, 1455, 255}, QStringLiteral("Addition Roof Area:"), Frame3);
    Text6 = box("Text6", {1920, 350, 855, 288}, QStringLiteral(" "), Frame3);
    Text6->setAlignment(Qt::AlignCenter);
    Label13 = label("Label13", {2880, 360, 975, 255}, QStringLiteral("Square Feet"), Frame3);

    // Results.
    Frame4[0] = frameBox("Frame4(0)", {0, 3720, 6012, 2295}, QStringLiteral("Results"));
    Label9[0] = label("Label9(0)", {240, 360, 975, 255}, QStringLiteral("Section No.:"), Frame4[0]);
    Text7 = box("Text7", {1920, 360, 732, 288}, QStringLiteral(" "), Frame4[0]);
    Label10 = label("Label10", {240, 720, 1215, 255}, QStringLiteral("Total Roof Area:"), Frame4[0]);
    Text8 = box("Text8", {1920, 720, 732, 288}, QStringLiteral(" "), Frame4[0]);
    Label14 = label("Label14", {2880, 720, 972, 252}, QStringLiteral("Square Feet"), Frame4[0]);
    Label11 = label("Label11", {240, 1080, 855, 255}, QStringLiteral("Total Flow:"), Frame4[0]);
    Text9 = box("Text9", {1920, 1080, 732, 288}, QStringLiteral(" "), Frame4[0]);
    Label15 = label("Label15", {2880, 1080, 1092, 252}, QStringLiteral("C.F.S. or"), Frame4[0]);
    Text11 = box("Text11", {3720, 1080, 612, 288}, QStringLiteral(" "), Frame4[0]);
    Label17 = label("Label17", {4440, 1080, 495, 255}, QStringLiteral("G.P.M."), Frame4[0]);
    Label12 = label("Label12", {240, 1440, 1452, 252}, QStringLiteral("Required Pipe Size:"), Frame4[0]);
    Text10 = box("Text10", {1920, 1440, 732, 288}, QStringLiteral(" "), Frame4[0]);
    Label16 = label("Label16", {2880, 1440, 492, 252}, QStringLiteral("Inches"), Frame4[0]);
    Label2 = label("Label2", {240, 1800, 1455, 375}, QStringLiteral("Percent Loaded:"), Frame4[0]);
    Text1 = box("Text1", {1920, 1800, 735, 285}, QString(), Frame4[0]);
    Label1 = label("Label1", {2880, 1800, 495, 375}, QStringLiteral("%"), Frame4[0]);
    for (QLineEdit* b : {Text7, Text8, Text9, Text10, Text1}) storm::makeResultBox(b);
    storm::makeResultBox(Text11, false);

    // Buttons.
    Command6 = helpButton("Command6", standardButton(0), helpPageAction("Rooftext"));
    Command1 = button("Command1", standardButton(480, 372, 1092), QStringLiteral("Clear"));
    Command2 = printButton("Command2", standardButton(960, 372, 1092));
    command3 = closeAllButton("command3", standardButton(1440, 372, 1092));
    cmdOpen = button("cmdOpen", standardButton(1920), QStringLiteral("Open"));
    cmdClose = button("cmdClose", standardButton(2400), QStringLiteral("SaveAs"));
    Command9 = calculatorButton("Command9", standardButton(2880));
    Command5 = button("Command5", standardButton(3360, 975), QStringLiteral("Show Tabulation Form"));
    Command7 = button("Command7", standardButton(4440), QStringLiteral("Scuppers"));
    Command4 = calculateButton("Command4", standardButton(4920, 372, 1092), QStringLiteral("Calculate"));

    Image1 = label("Image1", {6600, 5400, 540, 540}, QString());
    storm::showPicture(Image1, storm::roofDrainPicture(), true);

    onClick(Command4, [this] { Command4_Click(); });
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command5, [this] { Command5_Click(); });
    onClick(Command7, [this] { Command7_Click(); });
    onClick(cmdOpen, [this] { cmdOpen_Click(); });
    onClick(cmdClose, [this] { cmdClose_Click(); });

    // Focus starts in the area box; Tab then follows the window's own order.
    storm::setTabChain({Text6, Text12, Text4, Text11, Text10, Text9, Text8, Text7, Command1, Command2, command3,
                        Command5, Command4, Command6, Combo1, cmdOpen, cmdClose, Command7, Text1, Command9});
    Text6->setFocus();
}

// ---------------------------------------------------------------- Calculate

void frmStorm2::Command4_Click()
{
    using namespace storm::roof_conductor;
    // Each pair binds a box to an Inputs field. The returned sources remember which box fed which
    // field, so tellUnreadable can point at the first box it could not read.
    Inputs in;
    const InputSources sources = readInputs(in, {{Text6, &Inputs::addedAreaSqFt},
                                                 {Text15, &Inputs::runningAreaSqFt},
                                                 {Text4, &Inputs::rainfallInPerHour},
                                                 {Combo1, &Inputs::slopePercent},
                                                 {Text12, &Inputs::roughness},
                                                 {Text14, &Inputs::counter}});
    // This is read before showResults overwrites Text14 with the incremented counter. The row is
    // therefore placed at the counter the press began with, "0" for the first section of a run.
    const QString counterAtStart = textOf(Text14);
    const Results r = calculate(in);
    // A press that stops changes nothing.
    switch (r.stop) {
    case Stop::None: break;
    // Every stop returns before any box or row is touched, which is why the switch comes before
    // showResults.
    case Stop::Unreadable: tellUnreadable(sources, r.unreadable); return;
    case Stop::RunningAreaUnknown: message(kRunningTotalUnknownMessage); return;
    case Stop::OverLimit: message(QString::fromLatin1(kOverLimitMessage)); return;
    }

    // Text14 and Text15 get the same values as Text7 and Text8, which carries the counter and
    // running area into the next press. For a first section of 10000 sq ft, Text14 goes from 0 to
    // 1 and Text15 from 0 to 10000.
    showResults(r, {{Text1, &Results::percentLoaded},
                    {Text7, &Results::nextCounter},
                    {Text14, &Results::nextCounter},
                    {Text9, &Results::totalFlowCfs},
                    {Text11, &Results::totalFlowGpm},
                    {Text10, &Results::nominalIn},
                    {Text8, &Results::totalAreaSqFt},
                    {Text15, &Results::totalAreaSqFt}});
    // The slope as typed, the section's flow and area, then the boxes as shown.
    tabulation_.place(counterAtStart, {textOf(Combo1), doubleText(r.sectionFlowCfs), textOf(Text9),
                                       singleText(r.addedAreaSqFt), textOf(Text8), textOf(Text10), textOf(Text1)});
    // Text6 is blanked for the next section. Pressing Calculate again with it blank still adds a
    // section, because calculate takes a blank added area as zero.
    setTextOf(Text6, QStringLiteral(" "));
}

// ---------------------------------------------------------------- Clear, tabulation, scuppers

void frmStorm2::Command1_Click()
{
    // Only the added area and the result boxes are blanked; the design parameters stay for the
    // next run.
    for (QLineEdit* b : {Text6, Text7, Text8, Text9, Text10, Text11, Text1}) setTextOf(b, QStringLiteral(" "));
    // The counter and running area go back to "0", not blank, because a blank running area would
    // make the next Calculate stop with RunningAreaUnknown.
    setTextOf(Text14, QStringLiteral("0"));
    setTextOf(Text15, QStringLiteral("0"));
    tabulation_.clearRows(QStringLiteral(" "));
    // This also blanks the grid's run-number box, which the record saves as field 16.
    setTextOf(push<frmStmGrid>()->Text4, QStringLiteral(" "));
}

void frmStorm2::Command5_Click()
{
    // Copies the rainfall intensity into the grid's Text5, saved as the tabulation's rainfall
    // (field 17), before the grid is shown.
    setTextOf(push<frmStmGrid>()->Text5, textOf(Text4));
    open<frmStmGrid>();
}

void frmStorm2::Command7_Click() { open<FrmScupper>(); }

// ---------------------------------------------------------------- data file

FixedTextRecord frmStorm2::record()
{
    auto* grid = push<frmStmGrid>();
    // Field order and widths fix every offset in the file. The twelve 8-wide fields fill bytes
    // 0-95 and the five grid fields fill 96-235, so reordering or resizing any field shifts
    // everything after it and breaks files already written.
    FixedTextRecord r{
        //                                no.  offset
        textField(8, Text4),           //  1     0  rainfall intensity, in/h
        textField(8, Combo1),          //  2     8  slope, percent
        textField(8, Text12),          //  3    16  roughness coefficient
        textField(8, Text6),           //  4    24  additional roof area, sq ft
        textField(8, Text7),           //  5    32  section number
        textField(8, Text8),           //  6    40  total roof area, sq ft
        textField(8, Text9),           //  7    48  total flow, cfs
        textField(8, Text11),          //  8    56  total flow, gpm
        textField(8, Text10),          //  9    64  required pipe size, in
        textField(8, Text1),           // 10    72  percent loaded
        textField(8, Text14),          // 11    80  section counter
        textField(8, Text15),          // 12    88  running roof area, sq ft
        textField(20, grid->Text1),    // 13    96  date
        textField(20, grid->Text3[0]), // 14   116  project number
        textField(60, grid->Text2),    // 15   136  project name
        textField(20, grid->Text4),    // 16   196  run number
        textField(20, grid->Text5),    // 17   216  rainfall intensity of the tabulation
    };
    // The block holds 29 rows by 8 columns, which is 232 fields. 2556 - 236 leaves 2320 bytes, or
    // 10 per field, and the whole record must come to kRecordLength.
    r.append(tabulation_.recordBlock());   // 18-249  236  grid rows 1-29, column by column
    return r;
}

void frmStorm2::cmdOpen_Click()
{
    // open takes a way to build the record rather than a record. The titles are written into the
    // grid before the file dialog, and the grid is shown once a file has been opened.
    store_.open([this] { return record(); },
                {.beforeDialog = [this] { tabulation_.writeTitles(); },
                 .afterOpening = [] { open<frmStmGrid>(); }});
}

// The record is built when the button is pressed, so it saves the boxes as they stand at that
// moment.
void frmStorm2::cmdClose_Click() { store_.saveAs(record()); }

}  // namespace zorva
