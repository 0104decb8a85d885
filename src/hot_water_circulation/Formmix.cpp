/*
 * Builds the mixing valve window in twips and connects its buttons. Three temperature combo boxes
 * and a mixed-flow box feed mixing_valve::calculate, whose cold and hot flows fill the result
 * columns beside copies of the inputs. Each result column has a temperature box, a flow box and a
 * coloured bar; a calculation shows the bar and Clear hides it. The window's values, including
 * whether the bars are shown, form a fixed-width record that DataFileStore writes and reads. The
 * "mixtext" help content is registered at start-up for the Help button.
 */
#include "hot_water_circulation/Formmix.h"

#include "common/binding.h"
#include "common/help_form.h"
#include "hot_water_circulation/help_texts.h"
#include "hot_water_circulation/mixing_valve.h"
#include "hot_water_circulation/pictures.h"

namespace zorva {

namespace {
// A single space: the text the project boxes start with, and the text Clear writes into the
// results and the flow demand.
const QString kBlank = QStringLiteral(" ");

// Registered during static initialisation under the same key that Command1's helpPageAction asks
// for.
const bool kMixtextRegistered = registerHelpContent("mixtext", hot_water::mixtextContent());

// One result column: its heading, its left edge in twips, and the bar's light and full colours.
// Cold and hot use one colour for both; mixed uses two greens.
struct ResultColumn {
    const char* heading;
    int leftTw;
    QColor light;  // the bar's two colours
    QColor full;
};
// Result boxes and bars share the 852-twip width, so each bar lines up under its column's boxes.
// The bar's top at 1560 is below the flow boxes, which end at 1140 + 285 = 1425.
constexpr int kBarWidthTw = 852, kBarHeightTw = 132, kBarTopTw = 1560;
}  // namespace

Formmix::Formmix() : CalculatorWindow(kName)
{
    Frame1 = frameBox("Frame1", {120, 0, 5895, 1680}, QStringLiteral("Project Input"));
    label("Label1", {120, 300, 1335, 255}, QStringLiteral("Date:"), Frame1);
    Text2 = box("Text2", {1560, 240, 1335, 285}, kBlank, Frame1);
    label("Label2", {120, 660, 1335, 255}, QStringLiteral("Project Name:"), Frame1);
    Text4 = box("Text4", {1560, 600, 4095, 285}, kBlank, Frame1);
    label("Label3", {120, 1020, 1335, 255}, QStringLiteral("Project Number:"), Frame1);
    Text3[0] = box("Text3(0)", {1560, 960, 1335, 285}, kBlank, Frame1);
    label("Label4", {3120, 1020, 1095, 255}, QStringLiteral("Valve Label:"), Frame1);
    Text5 = box("Text5", {4320, 960, 1335, 285}, QString(), Frame1);

    Frame2 = frameBox("Frame2", {120, 1680, 5895, 1680}, QStringLiteral("Input Variables"));
    const char* comboNames[3] = {"Combo1(0)", "Combo1(1)", "Combo1(2)"};
    const char* comboLabels[3] = {"Cold Water Inlet Temperature", "Hot Water Inlet Temperature",
                                  "Mixed Water Outlet Temperature"};
    const QStringList lists[3] = {
        {"40", "45", "50", "55", "60", "65", "70", "75"},
        {"100", "105", "110", "115", "120", "125", "130", "140", "150", "160", "170", "180"},
        {"80", "90", "95", "100", "105", "110", "115", "120", "130", "140"},
    };
    // Each default (40, 140, 105) is one of the entries in its list.
    const char* defaults[3] = {"40", "140", "105"};
    for (int i = 0; i < 3; ++i) {
        // Rows are 360 twips apart from 240: 240, 600 and 960, with the flow demand row continuing
        // the step at 1320. Labels sit 60 twips lower so their text lines up with the box.
        const int top = 240 + 360 * i;
        const QByteArray labelName = "Label5(" + QByteArray::number(i) + ")";
        label(labelName.constData(), {120, top + 60, 3015, 255}, QString::fromLatin1(comboLabels[i]), Frame2);
        Combo1[i] = combo(comboNames[i], {3240, top, 1095, 315}, lists[i], QString::fromLatin1(defaults[i]), Frame2);
        const QByteArray unitName = "Label6(" + QByteArray::number(i) + ")";
        label(unitName.constData(), {4440, top + 60, 855, 255}, QStringLiteral("Degrees"), Frame2);
    }
    label("Label7", {120, 1380, 3015, 255}, QStringLiteral("Mixed Water Flow Demand"), Frame2);
    Text1 = box("Text1", {3240, 1320, 1095, 285}, QString(), Frame2);
    label("Label8", {4440, 1380, 855, 255}, QStringLiteral("GPM"), Frame2);

    Frame3 = frameBox("Frame3", {120, 3360, 5895, 1935}, QStringLiteral("Results"));
    const ResultColumn columns[3] = {
        {"Cold Water", 240, QColor(0, 0, 255), QColor(0, 0, 255)},
        {"Hot Water", 2160, QColor(255, 0, 0), QColor(255, 0, 0)},
        {"Mixed Water", 4080, QColor(128, 255, 128), QColor(0, 255, 0)},
    };
    QLineEdit** temps[3] = {&Text6, &Text8, &Text10};
    QLineEdit** flows[3] = {&Text7, &Text9, &Text11};
    const char* tempNames[3] = {"Text6", "Text8", "Text10"};
    const char* flowNames[3] = {"Text7", "Text9", "Text11"};
    BarMeter** bars[3] = {&ProgressBarX1, &ProgressBarX2, &ProgressBarX3};
    const char* barNames[3] = {"ProgressBarX1", "ProgressBarX2", "ProgressBarX3"};
    for (int i = 0; i < 3; ++i) {
        const ResultColumn& c = columns[i];
        const QByteArray headName = "Label9(" + QByteArray::number(i) + ")";
        label(headName.constData(), {c.leftTw, 300, 1575, 255}, QString::fromLatin1(c.heading), Frame3);
        *temps[i] = box(tempNames[i], {c.leftTw, 720, kBarWidthTw, 285}, QString(), Frame3);
        *flows[i] = box(flowNames[i], {c.leftTw, 1140, kBarWidthTw, 285}, QString(), Frame3);
        setBoxBackground(*temps[i], kLightGrey);
        setBoxBackground(*flows[i], kLightGrey);
        const QByteArray degName = "Label10(" + QByteArray::number(i) + ")";
        // Unit labels start 900 twips into the column, 48 twips past the end of the 852-wide
        // boxes.
        label(degName.constData(), {c.leftTw + 900, 780, 735, 255}, QStringLiteral("Degrees"), Frame3);
        const QByteArray gpmName = "Label11(" + QByteArray::number(i) + ")";
        label(gpmName.constData(), {c.leftTw + 900, 1200, 735, 255}, QStringLiteral("GPM"), Frame3);

        // A full bar in the column's colour; only its visibility ever changes.
        auto* bar = new BarMeter(Frame3);
        bar->setObjectName(QString::fromLatin1(barNames[i]));
        bar->setGeometry(twipsRect(c.leftTw, kBarTopTw, kBarWidthTw, kBarHeightTw));
        bar->setRange(0, 100);
        bar->setValue(100);
        bar->setBarColour(c.full);
        // Base takes the light grey of the result boxes, and the Light role takes the column's
        // lighter colour.
        QPalette pal = bar->palette();
        pal.setColor(QPalette::Base, kLightGrey);
        pal.setColor(QPalette::Light, c.light);
        bar->setPalette(pal);
        bar->hide();
        *bars[i] = bar;
    }

    Command1 = helpButton("Command1", {6240, 120, 1215, 375}, helpPageAction("mixtext"));
    Command2 = calculatorButton("Command2", {6240, 600, 1215, 375});
    cmdClear_1 = button("cmdClear(1)", {6240, 1080, 1215, 375}, QStringLiteral("Clear"));
    cmdPrint_2 = printButton("cmdPrint(2)", {6240, 1560, 1215, 375});
    cmdClose_3 = closeAllButton("cmdClose(3)", {6240, 2040, 1215, 375}, QStringLiteral("Close"));
    cmdLoad = button("cmdLoad", {6240, 2760, 1215, 375}, QStringLiteral("Open"));
    cmdSaveAs = button("cmdSaveAs", {6240, 3240, 1215, 375}, QStringLiteral("Save As"));
    cmdCalculate_4 = calculateButton("cmdCalculate(4)", {6240, 4080, 1215, 375}, QStringLiteral("Calculate"));
    Image1 = label("Image1", {6600, 4800, 480, 480}, QString());
    Image1->setPixmap(hot_water::valvePicture());
    Image1->setScaledContents(true);

    // Only these four buttons are connected here; Command1 receives its action as an argument.
    onClick(cmdCalculate_4, [this] { cmdCalculate_Click(); });
    onClick(cmdClear_1, [this] { cmdClear_Click(); });
    onClick(cmdLoad, [this] { cmdLoad_Click(); });
    onClick(cmdSaveAs, [this] { CmdSaveAs_Click(); });
}

// The flows are emptied rather than showing a 0 that no input supports, with a
// word on the first box without a number; the copies and the bars follow in
// any case.
void Formmix::cmdCalculate_Click()
{
    using namespace mixing_valve;
    Inputs in;
    // readInputs pairs each input widget with the Inputs field it fills. The sources it returns
    // are what tellUnreadable gets, together with the result's unreadable box, to name the box in
    // its message.
    const InputSources sources = readInputs(in, {{Combo1[0], &Inputs::coldF},
                                                 {Combo1[1], &Inputs::hotF},
                                                 {Combo1[2], &Inputs::mixedF},
                                                 {Text1, &Inputs::mixedGpm}});
    const Results r = calculate(in);
    tellUnreadable(sources, r.unreadable);
    // Only the cold and hot flows come from the results. The mixed flow and the three temperatures
    // are copied as typed, so text that is not a number is copied too.
    showResults(r, {{Text7, &Results::coldGpm}, {Text9, &Results::hotGpm}});
    setTextOf(Text11, textOf(Text1));
    setTextOf(Text8, textOf(Combo1[1]));
    setTextOf(Text6, textOf(Combo1[0]));
    setTextOf(Text10, textOf(Combo1[2]));
    for (BarMeter* bar : {ProgressBarX1, ProgressBarX2, ProgressBarX3}) bar->show();
}

void Formmix::cmdClear_Click()
{
    // Empties every result box and the flow demand, but leaves the temperature combos and the
    // project boxes as they are.
    for (QLineEdit* b : {Text7, Text9, Text11, Text8, Text6, Text10}) setTextOf(b, kBlank);
    for (BarMeter* bar : {ProgressBarX1, ProgressBarX2, ProgressBarX3}) bar->hide();
    setTextOf(Text1, kBlank);
}

// ---------------------------------------------------------------- data file

FixedTextRecord Formmix::record()
{
    // The date, name and number take 20 + 60 + 20 characters, then 14 fields of 8 follow: 100 +
    // 112 = 212, matching kRecordLength, in 17 fields.
    constexpr int kDateWidth = 20, kNameWidth = 60, kNumberWidth = 20, kValueWidth = 8;
    FixedTextRecord r{textField(kDateWidth, Text2), textField(kNameWidth, Text4), textField(kNumberWidth, Text3[0])};
    // This order is the file's layout: the three input temperatures, the flow demand, then the
    // mixed, cold and hot results as temperature and flow, and last the valve label.
    for (QWidget* c : std::initializer_list<QWidget*>{Combo1[0], Combo1[1], Combo1[2], Text1, Text10, Text11, Text6,
                                                      Text7, Text8, Text9, Text5})
        r.append(textField(kValueWidth, c));
    // One shownField per bar, so whether each bar is shown becomes part of the record.
    for (BarMeter* bar : {ProgressBarX1, ProgressBarX2, ProgressBarX3}) r.append(shownField(kValueWidth, bar));
    return r;
}

// open is given a function that builds the record, while saveAs is given the record as it stands
// now.
void Formmix::cmdLoad_Click() { store_.open([this] { return record(); }); }

void Formmix::CmdSaveAs_Click() { store_.saveAs(record()); }

}  // namespace zorva
