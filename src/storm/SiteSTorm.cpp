/*
 * Builds the storm sewer window, which sizes a run of pipe one section at a time. Three hidden
 * boxes carry the run between presses: Text6 holds the running sum of C x A, Text17 the section
 * counter, and Text16 the last total flow. Calculate reads these with the visible inputs into
 * storm_sewer Inputs and passes them to calculate. It then either stops with a message or writes
 * the new state and results. After that it places a row through tabulation_ in the frmSITGrid
 * window and blanks the area for the next section. Clear resets the hidden state to zero. record()
 * joins this window's fields, the grid's project fields and the tabulation rows into one 1416-byte
 * file record.
 */
#include "storm/SiteSTorm.h"

#include "common/binding.h"
#include "common/help_form.h"
#include "common/window_registry.h"
#include "storm/help_texts.h"
#include "storm/pictures.h"
#include "storm/storm_sewer_sizing.h"
#include "storm/storm_window_support.h"

namespace zorva {

using storm::doubleText;
using storm::singleText;

namespace {

// Runs during static initialisation so the key "esttext" is registered before Command6's
// helpPageAction looks it up; the bool itself is not read in this file.
const bool kEsttextRegistered = registerHelpContent(QStringLiteral("esttext"), storm::esttextContent());

constexpr int kButtonLeftTw = 6840;
// Default button size is 1095 by 375 twips; some buttons pass 1092 by 372, and Show Tabulation
// Form is 972 tall.
Twips standardButton(int top, int width = 1095, int height = 375) { return {kButtonLeftTw, top, width, height}; }

// Six column titles: the section, then the five values passed to place() for each row, in the same
// order.
const QStringList kGridTitles{QStringLiteral("Section"),    QStringLiteral("SLOPE (%)"), QStringLiteral("Flow(CFS)"),
                              QStringLiteral("Total(CFS)"), QStringLiteral("Size(In.)"), QStringLiteral("% Loaded")};

}  // namespace

SiteSTorm::SiteSTorm()
    : CalculatorWindow(kName),
      tabulation_(this, Text17, [] { return push<frmSITGrid>(); }, kGridTitles)
{
    // Title strip.
    Frame4 = frameBox("Frame4", {0, 0, 6615, 615}, QString());
    Label9[1] = titleLabel("Label9(1)", {1800, 120, 3735, 375}, QStringLiteral("Storm Sewer Pipe Calculator"), Frame4);

    // Input.
    Frame1 = frameBox("Frame1", {0, 480, 6612, 2895}, QStringLiteral("Input"));
    Label1 = label("Label1", {840, 840, 1335, 255}, QStringLiteral("Rainfall Intensity:"), Frame1);
    Text1 = box("Text1", {2640, 840, 732, 288}, QStringLiteral(" "), Frame1);
    Label4 = label("Label4", {3480, 840, 1215, 255}, QStringLiteral("Inches per Hour"), Frame1);
    Label23 = label("Label23", {840, 1200, 1455, 255}, QStringLiteral("\"n\" Factor of Pipe:"), Frame1);
    // Starting values: roughness .0145, runoff coefficient 1.0 (the roof value shown beside it)
    // and a 1 percent slope.
    Text15 = box("Text15", {2640, 1200, 732, 288}, QStringLiteral(".0145"), Frame1);
    Label24 = label("Label24", {3480, 1200, 1095, 255}, QStringLiteral("Dimensionless"), Frame1);
    Label3 = label("Label3", {840, 1560, 1455, 255}, QStringLiteral("Runoff Coeffecient:"), Frame1);
    Text4 = box("Text4", {2640, 1560, 735, 285}, QStringLiteral("1.0"), Frame1);
    Label7 = label("Label7", {3480, 1560, 1095, 255}, QStringLiteral("Dimensionless"), Frame1);
    Label5 = label("Label5", {5520, 1320, 975, 255}, QStringLiteral("Roofs = 1.0 "), Frame1);
    Label10 = label("Label10", {5280, 1560, 1215, 255}, QStringLiteral("Pavement = 0.9"), Frame1);
    Label14 = label("Label14", {5520, 1800, 975, 255}, QStringLiteral("Grass = 0.3"), Frame1);
    for (QLabel* l : {Label5, Label10, Label14}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignTop);
        setCaptionColour(l, storm::kBlue);
    }
    Label21 = label("Label21", {840, 1920, 1095, 255}, QStringLiteral("Slope of Pipe:"), Frame1);
    Text14 = box("Text14", {2640, 1920, 732, 288}, QStringLiteral("1"), Frame1);
    Label22 = label("Label22", {3480, 1920, 615, 255}, QStringLiteral("Percent"), Frame1);
    Label2 = label("Label2", {840, 2400, 1215, 255}, QStringLiteral("Area Drained:"), Frame1);
    Text2 = box("Text2", {2640, 2400, 732, 288}, QStringLiteral(" "), Frame1);
    Label6 = label("Label6", {3480, 2400, 1215, 255}, QStringLiteral("Square Feet"), Frame1);
    // The hidden state starts at zero, so the first Calculate begins a new run at section 0 with
    // no accumulated C x A.
    Text16 = hiddenBox("Text16", {6240, 120, 255, 285}, QStringLiteral(" 0"), Frame1);
    Text17 = hiddenBox("Text17", {6240, 360, 255, 285}, QStringLiteral("0"), Frame1);
    Text6 = hiddenBox("Text6", {6240, 840, 255, 285}, QStringLiteral("0"), Frame1);
    for (QLineEdit* b : {Text1, Text4, Text14, Text2}) b->setAlignment(Qt::AlignCenter);
    // The bracket from the runoff coefficient to the suggested coefficients.
    Line1 = line("Line1", 4560, 1680, 5280, 1680, Frame1);
    Line2 = line("Line2", 5160, 1680, 5160, 1440, Frame1);
    Line3 = line("Line3", 5160, 1440, 5520, 1440, Frame1);
    Line4 = line("Line4", 5160, 1680, 5160, 1920, Frame1);
    Line5 = line("Line5", 5160, 1920, 5640, 1920, Frame1);

    // Results.
    Frame2 = frameBox("Frame2", {0, 3240, 6612, 2415}, QStringLiteral("Results"));
    Label8 = label("Label8", {960, 360, 975, 255}, QStringLiteral("Section No. :"), Frame2);
    Text5 = box("Text5", {2640, 360, 732, 285}, QStringLiteral(" "), Frame2);
    Label12 = label("Label12", {960, 720, 855, 255}, QStringLiteral("Total Flow:"), Frame2);
    Text10 = box("Text10", {2640, 720, 732, 288}, QStringLiteral(" "), Frame2);
    Label18 = label("Label18", {3480, 840, 615, 255}, QStringLiteral("C.F.S or"), Frame2);
    Text13 = box("Text13", {4320, 840, 732, 288}, QStringLiteral(" "), Frame2);
    Label19 = label("Label19", {5160, 840, 495, 255}, QStringLiteral("G.P.M."), Frame2);
    Label13 = label("Label13", {960, 1080, 1575, 255}, QStringLiteral("Pipe Size Required:"), Frame2);
    Text11 = box("Text11", {2640, 1080, 732, 288}, QStringLiteral(" "), Frame2);
    Label20 = label("Label20", {3480, 1080, 495, 255}, QStringLiteral("Inches"), Frame2);
    Label15 = label("Label15", {960, 1440, 1455, 255}, QStringLiteral("Percent Loaded:"), Frame2);
    Text7 = box("Text7", {2640, 1440, 735, 285}, QString(), Frame2);
    Label16 = label("Label16", {3480, 1440, 495, 255}, QStringLiteral("%"), Frame2);
    for (QLineEdit* b : {Text5, Text10, Text13, Text11}) storm::makeResultBox(b);
    // Percent loaded gets the second form of result box, passing false, like the scupper window's
    // computed boxes.
    storm::makeResultBox(Text7, false);

    // Buttons.
    Command6 = helpButton("Command6", standardButton(120), helpPageAction("esttext"));
    Command1 = button("Command1", standardButton(600, 1092, 372), QStringLiteral("Clear"));
    Command2 = printButton("Command2", standardButton(1080, 1092, 372));
    Command3 = closeAllButton("Command3", standardButton(1560, 1092, 372));
    cmdOpen = button("cmdOpen", standardButton(2040), QStringLiteral("Open"));
    cmdSave = button("cmdSave", standardButton(2520), QStringLiteral("SaveAs"));
    Command8 = calculatorButton("Command8", standardButton(3000));
    Command4 = button("Command4", standardButton(3480, 1092, 972), QStringLiteral("Show Tabulation Form"));
    Command5 = calculateButton("Command5", standardButton(4560, 1092, 372), QStringLiteral("Calculate"));

    Image1 = label("Image1", {7080, 5040, 540, 540}, QString());
    storm::showPicture(Image1, storm::stormGratePicture(), true);

    onClick(Command5, [this] { Command5_Click(); });
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command4, [this] { Command4_Click(); });
    onClick(cmdOpen, [this] { cmdOpen_Click(); });
    onClick(cmdSave, [this] { cmdSave_Click(); });

    // Focus starts on the area drained, the box that each Calculate blanks, so the next section's
    // area is typed first.
    storm::setTabChain({Text2, Text10, Text14, Command1, Command2, Command3, Command4, Text1, Text5, Text11, Text13,
                        Command5, Text15, Text4, Command6, cmdOpen, cmdSave, Text7, Command8});
    Text2->setFocus();
}

// ---------------------------------------------------------------- Calculate

void SiteSTorm::Command5_Click()
{
    using namespace storm::storm_sewer;
    Inputs in;
    const InputSources sources = readInputs(in, {{Text2, &Inputs::areaSqFt},
                                                 {Text4, &Inputs::runoff},
                                                 {Text6, &Inputs::runningWeightedSqFt},
                                                 {Text1, &Inputs::rainfallInPerHour},
                                                 {Text14, &Inputs::slopePercent},
                                                 {Text15, &Inputs::roughness},
                                                 {Text17, &Inputs::counter}});
    // Captured before showResults overwrites Text17 with the next counter, so the tabulation row
    // goes to the section just calculated. For example, counter 2 places row 2 and leaves 3 in
    // Text17.
    const QString counterAtStart = textOf(Text17);
    const Results r = calculate(in);
    // A press that stops changes nothing.
    switch (r.stop) {
    case Stop::None: break;
    case Stop::Unreadable: tellUnreadable(sources, r.unreadable); return;
    case Stop::RunningSumUnknown: message(kRunningTotalUnknownMessage); return;
    case Stop::OverLimit: message(QString::fromLatin1(kOverLimitMessage)); return;
    }

    // nextCounter fills both the visible section number and the hidden counter. Text6 takes the
    // new running C x A and Text16 the total flow, both read again by the next press.
    showResults(r, {{Text7, &Results::percentLoaded},
                    {Text5, &Results::nextCounter},
                    {Text17, &Results::nextCounter},
                    {Text10, &Results::shownFlowCfs},
                    {Text13, &Results::totalFlowGpm},
                    {Text11, &Results::nominalIn},
                    {Text6, &Results::weightedAreaSqFt},
                    {Text16, &Results::totalFlowCfs}});
    // The pipe size is taken from Text11 as showResults just wrote it, so this call must stay
    // after showResults. Percent loaded goes to the row in double precision, while the other
    // numbers use single.
    tabulation_.place(counterAtStart, {singleText(in.slopePercent.value()), singleText(r.sectionFlowCfs),
                                       singleText(r.totalFlowCfs), textOf(Text11), doubleText(r.rowPercentLoaded)});
    // Only the area is blanked; rainfall, coefficient, slope and roughness carry over to the next
    // section.
    setTextOf(Text2, QStringLiteral(" "));
}

// ---------------------------------------------------------------- Clear, tabulation

void SiteSTorm::Command1_Click()
{
    // push creates the grid window if needed, so Clear works before the grid has ever been shown.
    // The run number and rows are blanked with spaces.
    auto* grid = push<frmSITGrid>();
    setTextOf(grid->Text4, QStringLiteral(" "));
    tabulation_.clearRows(QStringLiteral(" "));
    for (QLineEdit* b : {Text2, Text5, Text10, Text13, Text11}) setTextOf(b, QStringLiteral(" "));
    // Resetting these to "0" gives Text6 a known running sum again; this is the only way in this
    // file past the stop set after opening a saved run with sections.
    for (QLineEdit* b : {Text16, Text17, Text6}) setTextOf(b, QStringLiteral("0"));
    setTextOf(Text7, QStringLiteral(" "));
}

void SiteSTorm::Command4_Click()
{
    // The grid's rainfall box is refreshed from the current input before the grid is shown.
    setTextOf(push<frmSITGrid>()->Text5, textOf(Text1));
    open<frmSITGrid>();
}

// ---------------------------------------------------------------- data file

FixedTextRecord SiteSTorm::record()
{
    // The grid is created here too, because the record reads its project fields.
    auto* grid = push<frmSITGrid>();
    // Fields 1-15 are 8 bytes each (120). The grid fields add 30 + 70 + 30 + 8 + 8 = 146, so the
    // tabulation block starts at 266. Rainfall, area, coefficient and section number each appear
    // twice and map to the same boxes.
    FixedTextRecord r{
        //                                no.  offset
        textField(8, Text1),           //  1     0  rainfall intensity (first copy)
        textField(8, Text15),          //  2     8  roughness n
        textField(8, Text4),           //  3    16  runoff coefficient (first copy)
        textField(8, Text14),          //  4    24  slope, percent
        textField(8, Text2),           //  5    32  area drained (first copy)
        textField(8, Text5),           //  6    40  section number (first copy)
        textField(8, Text10),          //  7    48  total flow, cfs
        textField(8, Text13),          //  8    56  total flow, gpm
        textField(8, Text11),          //  9    64  pipe size required, in
        textField(8, Text16),          // 10    72  total flow of the last section
        textField(8, Text17),          // 11    80  section counter
        textField(8, Text1),           // 12    88  rainfall intensity (second copy)
        textField(8, Text2),           // 13    96  area drained (second copy)
        textField(8, Text4),           // 14   104  runoff coefficient (second copy)
        textField(8, Text5),           // 15   112  section number (second copy)
        textField(30, grid->Text1),    // 16   120  date
        textField(70, grid->Text2),    // 17   150  project name
        textField(30, grid->Text3[0]), // 18   220  project number
        textField(8, grid->Text4),     // 19   250  run number
        textField(8, grid->Text5),     // 20   258  rainfall intensity of the tabulation
    };
    // The block covers fields 21-134, 114 fields or 19 rows by six columns, and takes 1406 − 266 =
    // 1140 bytes. Percent loaded's 10 bytes then end the record at 1416 = kRecordLength.
    r.append(tabulation_.recordBlock());   // 21-134  266  grid rows 1-19, column by column
    r.append(textField(10, Text7));        // 135    1406  percent loaded
    // Restore runs fields 1-15, then percent loaded, then the grid fields 16-134, so the grid is
    // filled last.
    r.setRestoreOrder({{1, 15}, {135, 135}, {16, 134}});
    return r;
}

void SiteSTorm::cmdOpen_Click()
{
    // The record is passed as a factory rather than built here. Titles are written into the grid
    // before the file dialog, and the grid is shown after a successful open; opened is false
    // otherwise.
    const bool opened = store_.open([this] { return record(); },
                                    {.beforeDialog = [this] { tabulation_.writeTitles(); },
                                     .afterOpening = [] { open<frmSITGrid>(); }});
    // The file keeps no running sum of C x A. A run saved with no section has
    // none; for any other it is unknown, and Calculate refuses to go on with it
    // until Clear starts a new run.
    if (opened) {
        // valueOf gives nothing for an unreadable counter, which also leaves Text6 empty. A saved
        // counter of 0 restores a usable "0", while a counter of 3 leaves Text6 empty.
        const auto counter = valueOf(Text17);
        setTextOf(Text6, counter && *counter == 0 ? QStringLiteral("0") : QString());
    }
}

// Saving needs no hooks: the current record is written as built.
void SiteSTorm::cmdSave_Click() { store_.saveAs(record()); }

}  // namespace zorva
