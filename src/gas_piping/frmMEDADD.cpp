/*
 * Builds and runs a medical gas flow calculator. The engineer picks a gas, counts outlets in each
 * category with +1 and +5 adder buttons, and picks a satisfactory performance probability.
 * Calculate works out a total flow and may hand it to the frmMed pipe sizer. The constructor lays
 * out four frames in order, and the gas handlers show or hide the operating room flow row and the
 * ventilator row. Command1_Click reads every count and the combo into MedFlowInputs, runs
 * calculateMedFlow and shows the total with its unit; the total goes to frmMed unless a visible
 * sizer has a different gas selected. record() maps the boxes and options onto the fixed text
 * record that the data file store opens and saves.
 */
#include "gas_piping/frmMEDADD.h"

#include <algorithm>

#include "common/binding.h"
#include "common/help_form.h"
#include "common/window_registry.h"
#include "gas_piping/flow_chart_form.h"
#include "gas_piping/frmMed.h"
#include "gas_piping/help_texts.h"
#include "gas_piping/med_flow_texts.h"
#include "gas_piping/pictures.h"

namespace zorva {

namespace {

// Registers the help text under the key "frmMedAddText" when the program starts; Command3's
// helpPageAction uses the same key. The constructor names this constant so that it counts as used.
const bool kHelpRegistered = registerHelpContent(QStringLiteral("frmMedAddText"), gas_piping::medAddTextContent());

// Positions in twips.
constexpr int kLabelHeight = 255;
constexpr int kBoxHeight = 285;
constexpr int kOptionHeight = 255;
// The row label column ends at 960 + 435 = 1395, just before the count box at 1440.
constexpr int kRowLabelLeft = 960;
constexpr int kRowLabelWidth = 435;
constexpr int kCountLeft = 1440;
constexpr int kCountWidth = 615;
// Each gap is 105 twips: the count box ends at 1440 + 615 = 2055, before the "+1" adder at 2160,
// and that adder ends at 2775, before the "+5" adder at 2880.
constexpr int kAddOneLeft = 2160;
constexpr int kAddFiveLeft = 2880;
constexpr int kAdderWidth = 615;
constexpr int kAdderHeight = 255;
// The button column starts at 3840, clear of the "+5" adders, which end at 3495.
constexpr int kButtonColumnLeft = 3840;
constexpr int kButtonWidth = 1575;
constexpr int kButtonHeight = 375;
// The operating room caption may grow downward, to the top of "Calculate
// Flow/Transfer Results", where a long caption needs more lines.
constexpr int kOperatingRoomCaptionBottom = 3600;

// Every count box starts at this value, and both clear buttons reset the boxes to it.
const QString kZero = QStringLiteral("0");
// The pump label box starts at one blank, and Clear All blanks the unit label to it.
const QString kBlank = QStringLiteral(" ");

// Shown only as laid out: the vacuum and WAGD handlers replace it, and no handler here puts it
// back.
const QString kOperatingRoomCaption = QStringLiteral("Operating Rm. Flow:");
const QString kVacuumCaption = QStringLiteral("Operating Rm. Flow: (include WAGD flow if applicable)");
// 39 blanks, then the caption: 49 characters in all.
const QString kWagdCaption = QString(39, QLatin1Char(' ')) + QStringLiteral("WAGD Flow:");
// The flow box as the messages name it, under each caption.
const QString kOperatingRoomFlowBox = QStringLiteral("Operating Rm. Flow");
const QString kWagdFlowBox = QStringLiteral("WAGD Flow");
// Both defaults are entries of Combo1's list; 3.5 is also the combo's starting value.
const QString kVacuumFlow = QStringLiteral("3.5");
const QString kWagdFlow = QStringLiteral("2.0");

}  // namespace

// Lays out the title strip, then the four frames from top to bottom; each layout function connects
// its own controls.
frmMEDADD::frmMEDADD() : CalculatorWindow(kName)
{
    (void)kHelpRegistered;

    // Title strip.
    Frame4 = frameBox("Frame4", {0, 0, 5535, 615}, QString());
    Label9[1] = titleLabel("Label9(1)", {960, 120, 3735, 375}, QStringLiteral("Medical Gas Flow Calculator"), Frame4);

    // The frames stack by top: job at 480, gases at 2040, flow calculator at 3000, then
    // probability and results.
    layoutJob();
    layoutGases();
    layoutFlowCalculator();
    layoutResults();
}

void frmMEDADD::layoutJob()
{
    // Date, project number and project name go into the record's first three fields; the pump
    // label and run number go into fields 21 and 22.
    Frame6 = frameBox("Frame6", {0, 480, 5535, 1695}, QStringLiteral("Job Information"));
    QWidget* in = Frame6;
    Label12 = label("Label12", {120, 360, 1335, kLabelHeight}, QStringLiteral("Date:"), in);
    Text7 = box("Text7", {1560, 360, 1575, kBoxHeight}, QString(), in);
    Label13[0] = label("Label13(0)", {120, 720, 1335, kLabelHeight}, QStringLiteral("Projet Number:"), in);
    Text8 = box("Text8", {1560, 720, 1575, kBoxHeight}, QString(), in);
    Label14 = label("Label14", {120, 1080, 1335, kLabelHeight}, QStringLiteral("Project Name:"), in);
    Text9 = box("Text9", {1560, 1080, 3615, kBoxHeight}, QString(), in);
    Label15 = label("Label15", {3240, 360, 915, kLabelHeight}, QStringLiteral("Pump Label:"), in);
    // Unlike the other job boxes, the pump label starts with a single blank.
    Text10 = box("Text10", {4200, 360, 975, kBoxHeight}, kBlank, in);
    Label16 = label("Label16", {3240, 720, 915, kLabelHeight}, QStringLiteral("Run no. "), in);
    Text11 = box("Text11", {4200, 720, 975, kBoxHeight}, QString(), in);
}

void frmMEDADD::layoutGases()
{
    Frame1 = frameBox("Frame1", {0, 2040, 5535, 1095}, QStringLiteral("Gas Type"));
    QWidget* in = Frame1;
    // Oxygen starts selected, before its handler is connected, so Option1_Click does not run at
    // startup. The visibility it would set is instead set at layout, where the operating room row
    // is hidden and the ventilator row is left shown.
    Option1 = option("Option1", {240, 240, 1035, kOptionHeight}, QStringLiteral("Oxygen"), true, in);
    Option2 = option("Option2", {240, 600, 1035, kOptionHeight}, QStringLiteral("Med. Air"), false, in);
    Option3 = option("Option3", {1320, 240, 1815, kOptionHeight}, QStringLiteral("Med. Vacuum/WAGD"), false, in);
    Option4 = option("Option4", {1320, 600, 1815, kOptionHeight}, QStringLiteral("Nitrous Oxide"), false, in);
    Option5 = option("Option5", {3240, 240, 1035, kOptionHeight}, QStringLiteral("Nitrogen"), false, in);
    Option6 = option("Option6", {3240, 600, 1815, kOptionHeight}, QStringLiteral("Carbon Dioxide"), false, in);
    Option10 = option("Option10", {4320, 240, 1095, kOptionHeight}, QStringLiteral("WAGD"), false, in);

    // Each gas option runs its own handler, and that handler sets which of the two optional rows
    // are visible.
    onSelected(Option1, [this] { Option1_Click(); });
    onSelected(Option2, [this] { Option2_Click(); });
    onSelected(Option3, [this] { Option3_Click(); });
    onSelected(Option4, [this] { Option4_Click(); });
    onSelected(Option5, [this] { Option5_Click(); });
    onSelected(Option6, [this] { Option6_Click(); });
    onSelected(Option10, [this] { Option10_Click(); });
}

void frmMEDADD::layoutFlowCalculator()
{
    Frame2 = frameBox("Frame2", {0, 3000, 5535, 4695}, QStringLiteral("Flow Calculator"));
    QWidget* in = Frame2;
    Label18 = label("Label18", {600, 240, 1095, kLabelHeight}, QStringLiteral("Catagory"), in);
    Label8 = label("Label8", {2280, 240, 1455, kLabelHeight}, QStringLiteral("Adder Buttons"), in);

    // One row: the category label, its count box and its two adders.
    const auto row = [&](int top, const char* labelName, const QString& caption, int labelLeft, int labelWidth,
                         const char* boxName, const char* oneName, const QString& oneCaption, const char* fiveName,
                         const QString& fiveCaption, QLabel*& rowLabel, QLineEdit*& count, QPushButton*& one,
                         QPushButton*& five) {
        rowLabel = label(labelName, {labelLeft, top, labelWidth, kLabelHeight}, caption, in);
        count = box(boxName, {kCountLeft, top, kCountWidth, kBoxHeight}, kZero, in);
        one = button(oneName, {kAddOneLeft, top, kAdderWidth, kAdderHeight}, oneCaption, in);
        five = button(fiveName, {kAddFiveLeft, top, kAdderWidth, kAdderHeight}, fiveCaption, in);
        // The adders capture the new box pointer by value, so each click adds to its own row's box
        // after row has returned.
        QLineEdit* target = count;
        onClick(one, [this, target] { add(target, 1); });
        onClick(five, [this, target] { add(target, 5); });
    };
    const QString plusOne = QStringLiteral("+ 1");
    const QString plusFive = QStringLiteral("+ 5");
    // The rows step down 360 twips from 600. The ventilator row's longer caption starts at 480 and
    // is 915 wide, so it also ends at 1395.
    row(600, "Label1", QStringLiteral("\"A\""), kRowLabelLeft, kRowLabelWidth, "Text1", "Command5", plusOne,
        "Command6", QStringLiteral("+5"), Label1, Text1, Command5, Command6);
    row(960, "Label2", QStringLiteral("\"B\""), kRowLabelLeft, kRowLabelWidth, "Text2", "Command7", plusOne,
        "Command8", plusFive, Label2, Text2, Command7, Command8);
    row(1320, "Label3", QStringLiteral("\"C\" "), kRowLabelLeft, kRowLabelWidth, "Text3(0)", "Command9", plusOne,
        "Command10", plusFive, Label3, Text3[0], Command9, Command10);
    row(1680, "Label4", QStringLiteral("\"D\" "), kRowLabelLeft, kRowLabelWidth, "Text4", "Command11", plusOne,
        "Command12", plusFive, Label4, Text4, Command11, Command12);
    row(2040, "Label5", QStringLiteral("\"E\" "), kRowLabelLeft, kRowLabelWidth, "Text5", "Command13", plusOne,
        "Command14", QStringLiteral("+5"), Label5, Text5, Command13, Command14);
    row(2400, "Label17", QStringLiteral("Ventilators:"), 480, 915, "Text12", "Command17", QStringLiteral("+1"),
        "Command18", QStringLiteral("+5"), Label17, Text12, Command17, Command18);

    // The operating room (or WAGD) flow, shown for the two vacuum gases.
    Label10 = label("Label10", {480, 2880, 1455, 375}, kOperatingRoomCaption, in);
    // Room flow runs from 1.0 to 6.0 SCFM in steps of 0.5. Because it is a combo, Command1_Click
    // reads it with the counts even while it is hidden.
    Combo1 = combo("Combo1", {2040, 3120, 855, 315},
                   {QStringLiteral("1.0"), QStringLiteral("1.5"), QStringLiteral("2.0"), QStringLiteral("2.5"),
                    QStringLiteral("3.0"), QStringLiteral("3.5"), QStringLiteral("4.0"), QStringLiteral("4.5"),
                    QStringLiteral("5.0"), QStringLiteral("5.5"), QStringLiteral("6.0")},
                   QStringLiteral("3.5"), in);
    // Names the combo for messages about an unreadable value; setOperatingRoomCaption renames it
    // for WAGD.
    captionBy(Combo1, kOperatingRoomFlowBox);
    Label11 = label("Label11", {3000, 3120, 615, kLabelHeight}, QStringLiteral("SCFM"), in);
    // Hidden at first because the starting gas, oxygen, has no operating room flow.
    for (QWidget* w : {static_cast<QWidget*>(Label10), static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Label11)})
        w->hide();

    // Its top, 3600, is the limit that a wrapped operating room caption may grow down to.
    Command1 = calculateButton("Command1", {600, 3600, 2895, 375}, QStringLiteral("Calculate Flow/Transfer Results"),
                               in);

    // The column of buttons.
    const auto columnButton = [&](int top) { return Twips{kButtonColumnLeft, top, kButtonWidth, kButtonHeight}; };
    // Tops step by 480 twips from 240 (375 tall plus a 105 gap). The ninth button, at 4080, ends
    // at 4455, inside the frame's 4695 height.
    Command3 = helpButton("Command3", columnButton(240), helpPageAction("frmMedAddText"), QStringLiteral("Help"), in);
    Command4 = button("Command4", columnButton(720), QStringLiteral("Clear Inputs"), in);
    Command15 = button("Command15", columnButton(1200), QStringLiteral("Get Chart"), in);
    Command2 = button("Command2", columnButton(1680), QStringLiteral(" Clear All"), in);
    Command16 = printButton("Command16", columnButton(2160), QStringLiteral("Print"), in);
    CmdOpen = button("CmdOpen", columnButton(2640), QStringLiteral("Open"), in);
    CmdSaveAs = button("CmdSaveAs", columnButton(3120), QStringLiteral("SaveAs"), in);
    Command19 = button("Command19", columnButton(3600), QStringLiteral("Med Pipe Sizer"), in);
    Command20 = calculatorButton("Command20", columnButton(4080), QStringLiteral("Calculator"), in);

    // The help, print and calculator buttons come with their own actions, and the adders were
    // connected inside row, so only these seven need handlers here.
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command4, [this] { Command4_Click(); });
    onClick(Command15, [this] { Command15_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(CmdOpen, [this] { cmdOpen_Click(); });
    onClick(CmdSaveAs, [this] { CmdSaveAs_Click(); });
    onClick(Command19, [this] { Command19_Click(); });
}

void frmMEDADD::layoutResults()
{
    Frame5 = frameBox("Frame5", {0, 7560, 5535, 615}, QStringLiteral("Satisfactory Performance Probability"));
    Option7 = option("Option7", {600, 240, 975, kOptionHeight}, QStringLiteral("95%"), false, Frame5);
    // 97.5% starts selected, so sppFactor has a value from the start.
    Option8 = option("Option8", {2400, 240, 975, kOptionHeight}, QStringLiteral("97.5%"), true, Frame5);
    Option9 = option("Option9", {4200, 240, 975, kOptionHeight}, QStringLiteral("99%"), false, Frame5);

    Frame3 = frameBox("Frame3", {0, 8040, 5535, 735}, QStringLiteral("Results"));
    Label6 = label("Label6", {1320, 240, 795, kLabelHeight}, QStringLiteral("Total Flow:"), Frame3);
    Text6 = box("Text6", {2160, 240, 855, kBoxHeight}, QString(), Frame3);
    // Stays empty until Calculate writes the unit of the chosen gas.
    Label7 = label("Label7", {3120, 240, 975, kLabelHeight}, QString(), Frame3);
    Image2 = label("Image2", {4560, 180, 480, 480}, QString(), Frame3);
    Image2->setPixmap(gas_piping::gasCylinderPicture());
    Image2->setScaledContents(true);
}

// ---------------------------------------------------------------- adders and gases

void frmMEDADD::add(QLineEdit* count, double step)
{
    // A box that holds no number has no sum: the engineer is told, and the box
    // stays as it is.
    NumberEntry entry;
    // Records where the value came from, so the message can name the box.
    InputSources sources;
    readInput(entry, count, sources);
    Unreadable unreadable;
    // For example, a box holding "3" gives 3, and "+5" writes 8. A box holding no number leaves n
    // empty and returns at the next line before anything is written.
    const auto n = unreadable.need(entry);
    if (tellUnreadable(sources, unreadable)) return;
    write(count, *n + step);
}

// Lists the five category counts and then ventilators. Both clears go through this list, so
// neither resets the room flow combo.
std::array<QLineEdit*, 6> frmMEDADD::countBoxes() const { return {Text1, Text2, Text3[0], Text4, Text5, Text12}; }

// The first flag shows the operating room row and the second the ventilator row. Oxygen and
// medical air show only ventilators; vacuum and WAGD show only the room flow; the other three show
// neither.
void frmMEDADD::showRows(bool operatingRoom, bool ventilators)
{
    for (QWidget* w : {static_cast<QWidget*>(Label10), static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Label11)})
        w->setVisible(operatingRoom);
    for (QWidget* w : {static_cast<QWidget*>(Label17), static_cast<QWidget*>(Text12), static_cast<QWidget*>(Command17),
                       static_cast<QWidget*>(Command18)})
        w->setVisible(ventilators);
}

void frmMEDADD::setOperatingRoomCaption(const QString& caption, const QString& boxName)
{
    // Sets the caption first, so the height measured below is the height of the new text.
    setTextOf(Label10, caption);
    // The vacuum caption carries a note after the name of the box.
    captionBy(Combo1, boxName);
    // The designed label holds two lines; a caption that wraps onto more lines
    // takes the room below it, down to the calculate button.
    const QRect designed = twipsRect(480, 2880, 1455, 375);
    // The limit is the top of the calculate button, changed to pixels.
    const int bottom = twipsToPixels(kOperatingRoomCaptionBottom);
    const int needed = Label10->heightForWidth(designed.width());
    // The label is never shorter than its designed height and never reaches past the button. For
    // example, a caption that needs three lines may grow up to 3600 − 2880 = 720 twips tall.
    Label10->resize(designed.width(), std::clamp(needed, designed.height(), bottom - designed.top()));
}

void frmMEDADD::Option1_Click() { showRows(false, true); }

void frmMEDADD::Option2_Click() { showRows(false, true); }

void frmMEDADD::Option3_Click()
{
    showRows(true, false);
    setOperatingRoomCaption(kVacuumCaption, kOperatingRoomFlowBox);
    // Each selection of vacuum sets the room flow back to 3.5, overwriting any value the engineer
    // picked; WAGD sets 2.0 the same way.
    setTextOf(Combo1, kVacuumFlow);
}

void frmMEDADD::Option10_Click()
{
    showRows(true, false);
    setOperatingRoomCaption(kWagdCaption, kWagdFlowBox);
    setTextOf(Combo1, kWagdFlow);
}

void frmMEDADD::Option4_Click() { showRows(false, false); }

void frmMEDADD::Option5_Click() { showRows(false, false); }

void frmMEDADD::Option6_Click() { showRows(false, false); }

// ---------------------------------------------------------------- the calculation

MedFlowGas frmMEDADD::chosenGas() const
{
    // The first selected of these decides; with none of them it is oxygen.
    if (Option2->isChecked()) return MedFlowGas::MedAir;
    if (Option3->isChecked()) return MedFlowGas::Vacuum;
    if (Option4->isChecked()) return MedFlowGas::NitrousOxide;
    if (Option5->isChecked()) return MedFlowGas::Nitrogen;
    if (Option6->isChecked()) return MedFlowGas::CarbonDioxide;
    if (Option10->isChecked()) return MedFlowGas::Wagd;
    return MedFlowGas::Oxygen;
}

double frmMEDADD::sppFactor() const
{
    // The kSpp constants come from the flow calculation. The result is 0 only when no probability
    // is selected, and the calculation gets that 0 as z.
    if (Option7->isChecked()) return kSpp95;
    if (Option8->isChecked()) return kSpp975;
    if (Option9->isChecked()) return kSpp99;
    return 0;
}

// The pipe sizer numbers its gas options differently; for example, oxygen is Option1 here but
// Option2 there. The switch covers all seven gases, and only a value outside them reaches nullptr.
QRadioButton* frmMEDADD::agreeingOption(const frmMed& sizer, MedFlowGas gas)
{
    switch (gas) {
    case MedFlowGas::Oxygen: return sizer.Option2;
    case MedFlowGas::MedAir: return sizer.Option3;
    case MedFlowGas::Vacuum: return sizer.Option1;
    case MedFlowGas::NitrousOxide: return sizer.Option5;
    case MedFlowGas::Nitrogen: return sizer.Option4;
    case MedFlowGas::CarbonDioxide: return sizer.Option6;
    case MedFlowGas::Wagd: return sizer.Option7;
    }
    return nullptr;
}

void frmMEDADD::Command1_Click()
{
    // Clear Inputs becomes this window's default button.
    setDefaultButton(Command4);

    MedFlowInputs in;
    in.z = sppFactor();
    // Binds each box to its member of MedFlowInputs. The returned sources let tellUnreadable name
    // the box that held no number.
    const InputSources sources = readInputs(in, {{Text1, &MedFlowInputs::a},
                                                 {Text2, &MedFlowInputs::b},
                                                 {Text3[0], &MedFlowInputs::c},
                                                 {Text4, &MedFlowInputs::d},
                                                 {Text5, &MedFlowInputs::e},
                                                 {Text12, &MedFlowInputs::ventilators},
                                                 {Combo1, &MedFlowInputs::roomFlow}});
    in.gas = chosenGas();
    // calculateMedFlow decides which counts the chosen gas uses, and it reports any of them it
    // could not read.
    const MedFlowResults r = calculateMedFlow(in);
    // The counts are read before anything else is decided: a count the gas
    // needs that holds no number is told first.
    tellUnreadable(sources, r.unreadable);

    // A pipe sizer that is shown must have this gas selected. When it has not,
    // the flow is still worked out here, but nothing goes to the sizer: its
    // section would be sized in another gas's units.
    frmMed* sizer = zorva::find<frmMed>();
    // When no sizer exists, or it is hidden, there is nothing to disagree with.
    const bool sizerShown = sizer && sizer->isVisible();
    // The result is true when no sizer is shown; otherwise the sizer's option for this gas must be
    // checked.
    const bool gasesAgree = !sizerShown || agreeingOption(*sizer, in.gas)->isChecked();
    if (!gasesAgree) message(QString::fromLatin1(kGasesMustAgreeMessage));

    // The unit and total are shown even when the gases disagree; only the transfer is held back.
    setTextOf(Label7, QString::fromLatin1(medFlowUnit(in.gas)));
    showResults(r, {{Text6, &MedFlowResults::totalFlow}});

    // The transfer: a new run in the pipe sizer starting from this total. A
    // total that has no value is not sent; a sizer whose flow calculator frame
    // is closed does not take the total, and is left as it is.
    if (!gasesAgree || !r.totalFlow) return;
    // Fetched again with push rather than reusing the earlier pointer, which is null when find
    // found no sizer.
    sizer = push<frmMed>();
    if (sizer->Frame5->isHidden()) return;
    // Sends the total as the text shown in Text6, not the computed number.
    sizer->takeFlowCalculatorTotal(textOf(Text6));
    // A sizer that was hidden takes the total but is neither raised nor recalculated.
    if (!sizerShown) return;
    bringToFront(sizer);
    // Presses the sizer's default button, if it has one, so that the sizer recalculates with the
    // new total at once.
    if (QPushButton* calculate = sizer->defaultButton()) calculate->click();
}

// ---------------------------------------------------------------- clears and other windows

void frmMEDADD::Command4_Click()
{
    // Only the counts go back to zero; job details, gas, probability, room flow and results are
    // kept.
    for (QLineEdit* count : countBoxes()) setTextOf(count, kZero);
}

void frmMEDADD::Command2_Click()
{
    for (QLineEdit* count : countBoxes()) setTextOf(count, kZero);
    setTextOf(Text6, kZero);
    setTextOf(Label7, kBlank);
    // Also clears the flow calculator's results in the pipe sizer, fetched through push.
    push<frmMed>()->clearResultsForFlowCalculator();
}

void frmMEDADD::Command15_Click()
{
    // The gas options share Frame1 and Qt radio buttons in one parent are exclusive, so at most
    // one chart opens.
    if (Option1->isChecked()) open<OXYGASFLOW>();
    if (Option3->isChecked()) open<VacGasFlow>();
    if (Option2->isChecked()) open<AirGasFlow>();
    if (Option4->isChecked()) open<NitroxGasFlow>();
    if (Option5->isChecked()) open<NitrogenGasFlow>();
    if (Option6->isChecked()) open<CarbonGasFlow>();
    if (Option10->isChecked()) open<WAGDGasFlow>();
}

void frmMEDADD::Command19_Click() { open<frmMed>(); }

// ---------------------------------------------------------------- data file

FixedTextRecord frmMEDADD::record()
{
    // Fields are read and written in this order at these widths. Changing one width moves the
    // offset of every later field and misreads files already saved. The listed fields end at 466 +
    // 30 = 496 bytes. Text12 appears twice, once as its text and once as its shown state.
    return FixedTextRecord{
        //                                   no.  offset
        textField(40, Text7),             //  1     0  date
        textField(40, Text8),             //  2    40  project number
        textField(80, Text9),             //  3    80  project name
        optionField(8, Option1),          //  4   160  "Oxygen"
        optionField(8, Option2),          //  5   168  "Med. Air"
        optionField(8, Option3),          //  6   176  "Med. Vacuum/WAGD"
        optionField(8, Option4),          //  7   184  "Nitrous Oxide"
        optionField(8, Option5),          //  8   192  "Nitrogen"
        optionField(8, Option6),          //  9   200  "Carbon Dioxide"
        optionField(8, Option10),         // 10   208  "WAGD"
        textField(8, Text1),              // 11   216  count A
        textField(8, Text2),              // 12   224  count B
        textField(8, Text3[0]),           // 13   232  count C
        textField(8, Text4),              // 14   240  count D
        textField(8, Text5),              // 15   248  count E
        textField(8, Combo1),             // 16   256  operating room (WAGD) flow
        optionField(8, Option7),          // 17   264  "95%"
        optionField(8, Option8),          // 18   272  "97.5%"
        optionField(8, Option9),          // 19   280  "99%"
        textField(8, Text6),              // 20   288  total flow as shown
        textField(40, Text10),            // 21   296  pump label
        textField(40, Text11),            // 22   336  run number
        textField(20, Text12),            // 23   376  ventilators
        shownField(20, Text12),           // 24   396
        shownField(20, Label17),          // 25   416  "Ventilators:"
        shownField(30, Command17),        // 26   436  "+1"
        shownField(30, Command18),        // 27   466  "+5"
    };
}

// Open is given a way to build the record, not a record built now.
void frmMEDADD::cmdOpen_Click() { store_.open([this] { return record(); }); }

// Save As gets the record built from the window as it is at the click.
void frmMEDADD::CmdSaveAs_Click() { store_.saveAs(record()); }

}  // namespace zorva
