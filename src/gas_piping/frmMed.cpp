/*
 * Builds and runs the medical gas pipe sizer window: the engineer picks a gas, enters the run
 * length, fittings allowance, pressure loss and outlet pressure, and Calculate sizes one section
 * per click. Each click adds that section to a running total and places a row in the tabulation
 * grid frmMedGrid. The gas options only rewrite captions and units through selectGas; Calculate
 * reads the checked option again through chosenGas. A side flow-calculator panel (Frame5) sums
 * outlet flows into Text17 for Calculate to use, and while it is hidden the additional-flow and
 * use-factor rows take its place. Hidden boxes keep the running total (Text13), the grid row
 * counter (Text14) and the panel's sum (Text22) between clicks, and record() stores them with the
 * grid rows in the data file.
 */
#include "gas_piping/frmMed.h"

#include "common/binding.h"
#include "common/help_form.h"
#include "common/numbers.h"
#include "common/window_registry.h"
#include "gas_piping/frmMEDADD.h"
#include "gas_piping/help_texts.h"
#include "gas_piping/med_gas_sizing.h"

namespace zorva {

namespace {

// These run during static initialization, before any window is built, so Command9's help action
// can find the "Medtext1" page by this name.
const bool kMedtext1Registered = registerHelpContent(QStringLiteral("Medtext1"), gas_piping::medtext1Content());
const bool kMedtext2Registered = registerHelpContent(QStringLiteral("Medtext2"), gas_piping::medtext2Content());

// Positions in twips.
constexpr int kInputCaptionLeft = 1560;
// A twip is 1/1440 inch, so the input rows placed 360 twips apart below sit a quarter inch apart.
constexpr int kInputCaptionWidth = 1935;
constexpr int kInputBoxLeft = 3600;
constexpr int kUnitLeft = 4560;
constexpr int kUnitWidth = 1215;
constexpr int kHiddenBoxLeft = 5880;
constexpr int kResultCaptionLeft = 1920;
constexpr int kResultCaptionWidth = 1575;
constexpr int kResultBoxWidth = 855;
constexpr int kResultUnitWidth = 855;
constexpr int kLabelHeight = 255;
constexpr int kSideButtonLeft = 6480;
constexpr int kSideButtonWidth = 1335;

// Cleared input boxes get this single space, while result and hidden counter boxes are reset to
// kZero instead.
const QString kBlank = QStringLiteral(" ");
const QString kZero = QStringLiteral("0");

// Column titles of the tabulation grid; tabulation_ takes them and writeTitles puts them on the
// grid before a file is opened.
const QStringList kGridTitles{QStringLiteral("Section"), QStringLiteral("New Flow"), QStringLiteral("Tot.Flow"),
                              QStringLiteral("Pipe Size"), QStringLiteral("% Loaded")};

}  // namespace

// What a gas option writes into the input rows.
struct frmMed::GasCaptions {
    const char* flowPerOutlet;    // Label23
    const char* outlets;          // Label15
    const char* outletPressure;   // Label22
    const char* outletUnit;       // Label13(1)
    const char* loss;             // Label7
    // Only the vacuum set turns this on, and it is used by the Vacuum/WAGD and WAGD options.
    bool vacuum;                  // Command12 shown unless frmMEDADD is; Text5 a tab stop; Command11 hidden
    const char* lossUnit;         // Label13(0)
    const char* flowUnit;         // Label20(0)
};

namespace {
// Captions shared by the oxygen and air sets; the vacuum set spells out its own inlet and vacuum
// wording.
constexpr const char* kFlowPerOutlet = "Flow/Outlet";
constexpr const char* kOutlets = "Outlets";
constexpr const char* kRegulatorPressure = "Regulator Outlet Pressure:";
constexpr const char* kPsig = "PSIG";
constexpr const char* kPressureLoss = " Maximum Pressure Loss:";
constexpr const char* kPsi = "PSI";
constexpr const char* kLpm = "LPM";
constexpr const char* kScfm = "SCFM";
}  // namespace

// tabulation_ is given the row-counter box Text14 and a factory that fetches the grid window
// through push, so the grid is only created when first needed.
frmMed::frmMed()
    : CalculatorWindow(kName),
      tabulation_(this, Text14, [] { return push<frmMedGrid>(); }, kGridTitles)
{
    // Buttons outside the frames.
    Command2 = printButton("Command2", {0, 120, 1095, 372});
    Command9 = helpButton("Command9", {1320, 120, 1095, 375}, helpPageAction("Medtext1"));
    Command3 = closeAllButton("Command3", {2520, 120, 1095, 372});
    Command1 = button("Command1", {3840, 120, 1095, 372}, QStringLiteral("Clear/Reset"));
    Command12 = calculatorButton("Command12", {5040, 120, 1095, 375});

    // Title strip.
    Frame4[1] = frameBox("Frame4(1)", {0, 480, 6255, 615}, QString());
    Label100[1] = titleLabel("Label100(1)", {480, 120, 4455, 375}, QStringLiteral("  Medical Gases Pipe Calculator"),
                             Frame4[1]);

    // Medical gas selection.
    Frame2 = frameBox("Frame2", {0, 960, 6255, 2775}, QStringLiteral("Medical Gas Selection"));
    Option2 = option("Option2", {600, 720, 1455, 252}, QStringLiteral("Oxygen (LPM)"), true, Frame2);
    Option3 = option("Option3", {600, 1080, 2295, 375}, QStringLiteral("Compressed Air (SCFM)"), false, Frame2);
    Option1 = option("Option1", {600, 1560, 2295, 255}, QStringLiteral("Vacuum/WAGD (SCFM)"), false, Frame2);
    Option7 = option("Option7", {600, 2040, 1815, 252}, QStringLiteral("WAGD (SCFM)"), false, Frame2);
    Option5 = option("Option5", {3000, 600, 1815, 375}, QStringLiteral("Nitrous Oxide (LPM)"), false, Frame2);
    Option4 = option("Option4", {3000, 1080, 1575, 375}, QStringLiteral("Nitrogen (SCFM)"), false, Frame2);
    Option6 = option("Option6", {3000, 1560, 2055, 375}, QStringLiteral("Carbon Dioxide (SCFM)"), false, Frame2);

    // Input: caption, box, unit per row.
    Frame3 = frameBox("Frame3", {0, 3600, 6255, 3375}, QStringLiteral("Input"));
    const auto caption = [&](const char* name, int top, const char* text) {
        return label(name, {kInputCaptionLeft, top, kInputCaptionWidth, kLabelHeight}, QString::fromLatin1(text),
                     Frame3);
    };
    const auto unit = [&](const char* name, int top, const char* text) {
        return label(name, {kUnitLeft, top, kUnitWidth, kLabelHeight}, QString::fromLatin1(text), Frame3);
    };
    Label4 = caption("Label4", 360, "Longest Run of Piping");
    Text4 = box("Text4", {kInputBoxLeft, 360, 732, 288}, kBlank, Frame3);
    Label11 = unit("Label11", 360, "Feet (Actual)");
    Label6 = caption("Label6", 720, "Allowance for Fittings:");
    // The box shows 20 at first, a value that is not one of its four list entries.
    Combo1 = combo("Combo1", {kInputBoxLeft, 720, 732, 315},
                   {QStringLiteral("25"), QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("50")},
                   QStringLiteral("20"), Frame3);
    Label12 = unit("Label12", 720, "Percent");
    Label7 = caption("Label7", 1080, "Maximum Pressure Loss:");
    Text6 = box("Text6", {kInputBoxLeft, 1080, 732, 288}, kBlank, Frame3);
    Label13[0] = unit("Label13(0)", 1080, "P.S.I.");
    Label22 = caption("Label22", 1440, "Regulator Outlet Pressure: ");
    Text15 = box("Text15", {kInputBoxLeft, 1440, 735, 285}, kBlank, Frame3);
    Label13[1] = unit("Label13(1)", 1440, "P.S.I.G.");
    Label9[0] = caption("Label9(0)", 1800, "Additional Gas Flow:  ");
    Text8 = box("Text8", {kInputBoxLeft, 1800, 732, 288}, QString(), Frame3);
    Label14 = unit("Label14", 1800, "LPM or SCFM");
    Label8 = caption("Label8", 2160, "Simultaneous Use Factor:  ");
    // The use factor starts at 100 percent.
    Text5 = box("Text5", {kInputBoxLeft, 2160, 735, 285}, QStringLiteral("100"), Frame3);
    Label16[0] = unit("Label16(0)", 2160, "Percent");
    // The flow calculator panel starts shown, so the additional-flow and use-factor rows start
    // hidden; showFlowCalculator keeps the two sets opposite each other.
    for (QWidget* w : additionalFlowRows()) w->hide();
    // Tab skips the use-factor box until a vacuum gas is selected, which gives it StrongFocus;
    // Clear/Reset puts ClickFocus back.
    Text5->setFocusPolicy(Qt::ClickFocus);
    // Hidden state carried between clicks: Text13 the running total, Text14 the grid row counter,
    // Text22 the panel's sum. Text19, Text20 and Text21 are reset to 0 by Clear/Reset and stored
    // in record fields 24 to 26.
    Text13 = hiddenBox("Text13", {kHiddenBoxLeft, 120, 255, 285}, kZero, Frame3);
    Text14 = hiddenBox("Text14", {kHiddenBoxLeft, 480, 255, 285}, kZero, Frame3);
    Text22 = hiddenBox("Text22", {kHiddenBoxLeft, 840, 252, 288}, kZero, Frame3);
    Text19 = hiddenBox("Text19", {kHiddenBoxLeft, 1200, 255, 285}, kZero, Frame3);
    Text20 = hiddenBox("Text20", {kHiddenBoxLeft, 1560, 255, 285}, kZero, Frame3);
    Text21 = hiddenBox("Text21", {kHiddenBoxLeft, 1920, 255, 285}, kZero, Frame3);

    // Results.
    Frame4[0] = frameBox("Frame4(0)", {0, 6840, 6255, 2175}, QStringLiteral("Results"));
    // Creates the caption through the reference and returns the box. Result boxes use the input
    // boxes' left edge, so both frames line up in one column.
    const auto result = [&](QLabel*& caption, const char* captionName, const char* captionText, const char* boxName,
                            int top, const char* initial) {
        caption = label(captionName, {kResultCaptionLeft, top, kResultCaptionWidth, kLabelHeight},
              QString::fromLatin1(captionText), Frame4[0]);
        return box(boxName, {kInputBoxLeft, top, kResultBoxWidth, 285}, QString::fromLatin1(initial), Frame4[0]);
    };
    const auto resultUnit = [&](const char* name, int top, const char* text) {
        return label(name, {kUnitLeft, top, kResultUnitWidth, kLabelHeight}, QString::fromLatin1(text), Frame4[0]);
    };
    Text10 = result(Label17, "Label17", "Section No. :", "Text10", 240, "0");
    Text11 = result(Label18, "Label18", "Total Flow in Section:", "Text11", 600, "0");
    // Starts empty; selectGas and Calculate write LPM or SCFM here.
    Label20[0] = resultUnit("Label20(0)", 600, "");
    Text12 = result(Label19, "Label19", "Required Pipe Size:", "Text12", 960, "0");
    Label21 = resultUnit("Label21", 960, "Inches");
    Text1 = result(Label1, "Label1", "Velocity:", "Text1", 1320, " 0");
    Label2 = resultUnit("Label2", 1320, "FPM");
    Text18 = result(Label3, "Label3", "Percent Loaded:", "Text18", 1680, "0");
    Label10 = resultUnit("Label10", 1680, "%");

    // Flow calculator.
    Frame5 = frameBox("Frame5", {6360, 120, 1575, 3615}, QStringLiteral("Flow Calculator"));
    Label15 = label("Label15", {120, 240, 495, 255}, QStringLiteral("Outlets:"), Frame5);
    Text7 = box("Text7", {840, 240, 612, 285}, kBlank, Frame5);
    Label23 = label("Label23", {120, 600, 735, 375}, QStringLiteral("Flow / Outlet:"), Frame5);
    // The caption box is 375 twips tall, so wrapping lets it take two lines.
    Label23->setWordWrap(true);
    Text9 = box("Text9", {840, 720, 612, 285}, kBlank, Frame5);
    Label24 = label("Label24", {120, 1080, 735, 495}, QStringLiteral("U.Factor: (Percent)"), Frame5);
    Label24->setWordWrap(true);
    Text16 = box("Text16", {840, 1200, 612, 285}, kBlank, Frame5);
    // The label carries the unit after the name: the box is the "U.Factor".
    captionBy(Text16, QStringLiteral("U.Factor"));
    Label25 = label("Label25", {120, 1680, 615, 255}, QStringLiteral("Total "), Frame5);
    Text17 = box("Text17", {720, 1680, 732, 285}, kBlank, Frame5);
    // Works out the panel's flow for one outlet group; see Command7_Click.
    Command7 = button("Command7", {120, 2160, 1335, 855}, QStringLiteral("Calculate flow for section"), Frame5);
    Command8 = button("Command8", {120, 3120, 1335, 375}, QStringLiteral("Clear Calc."), Frame5);

    // The side column of buttons.
    Command13 = button("Command13", {kSideButtonLeft, 3840, kSideButtonWidth, 375}, QStringLiteral("Flow Calc."));
    Command11 = button("Command11", {kSideButtonLeft, 4320, kSideButtonWidth, 372}, QStringLiteral("Open Calc."));
    // Open Calc. and Close Calc. take turns: one is hidden while the other is shown, and the panel
    // starts open.
    Command11->hide();
    Command10 = button("Command10", {kSideButtonLeft, 4800, kSideButtonWidth, 372}, QStringLiteral("Close Calc."));
    Open = button("Open", {kSideButtonLeft, 5760, kSideButtonWidth, 375}, QStringLiteral("Open"));
    SaveAs = button("SaveAs", {kSideButtonLeft, 6240, kSideButtonWidth, 375}, QStringLiteral("SaveAs"));
    Command5 = button("Command5", {kSideButtonLeft, 6720, kSideButtonWidth, 1092},
                      QStringLiteral("Show Tabulation Form"));
    Command4 = calculateButton("Command4", {kSideButtonLeft, 7920, kSideButtonWidth, 372}, QStringLiteral("Calculate"));

    // Gas options.
    static const GasCaptions oxygen{kFlowPerOutlet, kOutlets, kRegulatorPressure, kPsig, kPressureLoss, false, kPsi, kLpm};
    static const GasCaptions air{kFlowPerOutlet, kOutlets, kRegulatorPressure, kPsig, kPressureLoss, false, kPsi, kScfm};
    static const GasCaptions vacuum{"Flow/Inlet", "Inlets", "Vacuum Pressure Setting:", "Inches Hg.",
                                    " Maximum Vacuum 'Loss'", true, "Inches Hg.", kScfm};
    onSelected(Option2, [this] { selectGas(oxygen); });
    onSelected(Option3, [this] { selectGas(air); });
    onSelected(Option4, [this] { selectGas(air); });
    onSelected(Option5, [this] { selectGas(oxygen); });
    onSelected(Option6, [this] { selectGas(air); });
    onSelected(Option1, [this] { selectGas(vacuum); });
    onSelected(Option7, [this] { selectGas(vacuum); });

    // Clicks are wired to the member handlers; the gas options were wired above to selectGas.
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command4, [this] { Command4_Click(); });
    onClick(Command5, [this] { Command5_Click(); });
    onClick(Command7, [this] { Command7_Click(); });
    onClick(Command8, [this] { Command8_Click(); });
    onClick(Command10, [this] { Command10_Click(); });
    onClick(Command11, [this] { Command11_Click(); });
    onClick(Command13, [this] { Command13_Click(); });
    onClick(Open, [this] { Open_Click(); });
    onClick(SaveAs, [this] { SaveAs_Click(); });
}

// ---------------------------------------------------------------- gas options

std::array<QWidget*, 6> frmMed::additionalFlowRows() const
{
    // The additional-flow and use-factor rows, which showFlowCalculator shows only while the panel
    // is hidden.
    return {Label9[0], Text8, Label14, Label8, Text5, Label16[0]};
}

// True when any of the six options that have a record field is checked. WAGD (Option7) has no
// field, so it is left out on purpose for the restore in record().
bool frmMed::storedGasChosen() const
{
    for (const QRadioButton* o : {Option1, Option2, Option3, Option4, Option5, Option6})
        if (o->isChecked()) return true;
    return false;
}

// Rewrites the input captions and units for the selected gas. For a vacuum gas it also shows the
// Calculator button, makes the use-factor box reachable by Tab and hides Open Calc.; for other
// gases it hides the Calculator button.
void frmMed::selectGas(const GasCaptions& gas)
{
    setTextOf(Label23, QString::fromLatin1(gas.flowPerOutlet));
    setTextOf(Label15, QString::fromLatin1(gas.outlets));
    setTextOf(Label22, QString::fromLatin1(gas.outletPressure));
    setTextOf(Label13[1], QString::fromLatin1(gas.outletUnit));
    setTextOf(Label7, QString::fromLatin1(gas.loss));
    if (gas.vacuum) {
        // It is shown first so that the check just below can hide it again while frmMEDADD is on
        // screen.
        Command12->show();
        Text5->setFocusPolicy(Qt::StrongFocus);
        // Asking whether the flow calculator is shown creates it, hidden.
        if (push<frmMEDADD>()->isVisible()) Command12->hide();
        Command11->hide();
    } else {
        Command12->hide();
    }
    setTextOf(Label13[0], QString::fromLatin1(gas.lossUnit));
    setTextOf(Label20[0], QString::fromLatin1(gas.flowUnit));
}

// ---------------------------------------------------------------- Calculate

gas_piping::med_sizer::Gas frmMed::chosenGas() const
{
    using Gas = gas_piping::med_sizer::Gas;
    // Both vacuum options map to Vacuum, so WAGD is sized as vacuum. When no option is checked the
    // result is Gas::None.
    if (Option1->isChecked() || Option7->isChecked()) return Gas::Vacuum;
    if (Option3->isChecked()) return Gas::CompressedAir;
    if (Option4->isChecked()) return Gas::Nitrogen;
    if (Option5->isChecked()) return Gas::NitrousOxide;
    if (Option6->isChecked()) return Gas::CarbonDioxide;
    if (Option2->isChecked()) return Gas::Oxygen;
    return Gas::None;
}

// Sizes the next section. readInputs fills Inputs from the bound boxes and notes where each value
// came from, and calculate returns the results together with a stop reason.
void frmMed::Command4_Click()
{
    using namespace gas_piping::med_sizer;
    Inputs in;
    in.gas = chosenGas();
    // Tells calculate whether the panel (Text17's total) or the additional-flow row is the one in
    // view.
    in.flowCalculatorShown = !Frame5->isHidden();
    // Text6 and Text15 are each bound twice, so two Inputs fields come from the same box. Text13
    // and Text14 feed back the running total and row counter that the previous click wrote.
    const InputSources sources = readInputs(in, {{Text4, &Inputs::runFt},
                                                 {Combo1, &Inputs::fittingsPercent},
                                                 {Text6, &Inputs::lossSingle},
                                                 {Text6, &Inputs::loss},
                                                 {Text15, &Inputs::outletSingle},
                                                 {Text15, &Inputs::outlet},
                                                 {Text17, &Inputs::calculatorTotal},
                                                 {Text8, &Inputs::additionalFlow},
                                                 {Text5, &Inputs::useFactorPercent},
                                                 {Text13, &Inputs::runningTotal},
                                                 {Text10, &Inputs::sectionNumber},
                                                 {Text14, &Inputs::rowCounter}});
    const Results r = calculate(in);
    // An input that holds no number where the section needs one: nothing changes.
    if (tellUnreadable(sources, r.unreadable)) return;
    // Missing input and reversed pressures show their message and blank the panel total, so the
    // panel has to be run again. An unknown running total only shows its message. Out of range
    // falls through so that the velocity is still shown.
    switch (r.stop) {
    case Stop::MissingInput:
    case Stop::ReversedPressures:
        message(QString::fromLatin1(r.stop == Stop::MissingInput ? kMissingInputMessage : kReversedPressureMessage));
        setTextOf(Text17, kBlank);
        return;
    case Stop::RunningTotalUnknown: message(kRunningTotalUnknownMessage); return;
    case Stop::OutOfRange:
    case Stop::None: break;
    }

    // This runs before the range check, so even an out-of-range section uses up the panel's sum
    // and total.
    setTextOf(Text22, kZero);
    setTextOf(Text17, kBlank);
    // The flow unit follows the calculation's litres flag, not the caption the gas option wrote.
    setTextOf(Label20[0], QString::fromLatin1(r.litres ? kLpm : kScfm));
    zorva::show(Text1, r.velocityFpm);
    if (r.stop == Stop::OutOfRange) {
        message(QString::fromLatin1(kRangeMessage));
        return;
    }
    // The running total goes into both the hidden Text13 and the shown Text11. The next Calculate
    // reads Text13 back, so section 2 is added to section 1's total.
    showResults(r, {{Text10, &Results::sectionNumber},
                    {Text13, &Results::runningTotal},
                    {Text11, &Results::runningTotal},
                    {Text18, &Results::percentLoaded}});
    // size is passed with an explicit length, so it needs no terminating character.
    setTextOf(Text12, QString::fromLatin1(r.size.data(), static_cast<int>(r.size.size())));
    // The additional flow is blanked so it is not counted again in the next section.
    setTextOf(Text8, kBlank);
    // The grid holds 29 sections; the row counter goes on past them.
    tabulation_.place(r.rowCounter, {QString::fromStdString(formatFloat(r.newFlow)), textOf(Text11), textOf(Text12),
                                     textOf(Text18)});
    // Text14 moves on only when calculate returns a next counter; otherwise it keeps its value.
    if (r.nextRowCounter) setTextOf(Text14, QString::number(*r.nextRowCounter));
}

// ---------------------------------------------------------------- flow calculator

void frmMed::Command7_Click()
{
    // A box that holds no number is named and nothing changes; a sum that
    // cannot be formed otherwise shows no total and keeps the sum so far.
    using namespace gas_piping::med_sizer;
    // Text22 holds the sum of earlier panel runs. Each run adds one outlet group, shows the total
    // in Text17 and stores the new sum back in Text22.
    FlowPanelInputs in;
    const InputSources sources = readInputs(in, {{Text7, &FlowPanelInputs::outlets},
                                                 {Text9, &FlowPanelInputs::flowPerOutlet},
                                                 {Text16, &FlowPanelInputs::usageFactorPercent},
                                                 {Text22, &FlowPanelInputs::sumSoFar}});
    const FlowPanelResults r = calculateFlowPanel(in);
    if (tellUnreadable(sources, r.unreadable)) return;
    showResults(r, {{Text17, &FlowPanelResults::total}, {Text22, &FlowPanelResults::sum}});
    // The three inputs are blanked ready for the next outlet group, while the sum stays in Text22.
    setTextOf(Text7, kBlank);
    setTextOf(Text9, kBlank);
    setTextOf(Text16, kBlank);
    // Pressing Enter now runs Calculate, which uses the panel total.
    setDefaultButton(Command4);
}

// Setting Text22 back to 0 restarts the panel's accumulation.
void frmMed::Command8_Click()
{
    setTextOf(Text7, kBlank);
    setTextOf(Text9, kBlank);
    setTextOf(Text16, kBlank);
    setTextOf(Text17, kBlank);
    setTextOf(Text22, kZero);
}

// The panel and the additional-flow rows are never shown together, and in both cases Enter is
// pointed at Calculate.
void frmMed::showFlowCalculator(bool shown)
{
    setDefaultButton(Command4);
    Frame5->setHidden(!shown);
    for (QWidget* w : additionalFlowRows()) w->setHidden(shown);
}

// Text8 is blanked because the additional-flow row is hidden now and the panel total takes its
// place.
void frmMed::Command11_Click()
{
    showFlowCalculator(true);
    setTextOf(Command10, QStringLiteral("Close Calc."));
    Command11->hide();
    Command10->show();
    setTextOf(Text8, kBlank);
}

void frmMed::Command10_Click()
{
    showFlowCalculator(false);
    setTextOf(Command11, QStringLiteral("Open Calc."));
    Command11->show();
    Command10->hide();
}

// Opens the outlet-category flow calculator, frmMEDADD, whose results come back through the two
// handlers at the end of this file.
void frmMed::Command13_Click() { open<frmMEDADD>(); }

// ---------------------------------------------------------------- Clear/Reset

void frmMed::Command1_Click()
{
    // Returns the window to its starting state: the oxygen gas, the panel shown, zeroed counters
    // and totals, and an empty grid. Text1 is blanked here and then set to 0 further down, so it
    // ends at 0.
    setTextOf(Label23, QStringLiteral("Flow/ Oulet"));
    setTextOf(Label15, QString::fromLatin1(kOutlets));
    for (QLineEdit* b : {Text1, Text4, Text8}) setTextOf(b, kBlank);
    for (QLineEdit* b : {Text10, Text11, Text12, Text13, Text14}) setTextOf(b, kZero);
    setTextOf(Label8, QStringLiteral("Use Factor"));
    setTextOf(Label9[0], QStringLiteral("Additional Gas Flow"));
    setTextOf(Label14, QStringLiteral("SCFM or LPM"));
    setTextOf(Label16[0], QStringLiteral("Percent"));
    selectOption(Option2);
    setTextOf(Label22, QString::fromLatin1(kRegulatorPressure));
    setTextOf(Label13[1], QString::fromLatin1(kPsig));
    Frame5->show();
    setTextOf(Text5, QStringLiteral("100"));
    for (QLineEdit* b : {Text19, Text20, Text21}) setTextOf(b, kZero);
    setTextOf(Text15, kBlank);
    Text5->setFocusPolicy(Qt::ClickFocus);
    setTextOf(Text7, kBlank);
    setDefaultButton(Command4);
    setTextOf(Text17, kBlank);
    setTextOf(Text22, kZero);
    Command11->hide();
    setTextOf(Label13[0], QString::fromLatin1(kPsi));
    Command10->show();
    setTextOf(Label7, QStringLiteral("Maximum Pressure Loss"));
    setTextOf(Text6, kBlank);
    setTextOf(Text1, kZero);
    setTextOf(Text18, kZero);
    // This also hides the additional-flow rows and points Enter at Calculate.
    showFlowCalculator(true);
    tabulation_.clearRows(kBlank);
    // Blanks the grid's run number, which is record field 42.
    setTextOf(push<frmMedGrid>()->Text4, kBlank);
}

// ---------------------------------------------------------------- tabulation and data file

void frmMed::Command5_Click()
{
    // Opens the grid and writes the checked gas's name into it. Unlike chosenGas, this names WAGD
    // on its own; if no option is checked, the grid keeps the name it had.
    auto* grid = open<frmMedGrid>();
    const char* gas = nullptr;
    if (Option1->isChecked()) gas = "Vacuum";
    else if (Option2->isChecked()) gas = "Oxygen";
    else if (Option3->isChecked()) gas = "Compressed Air";
    else if (Option4->isChecked()) gas = "Nitrogen";
    else if (Option5->isChecked()) gas = "Nitrous Oxide";
    else if (Option6->isChecked()) gas = "Carbon Dioxide";
    else if (Option7->isChecked()) gas = "WAGD";
    if (gas) setTextOf(grid->Text5, QString::fromLatin1(gas));
}

FixedTextRecord frmMed::record()
{
    // The grid is fetched so that its boxes exist for fields 39 to 46 even if it has never been
    // shown.
    auto* grid = push<frmMedGrid>();
    // The record has no field for WAGD: a file saved with it chosen holds False
    // in all six gas fields, and brings WAGD back.
    const auto lastGasField = truthField(
        8, [this] { return Option6->isChecked(); },
        [this](bool on) {
            setOption(Option6, on);
            if (!storedGasChosen()) selectOption(Option7);
        });
    // Each offset is the previous offset plus that field's width. For example, widths 20, 40 and
    // 20 give offsets 0, 20, 60 and 80, and the 60-byte project name at 368 puts field 41 at 428.
    // Fields marked notRestored are written on save and skipped on open.
    FixedTextRecord r{
        //                                              no.  offset
        reservedField(20),                           //  1     0
        reservedField(40),                           //  2    20
        reservedField(20),                           //  3    60
        textField(8, Text4),                         //  4    80  longest run, ft
        textField(8, Combo1),                        //  5    88  fittings allowance, percent
        textField(8, Text6),                         //  6    96  maximum pressure (vacuum) loss
        textField(8, Text15),                        //  7   104  regulator outlet pressure (vacuum setting)
        textField(8, Text10),                        //  8   112  section number
        textField(8, Text11),                        //  9   120  total flow in section
        textField(8, Text12),                        // 10   128  required pipe size, in
        optionField(8, Option1),                     // 11   136  "Vacuum/WAGD (SCFM)"
        optionField(8, Option2),                     // 12   144  "Oxygen (LPM)"
        optionField(8, Option3),                     // 13   152  "Compressed Air (SCFM)"
        optionField(8, Option4),                     // 14   160  "Nitrogen (SCFM)"
        optionField(8, Option5),                     // 15   168  "Nitrous Oxide (LPM)"
        lastGasField,                                // 16   176  "Carbon Dioxide (SCFM)"
        textField(8, Label13[0]).notRestored(),      // 17   184  unit of the loss
        textField(8, Label13[1]).notRestored(),      // 18   192  unit of the outlet pressure
        textField(8, Label14).notRestored(),         // 19   200  unit of the additional flow
        reservedField(8),                            // 20   208
        textField(8, Text13),                        // 21   216  running total flow
        textField(8, Text14),                        // 22   224  tabulation row counter
        textField(8, Text22),                        // 23   232  flow calculator accumulator
        textField(8, Text19),                        // 24   240
        textField(8, Text20),                        // 25   248
        textField(8, Text21),                        // 26   256
        textField(8, Text8),                         // 27   264  additional gas flow
        textField(8, Text5),                         // 28   272  use factor, percent
        shownField(8, Text8),                        // 29   280
        shownField(8, Text5),                        // 30   288
        shownField(8, Command12),                    // 31   296  "Calculator"
        shownField(8, Label9[0]),                    // 32   304
        shownField(8, Label8),                       // 33   312
        shownField(8, Label14),                      // 34   320
        shownField(8, Label16[0]),                   // 35   328
        shownField(8, Command10),                    // 36   336  "Close Calc."
        shownField(8, Command11),                    // 37   344  "Open Calc."
        shownField(8, Frame5),                       // 38   352  flow calculator panel
        textField(8, grid->Text1),                   // 39   360  date
        textField(60, grid->Text2),                  // 40   368  project name
        textField(8, grid->Text3[0]),                // 41   428  project number
        textField(8, grid->Text4),                   // 42   436  run number
        textField(8, Label13[0]).notRestored(),      // 43   444  unit of the loss, again
        textField(8, Label13[1]).notRestored(),      // 44   452  unit of the outlet pressure, again
        textField(8, Label22).notRestored(),         // 45   460  caption of the outlet pressure
        textField(8, grid->Text5),                   // 46   468  gas name
        textField(8, Text1),                         // 47   476  velocity, ft/min
        textField(8, Text18),                        // 48   484  percent loaded
    };
    // 29 rows of 5 columns give 145 fields, and 1942 minus 492 leaves 1450 bytes, so each field
    // takes 10 bytes.
    r.append(tabulation_.recordBlock());             // 49-193 492  grid rows 1-29, column by column
    // The record ends at 1942 plus 10, which is 1952 bytes.
    r.append(reservedField(10));                     // 194  1942
    return r;
}

void frmMed::Open_Click()
{
    // record is rebuilt for each open because its fields are tied to the current widgets. The grid
    // titles are written before the dialog, and the grid is shown after a file has been read.
    store_.open([this] { return record(); },
                {.beforeDialog = [this] { tabulation_.writeTitles(); },
                 .afterOpening = [] { open<frmMedGrid>(); }});
}

// Writes the same layout that Open reads.
void frmMed::SaveAs_Click() { store_.saveAs(record()); }

// ---------------------------------------------------------------- sends of the flow calculator

void frmMed::takeFlowCalculatorTotal(const QString& total)
{
    // Puts frmMEDADD's total in as the panel total and sets the running total to 0, so the next
    // Calculate starts a new running total.
    setTextOf(Text13, kZero);
    setTextOf(Text17, total);
}

void frmMed::clearResultsForFlowCalculator()
{
    // Clears the section results and the grid, and sets the row counter back to 0 so the grid
    // fills again from its first row.
    for (QLineEdit* b : {Text10, Text11, Text12, Text1}) setTextOf(b, kZero);
    tabulation_.clearRows(kBlank);
    setTextOf(push<frmMedGrid>()->Text4, kBlank);
    setTextOf(Text14, kZero);
    setTextOf(Text18, kZero);
}

}  // namespace zorva
