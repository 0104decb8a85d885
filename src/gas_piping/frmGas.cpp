/*
 * Builds the compressed gas sizing window, with options for the pressure range, flow units and
 * material, an input frame, a results frame and a column of buttons. Each Calculate press packs
 * the widgets into fuel_gas::Inputs and runs calculate. It stops on an unreadable input or a stop
 * code; otherwise it shows the section's results, clears the new load, writes a row into the
 * frmGasGrid tabulation through tabulation_, and advances the row counter. Two hidden boxes,
 * Text13 holding the running total and Text14 holding the row counter, carry state from one press
 * to the next and are saved to the file. Clear resets that state; Open and Save As use one
 * fixed-width record that covers this window and the grid.
 */
#include "gas_piping/frmGas.h"

#include "common/binding.h"
#include "common/help_form.h"
#include "common/numbers.h"
#include "common/window_registry.h"
#include "gas_piping/fuel_gas_sizing.h"
#include "gas_piping/help_texts.h"
#include "gas_piping/pictures.h"

namespace zorva {

namespace {

// Registers the help content under "Gastext", the key that Command6's helpPageAction uses.
const bool kGastextRegistered = registerHelpContent("Gastext", gas_piping::gastextContent());

// The buttons' column.
constexpr int kButtonLeftTw = 6120;
constexpr int kButtonWidthTw = 1095;
constexpr int kButtonHeightTw = 375;
// Buttons share left 6120 and width 1095, with height 375 unless given; the tops used below step
// by 480.
Twips standardButton(int top, int height = kButtonHeightTw) { return {kButtonLeftTw, top, kButtonWidthTw, height}; }

// Rows of the input frame: caption label, box, unit label.
constexpr int kInputCaptionLeftTw = 480;
constexpr int kInputCaptionWidthTw = 2235;
constexpr int kInputBoxLeftTw = 2760;
constexpr int kInputUnitLeftTw = 3720;
constexpr int kInputUnitWidthTw = 2055;
constexpr int kLabelHeightTw = 255;
Twips inputCaption(int top) { return {kInputCaptionLeftTw, top, kInputCaptionWidthTw, kLabelHeightTw}; }
Twips inputUnit(int top) { return {kInputUnitLeftTw, top, kInputUnitWidthTw, kLabelHeightTw}; }
// Rows sit 360 twips apart. Box width and height default to 732 × 288, while Text15 and Text3 pass
// 735 × 285.
Twips inputBox(int top, int width = 732, int height = 288) { return {kInputBoxLeftTw, top, width, height}; }

// Rows of the results frame.
constexpr int kResultCaptionLeftTw = 1200;
constexpr int kResultCaptionWidthTw = 1635;
constexpr int kResultBoxLeftTw = 2880;
constexpr int kResultBoxWidthTw = 735;
constexpr int kResultUnitLeftTw = 3840;
constexpr int kResultUnitWidthTw = 1935;
Twips resultCaption(int top) { return {kResultCaptionLeftTw, top, kResultCaptionWidthTw, kLabelHeightTw}; }
Twips resultBox(int top) { return {kResultBoxLeftTw, top, kResultBoxWidthTw, 285}; }
Twips resultUnit(int top) { return {kResultUnitLeftTw, top, kResultUnitWidthTw, kLabelHeightTw}; }

// The default maximum velocities of the two piping materials, fpm.
const QString kSteelMaxVelocity = QString::fromStdString(formatDouble(fuel_gas::kSteelMaxVelocityFpm));
const QString kCopperMaxVelocity = QString::fromStdString(formatDouble(fuel_gas::kCopperMaxVelocityFpm));

const QString kInchesWaterColumn = QStringLiteral("Inches W.C.");
const QString kPsi = QStringLiteral("P.S.I.");

// The five column titles of the tabulation grid.
const QStringList kGridTitles{QStringLiteral("Section"), QStringLiteral("New Flow"), QStringLiteral("Tot.Flow"),
                              QStringLiteral("Pipe Size"), QStringLiteral("% Loaded")};

// Formats a result the way formatDouble does, for the tabulation cells.
QString text(double value) { return QString::fromStdString(formatDouble(value)); }

}  // namespace

// The grid is reached through push<frmGasGrid>() each time it is needed, so it may not exist until
// first used.
frmGas::frmGas()
    : CalculatorWindow(kName),
      tabulation_(this, Text14, [] { return push<frmGasGrid>(); }, kGridTitles)
{
    (void)kGastextRegistered;

    // Title strip.
    Frame4[1] = frameBox("Frame4(1)", {0, 0, 5895, 615}, QString());
    Label9[1] = titleLabel("Label9(1)", {1440, 120, 4335, 375}, QStringLiteral("Compressed Gas Calculator"),
                           Frame4[1]);
    Frame1 = line("Frame1", 3600, 600, 5775, 600, Frame4[1]);

    // Pressure range.
    Frame2 = frameBox("Frame2", {0, 480, 3495, 1455}, QStringLiteral("Pressure range"));
    // Low pressure starts selected, which is why the regulator row below starts hidden and Label13
    // reads inches of water column.
    Option1 = option("Option1", {480, 360, 3135, 252}, QStringLiteral(" Low pressure gas (7\" - 28\" W.C.)"), true,
                     Frame2);
    Option2 = option("Option2", {480, 720, 1815, 252}, QStringLiteral("High pressure gas"), false, Frame2);

    // Flow units.
    Frame5 = frameBox("Frame5", {3360, 480, 2535, 1455}, QStringLiteral("Flow Units"));
    Option6 = option("Option6", {120, 360, 2175, 255}, QStringLiteral("Cubic Ft. per Hour (CFH)"), true, Frame5);
    Option5 = option("Option5", {120, 720, 2415, 255}, QStringLiteral("Cubic Ft. per Minute (CFM)"), false, Frame5);

    // Input.
    Frame3 = frameBox("Frame3", {0, 1800, 5892, 3495}, QStringLiteral("Input"));
    Label4 = label("Label4", inputCaption(360), QStringLiteral("Longest Run of Piping:"), Frame3);
    Text4 = box("Text4", inputBox(360), QStringLiteral(" "), Frame3);
    Label11 = label("Label11", inputUnit(360), QStringLiteral("Feet (Actual)"), Frame3);
    Label6 = label("Label6", inputCaption(720), QStringLiteral("Allowance for Fittings:"), Frame3);
    Combo1 = combo("Combo1", {kInputBoxLeftTw, 720, 735, 315},
                   {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("40"),
                    QStringLiteral("50")},
                   QStringLiteral("20"), Frame3);
    Label12 = label("Label12", inputUnit(720), QStringLiteral("Percent"), Frame3);
    Label7 = label("Label7", inputCaption(1080), QStringLiteral("Max. Pressure Drop:"), Frame3);
    Text6 = box("Text6", inputBox(1080), QStringLiteral(" "), Frame3);
    Label13 = label("Label13", inputUnit(1080), kInchesWaterColumn, Frame3);
    Label8 = label("Label8", inputCaption(1440), QStringLiteral("Specific Gravity:"), Frame3);
    Text7 = box("Text7", inputBox(1440), QStringLiteral(" "), Frame3);
    Label16 = label("Label16", inputUnit(1440), QStringLiteral("Dimensionless"), Frame3);
    Label22 = label("Label22", inputCaption(1800), QStringLiteral("Regulator Outlet Pressure"), Frame3);
    Text15 = box("Text15", inputBox(1800, 735, 285), QStringLiteral(" "), Frame3);
    Label23 = label("Label23", inputUnit(1800), QStringLiteral("P.S.I.G."), Frame3);
    // Only the high-pressure option needs the regulator outlet row; Option2 shows it again, and
    // record saves whether it is shown.
    for (QWidget* w : {static_cast<QWidget*>(Label22), static_cast<QWidget*>(Text15), static_cast<QWidget*>(Label23)})
        w->hide();
    Label9[0] = label("Label9(0)", inputCaption(2280), QStringLiteral("New Gas Load on Section:"), Frame3);
    Text8 = box("Text8", inputBox(2280), QStringLiteral(" "), Frame3);
    Label14 = label("Label14", inputUnit(2280), QStringLiteral("Cubic Feet per Hour"), Frame3);
    Label24 = label("Label24", inputCaption(2640), QStringLiteral("Piping Material: "), Frame3);
    Option3 = option("Option3", {2640, 2640, 1095, 255}, QStringLiteral("Steel"), true, Frame3);
    Option4 = option("Option4", {3480, 2640, 1815, 255}, QStringLiteral("Copper/plastic"), false, Frame3);
    Label25 = label("Label25", inputCaption(3000), QStringLiteral("Maximum Velocity:"), Frame3);
    // Starts with the steel velocity because Option3, steel, starts selected.
    Text3 = box("Text3", inputBox(3000, 735, 285), kSteelMaxVelocity, Frame3);
    Label26 = label("Label26", inputUnit(3000), QStringLiteral("Feet per Minute"), Frame3);
    // Text13 holds the running total flow and Text14 the tabulation row counter; both start at 0
    // and are read back on every Calculate.
    Text13 = hiddenBox("Text13", {4680, 120, 975, 285}, QStringLiteral("0"), Frame3);
    Text14 = hiddenBox("Text14", {4680, 480, 975, 285}, QStringLiteral("0"), Frame3);

    // Results.
    Frame4[0] = frameBox("Frame4(0)", {0, 5160, 5892, 2415}, QStringLiteral("Results"));
    Label17 = label("Label17", resultCaption(360), QStringLiteral("Section No. :"), Frame4[0]);
    Text10 = box("Text10", resultBox(360), QStringLiteral("0"), Frame4[0]);
    Label18 = label("Label18", resultCaption(720), QStringLiteral("Total Flow in Section:"), Frame4[0]);
    Text11 = box("Text11", resultBox(720), QStringLiteral("0"), Frame4[0]);
    Label20 = label("Label20", resultUnit(720), QStringLiteral("Cubic Feet per Hour"), Frame4[0]);
    Label19 = label("Label19", resultCaption(1080), QStringLiteral("Required Pipe Size:"), Frame4[0]);
    Text12 = box("Text12", resultBox(1080), QStringLiteral("0"), Frame4[0]);
    Label21 = label("Label21", resultUnit(1080), QStringLiteral("Inches"), Frame4[0]);
    Label1 = label("Label1", resultCaption(1440), QStringLiteral("Percent Loaded:"), Frame4[0]);
    Text1 = box("Text1", resultBox(1440), QStringLiteral("0"), Frame4[0]);
    Label2 = label("Label2", resultUnit(1440), QStringLiteral("%"), Frame4[0]);
    Label15 = label("Label15", resultCaption(1800), QStringLiteral("Velocity:"), Frame4[0]);
    Text2 = box("Text2", resultBox(1800), QStringLiteral("0"), Frame4[0]);
    Label10 = label("Label10", resultUnit(1800), QStringLiteral("Feet per Minute"), Frame4[0]);
    // Results come only from Calculate and Clear, so the user cannot edit them. Text13 and Text14
    // are hidden instead.
    for (QLineEdit* result : {Text10, Text11, Text12, Text1, Text2}) result->setReadOnly(true);

    // Buttons.
    Command6 = helpButton("Command6", standardButton(120), helpPageAction("Gastext"));
    Command1 = button("Command1", standardButton(600), QStringLiteral("Clear"));
    Command12 = calculatorButton("Command12", standardButton(1080));
    Command2 = printButton("Command2", standardButton(1560, 372));
    Command3 = closeAllButton("Command3", standardButton(2040, 372));
    cmdOpen = button("cmdOpen", standardButton(3000), QStringLiteral("Open"));
    cmdSave = button("cmdSave", standardButton(3480), QStringLiteral("SaveAs"));
    Command5 = button("Command5", standardButton(4440, 855), QStringLiteral("Show Tabulation Form"));
    Command4 = calculateButton("Command4", standardButton(6240, 372), QStringLiteral("Calculate"));

    Image1 = label("Image1", {6360, 6840, 540, 540}, QString());
    // The same picture serves as the flame image and as the window icon.
    Image1->setPixmap(gas_piping::gasFlamePicture());
    Image1->setScaledContents(true);
    setWindowIcon(QIcon(gas_piping::gasFlamePicture()));

    onSelected(Option1, [this] { Option1_Click(); });
    onSelected(Option2, [this] { Option2_Click(); });
    onSelected(Option3, [this] { Option3_Click(); });
    onSelected(Option4, [this] { Option4_Click(); });
    onSelected(Option5, [this] { Option5_Click(); });
    onSelected(Option6, [this] { Option6_Click(); });
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command4, [this] { Command4_Click(); });
    onClick(Command5, [this] { Command5_Click(); });
    onClick(cmdOpen, [this] { cmdOpen_Click(); });
    onClick(cmdSave, [this] { cmdSave_Click(); });

    // The inputs in their tab order; the longest run has the focus first.
    setTabOrder(Text4, Combo1);
    setTabOrder(Combo1, Text6);
    setTabOrder(Text6, Text7);
    setTabOrder(Text7, Text15);
    setTabOrder(Text15, Text8);
    Text4->setFocus();
}

// ---------------------------------------------------------------- options

void frmGas::Option1_Click()
{
    // Besides hiding the regulator row and switching the drop unit back to inches of water, this
    // handler sets both pressure options itself so that Option1 ends checked and Option2
    // unchecked.
    setOption(Option2, false);
    Label22->hide();
    Text15->hide();
    Label23->hide();
    setTextOf(Label13, kInchesWaterColumn);
    setOption(Option1, true);
}

void frmGas::Option2_Click()
{
    // Shows the regulator row and reads the drop in psi; this handler does not change the option
    // states.
    Label22->show();
    Text15->show();
    Label23->show();
    setTextOf(Label13, kPsi);
}

// Choosing a material overwrites any typed maximum velocity with that material's default.
void frmGas::Option3_Click() { setTextOf(Text3, kSteelMaxVelocity); }

void frmGas::Option4_Click() { setTextOf(Text3, kCopperMaxVelocity); }

void frmGas::Option5_Click()
{
    // Only the captions change; values are not converted. Calculate takes the unit from Option5
    // through in.perMinute.
    setTextOf(Label14, QStringLiteral("Cubic Ft.per Minute"));
    setTextOf(Label20, QStringLiteral("Cubic Ft. per Minute"));
}

void frmGas::Option6_Click()
{
    setTextOf(Label14, QStringLiteral("Cubic Ft. per Hour"));
    setTextOf(Label20, QStringLiteral("Cubic Ft. per Hour"));
}

// ---------------------------------------------------------------- Calculate

void frmGas::Command4_Click()
{
    using namespace fuel_gas;
    Inputs in;
    // The range and the flow unit come from the options, not from text boxes.
    in.range = Option1->isChecked() ? PressureRange::Low : PressureRange::High;
    in.perMinute = Option5->isChecked();
    // Each pair links a widget to the Inputs member it fills, including the hidden running total
    // and row counter and the read-only section number.
    const InputSources sources = readInputs(in, {{Text4, &Inputs::lengthFt},
                                                 {Combo1, &Inputs::fittingsPercent},
                                                 {Text6, &Inputs::drop},
                                                 {Text7, &Inputs::specificGravity},
                                                 {Text8, &Inputs::newLoad},
                                                 {Text13, &Inputs::runningTotal},
                                                 {Text15, &Inputs::regulatorPsig},
                                                 {Text3, &Inputs::maxVelocityFpm},
                                                 {Text10, &Inputs::sectionNumber},
                                                 {Text14, &Inputs::rowCounter}});
    const Results r = calculate(in);
    // An input that holds no number where the section needs one, or a running
    // total that is not known, ends the press before anything changes.
    if (tellUnreadable(sources, r.unreadable)) return;
    if (r.stop == Stop::RunningTotalUnknown) return message(kRunningTotalUnknownMessage);
    // This is set before the flow checks, so the drop unit matches the selected range even when a
    // flow or range message ends the press.
    setTextOf(Label13, in.range == PressureRange::Low ? kInchesWaterColumn : kPsi);
    if (r.stop == Stop::FlowExceedsLimits) return message(QString::fromLatin1(kFlowExceedsMessage));
    if (r.stop == Stop::RangeExceeded) return message(QString::fromLatin1(kRangeExceededMessage));

    // Text13 receives the total as well as Text11, which is how the running total carries on to
    // the next section.
    showResults(r, {{Text2, &Results::velocityFpm},
                    {Text10, &Results::sectionNumber},
                    {Text11, &Results::total},
                    {Text13, &Results::total},
                    {Text1, &Results::percentLoaded}});
    // An empty size clears the box instead of leaving the last section's size.
    setTextOf(Text12, r.size ? QString::fromLatin1(r.size->data(), static_cast<int>(r.size->size())) : QString());
    // The new load is blanked so that the next section's load has to be typed in.
    setTextOf(Text8, QStringLiteral(" "));
    // The row is written at r.rowCounter. Its last two cells are read from Text12 and Text1, so
    // those boxes must already hold this press's size and percent loaded.
    tabulation_.place(r.rowCounter, {text(r.newLoad), text(r.tabulatedTotal), textOf(Text12), textOf(Text1)});
    // The next press writes its row at this position, and the value is saved in the record.
    setTextOf(Text14, QString::number(r.nextRowCounter));
}

// ---------------------------------------------------------------- Clear and tabulation

void frmGas::Command1_Click()
{
    // The run length and new load become empty, while the results and both hidden boxes go back to
    // "0". The fittings, drop, gravity and velocity keep their values.
    tabulation_.clearRows(QString());
    setTextOf(Text4, QString());
    setTextOf(Text8, QString());
    for (QLineEdit* b : {Text10, Text11, Text12, Text13, Text14, Text1, Text2}) setTextOf(b, QStringLiteral("0"));
    // The grid's Text4, saved as the pipe route number, is cleared too.
    setTextOf(push<frmGasGrid>()->Text4, QString());
}

void frmGas::Command5_Click() { open<frmGasGrid>(); }

// ---------------------------------------------------------------- data file

FixedTextRecord frmGas::record()
{
    // record reads four of the grid's project boxes and its cells, so the grid window has to be
    // reachable through push.
    auto* grid = push<frmGasGrid>();
    FixedTextRecord r{
        //                                 no.  offset
        textField(8, Text4),            //  1     0  longest run, ft
        textField(8, Combo1),           //  2     8  fittings allowance, percent
        textField(8, Text6),            //  3    16  maximum pressure drop
        textField(8, Text7),            //  4    24  specific gravity
        textField(8, Text15),           //  5    32  regulator outlet pressure, psig
        textField(8, Text8),            //  6    40  new gas load
        textField(8, Text10),           //  7    48  section number
        textField(8, Text11),           //  8    56  total flow in the section
        textField(8, Text12),           //  9    64  required pipe size, in
        optionField(8, Option1),        // 10    72  low pressure gas
        optionField(8, Option2),        // 11    80  high pressure gas
        textField(8, Text13),           // 12    88  running total flow
        textField(8, Text14),           // 13    96  tabulation row counter
        shownField(8, Text15),          // 14   104  regulator pressure box shown
        textField(20, grid->Text1),     // 15   112  date
        textField(60, grid->Text2),     // 16   132  project name
        textField(20, grid->Text3[0]),  // 17   192  project number
        textField(8, grid->Text4),      // 18   212  pipe route number
        textField(8, Text1),            // 19   220  percent loaded
    };
    // Fields 20 to 164 are 145 cells, 29 rows × 5 columns, of 10 bytes each: 1450 bytes, from 228
    // to 1678.
    r.append(tabulation_.recordBlock());   // 20-164  228  grid rows 1-29, column by column
    r.append(optionField(10, Option3));    // 165    1678  steel
    r.append(optionField(10, Option4));    // 166    1688  copper/plastic
    r.append(textField(10, Text2));        // 167    1698  velocity, fpm
    r.append(textField(10, Text3));        // 168    1708  maximum velocity, fpm
    // The sizer's own fields first (the regulator box's visibility after the
    // pressure options, the maximum velocity after the material options, so
    // that the stored ones stand), then the tabulation's project boxes and cells.
    r.setRestoreOrder({{19, 19}, {167, 167}, {1, 14}, {165, 166}, {168, 168}, {15, 18}, {20, 164}});
    return r;
}

void frmGas::cmdOpen_Click()
{
    // Before the dialog the grid's column titles are written; after a file opens, the grid window
    // is shown.
    store_.open([this] { return record(); },
                {.beforeDialog = [this] { tabulation_.writeTitles(); },
                 .afterOpening = [] { open<frmGasGrid>(); }});
}

// Saves a record built from the boxes as they are now, including the grid's.
void frmGas::cmdSave_Click() { store_.saveAs(record()); }

}  // namespace zorva
