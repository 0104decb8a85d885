/*
 * A window for the fire booster pump sizer: it lays out every control in twips and wires the
 * buttons to their handlers. Calculate copies the controls into fire_pump::Inputs, runs
 * fire_pump::calculate and writes back its messages, its unreadable note, the rewritten sprinkler
 * texts and the results. Clear resets chosen boxes to a space or "0". fillPage copies the controls
 * into the FireResult print page, and record() gives the fixed-width record that Open and SaveAs
 * share. The help texts are registered while the program starts.
 */
#include "fire_protection/frmFPump.h"

#include "common/binding.h"
#include "common/help_form.h"
#include "common/print_preview_form.h"
#include "common/window_registry.h"
#include "fire_protection/fire_pump.h"
#include "fire_protection/fire_result_page.h"
#include "fire_protection/frmInRack.h"
#include "fire_protection/frmStandpipe.h"
#include "fire_protection/help_texts.h"
#include "water_demand/frmHorsepower.h"

namespace zorva {

namespace {

// Turns Latin-1 literals into the item list of a combo.
QStringList items(std::initializer_list<const char*> list)
{
    QStringList l;
    for (const char* s : list) l << QString::fromLatin1(s);
    return l;
}

// Registers the help contents under these names while the program starts; the help button opens
// "Firetext".
const bool kFiretextRegistered = registerHelpContent("Firetext", fire_protection::firetextContent());

const bool kFiretext2Registered = registerHelpContent("Firetext2", fire_protection::firetext2Content());

}  // namespace

// Controls are created here in screen order inside four frames, with a column of buttons to their
// right.
frmFPump::frmFPump() : CalculatorWindow(kName)
{
    int labelNo = 100;
    // Unnamed labels are numbered in the order they are created (LabelF100, LabelF101, ...).
    // Adding or removing a label earlier in the constructor renames every later one. The
    // QByteArray is a temporary that lives to the end of the call it is passed to.
    auto nextLabel = [&labelNo] { return QStringLiteral("LabelF%1").arg(labelNo++).toLatin1(); };
    // Several boxes start with one space rather than empty text, and Clear writes the same space
    // back.
    const QString blank = QStringLiteral(" ");

    titleLabel("Label9(1)", {120, 120, 9855, 375}, QStringLiteral("  Fire Pump"));

    auto* project = frameBox("Frame1", {120, 600, 9855, 960}, QStringLiteral("Project Information"));
    label(nextLabel().constData(), {120, 300, 1335, 255}, QStringLiteral("Date:"), project);
    text10 = box("text10", {1440, 270, 1455, 285}, blank, project);
    label(nextLabel().constData(), {3120, 300, 1455, 255}, QStringLiteral("Project Number:"), project);
    Text23 = box("Text23", {4560, 270, 1455, 285}, blank, project);
    label(nextLabel().constData(), {120, 660, 1335, 255}, QStringLiteral("Project Name:"), project);
    Text22 = box("Text22", {1440, 630, 4575, 285}, QString(), project);
    // Kept as a member because record() saves this label's text.
    Label45 = label("Label45", {6240, 300, 1455, 255}, QStringLiteral("Pump Label"), project);
    Text27 = box("Text27", {7680, 270, 1935, 285}, blank, project);

    // A row: caption, control, unit; two columns per frame. A caption of two
    // lines gets the height of two lines, and its box and unit stand level
    // with its middle.
    struct Row {
        int top;
        bool twoLines = false;
    };
    // Single-line row n sits at 300 + 360 n, so at(5) is 2100.
    const auto at = [](int row) { return Row{300 + 360 * row}; };
    // Lays out a caption in column 0 (x 120) or column 1 (x 4980), with the unit label 4000 to the
    // right. It returns the rectangle of the control at x + 2880. A single-line box starts 30
    // above its caption and a two-line one 30 below, and the unit follows the box's top plus 30.
    // An empty unit adds no label and uses up no label number.
    auto place = [&](QWidget* frame, int col, Row row, const QString& caption, const QString& unit) {
        const int x = col == 0 ? 120 : 4980;
        const int y = row.top;
        label(nextLabel().constData(), {x, y, 2775, row.twoLines ? 390 : 345}, caption, frame);
        const int boxTop = row.twoLines ? y + 30 : y - 30;
        if (!unit.isEmpty()) label(nextLabel().constData(), {x + 4000, boxTop + 30, 855, 255}, unit, frame);
        return Twips{x + 2880, boxTop, 1095, 315};
    };
    auto boxRow = [&](QWidget* frame, const char* name, int col, Row row, const char* caption, const char* unit,
                      const QString& text) {
        return box(name, place(frame, col, row, QString::fromLatin1(caption), QString::fromLatin1(unit)), text,
                   frame);
    };
    auto comboRow = [&](QWidget* frame, const char* name, int col, Row row, const char* caption, const char* unit,
                        const QStringList& list, const char* text) {
        return combo(name, place(frame, col, row, QString::fromLatin1(caption), QString::fromLatin1(unit)), list,
                     QString::fromLatin1(text), frame);
    };

    auto* flow = frameBox("Frame2", {120, 1620, 9855, 3160}, QStringLiteral("Flow Calculation"));
    // Classification is not among the inputs Calculate reads; record() saves it.
    Combo1_1 = comboRow(flow, "Combo1(1)", 0, at(0), "Classification", "Hazard",
                        items({"N/A", "Light", "Ord. Group I", "Ord. Group II", "Ex.Haz. Gp. I"}), "Light");
    Combo2_8 = comboRow(flow, "Combo2(8)", 0, at(1), "Design Density", "Gpm/Sq Ft",
                        items({"0", "0.10", "0.15", "0.20", "0.25", "0.30", "0.35", "0.40"}), "0.10");
    Combo2_7 = comboRow(flow, "Combo2(7)", 0, at(2), "Remote Area", "Square Feet",
                        items({"0", "1500", "2000", "2500", "3000", "4000", "5000"}), "0");
    Combo2_9 = comboRow(flow, "Combo2(9)", 0, at(3), "Overage Factor", "Percent", items({"0", "10", "20", "25", "30"}),
                        "20");
    // The dry-pipe question has a row of its own, under the overage factor.
    label(nextLabel().constData(), {120, 1740, 2775, 255}, QStringLiteral("Is Remote Area Dry Pipe?"), flow);
    // Only Option1 is read by Calculate: checked means a dry pipe remote area.
    Option1 = option("Option1", {3000, 1740, 735, 255}, QStringLiteral("Yes"), false, flow);
    Option2 = option("Option2", {3840, 1740, 735, 255}, QStringLiteral("No"), true, flow);
    Text21 = boxRow(flow, "Text21", 0, at(5), "In-Rack Sprinklers", "Gpm", QStringLiteral("0"));
    Text17 = boxRow(flow, "Text17", 0, at(6), "Large Drop Sprinklers", "Gpm", QStringLiteral("0"));
    Text2_1 = boxRow(flow, "Text2(1)", 0, at(7), "ESFR Sprinklers", "Gpm", QStringLiteral("0"));
    Combo2_10 = comboRow(flow, "Combo2(10)", 1, at(0), "Hose Streams", "Gpm", items({"50", "100", "250"}), "0");
    Combo2_11 = comboRow(flow, "Combo2(11)", 1, at(1), "Standpipes", "Gpm",
                         items({"500", "750", "1000", "1250", "1500", "1750", "2000", "2250", "2500"}), "0");
    Text24 = boxRow(flow, "Text24", 1, at(2), "Other", "Gpm", QStringLiteral("0"));
    // Text1 receives the total flow from Calculate, while Text29 is neither read nor written
    // there; it is printed and saved.
    Text1 = boxRow(flow, "Text1", 1, at(3), "TOTAL FLOW (THRU FIRE SERVICE) ", "Gpm", blank);
    Text29 = boxRow(flow, "Text29", 1, at(4), "TOTAL FLOW (THRU PUMP) ", "Gpm", QString());
    // The two form buttons sit in column 1 under the total flow rows, which end at at(4).
    Command1 = button("Command1", {4980, 2160, 4695, 375}, QStringLiteral("Get In-Rack Form"), flow);
    Command2 = button("Command2", {4980, 2640, 4695, 375}, QStringLiteral("Get Standpipe Friction Loss Calculation Form"),
                      flow);

    auto* pressure = frameBox("Frame3", {120, 4840, 9855, 4040}, QStringLiteral("Pressure Calculation"));
    // The right column's captions of two lines take their own height, so its
    // rows do not keep the left column's pitch.
    const Row right[] = {{300},  {660, true},  {1095, true}, {1530, true}, {1965, true},
                         {2400}, {2760},       {3120, true}, {3555, true}};
    Text3_0 = boxRow(pressure, "Text3(0)", 0, at(0), "Pressure Available in Street Main", "P.S.I.G.", blank);
    Combo4 = comboRow(pressure, "Combo4", 0, at(1), "\"C\" Value of Fire Service Piping", "",
                      items({"100", "110", "120", "140"}), "140");
    Text5 = boxRow(pressure, "Text5", 0, at(2), "Pressure Drop at Tap to Main", "P.S.I.", QStringLiteral(" 2"));
    Text6_0 = boxRow(pressure, "Text6(0)", 0, at(3), "Height of Fire Pump Above Street Main", "Feet", blank);
    Text4 = boxRow(pressure, "Text4", 0, at(4), "Allowance for Pressure Drop in Main", "P.S.I.", QStringLiteral("0"));
    Combo2_6 = comboRow(pressure, "Combo2(6)", 0, at(5), "Pipe Size of Fire Service", "Inch",
                        items({"4", "5", "6", "8", "10", "12"}), "8");
    Text7_1 = boxRow(pressure, "Text7(1)", 0, at(6), "Distance From Tapping To Fire Pump", "Feet", blank);
    Combo2_2 = comboRow(pressure, "Combo2(2)", 0, at(7), "Pressure Drop Through Detector Check", "P.S.I.",
                        items({"5", "6", "7", "8", "9", "10", "11", "12"}), "5");
    Text9 = boxRow(pressure, "Text9", 0, at(8), "Alarm Valve Friction Loss", "P.S.I.", QStringLiteral("0"));
    // Like Combo4, this row has an empty unit, so it gets no unit label.
    Text28 = boxRow(pressure, "Text28", 0, at(9), "Fire Meter Loss", "", QStringLiteral(" 0"));
    Combo3 = comboRow(pressure, "Combo3", 1, right[0], "Backflow Preventer Friction Loss", "P.S.I.",
                      items({"5", "6", "7", "8", "9", "10", "11", "12"}), "12");
    Text11 = boxRow(pressure, "Text11", 1, right[1], "Highest Sprinkler or Hose Valve Above Fire Pump", "Feet", blank);
    Text12 = boxRow(pressure, "Text12", 1, right[2], "Longest Run of Piping in Building             (Sprinklers Only)",
                    "Feet", QStringLiteral("0"));
    Combo2_1 = comboRow(pressure, "Combo2(1)", 1, right[3], "Allowance for Friction Loss in Fittings (Sprinklers Only)",
                        "Percent", items({"30", "40", "50", "60", "70"}), "50");
    Combo2_4 = comboRow(pressure, "Combo2(4)", 1, right[4], "Minimum Pressure at Most Remote \nSprinkler or Hose Valve",
                        "P.S.I.", items({"5", "7", "9", "10", "12", "15", "20", "65", "100"}), "15");
    Text15 = boxRow(pressure, "Text15", 1, right[5], "Other Known Losses in System", "P.S.I.", QStringLiteral("0"));
    Combo2_3 = comboRow(pressure, "Combo2(3)", 1, right[6], "Dry Pipe Valve Loss", "P.S.I.",
                        items({"5", "7", "9", "11", "13", "15"}), "0");
    Combo2_5 = comboRow(pressure, "Combo2(5)", 1, right[7],
                        "Allowable Friction Loss per 100' Pipe                       (Sprinklers Only)", "P.S.I.",
                        items({"0", "2", "3", "4", "5", "6"}), "2");
    Text8 = boxRow(pressure, "Text8", 1, right[8], "Standpipe Friction Loss       (Standpipes Only)", "P.S.I.",
                   QStringLiteral("0"));

    auto* results = frameBox("Frame4", {120, 8960, 9855, 1440}, QStringLiteral("Results"));
    // Result row n has its caption at 300 + 360 n, and both boxes sit 30 higher, as in place().
    auto resultRow = [&](int row, const char* caption, const char* psiName, const char* feetName,
                         const QString& feetText) {
        const int y = 300 + 360 * row;
        label(nextLabel().constData(), {120, y, 2415, 255}, QString::fromLatin1(caption), results);
        auto* psi = box(psiName, {2520, y - 30, 1095, 285}, blank, results);
        label(nextLabel().constData(), {3720, y, 855, 255}, QStringLiteral("P.S.I. or"), results);
        auto* feet = box(feetName, {4560, y - 30, 1095, 285}, feetText, results);
        label(nextLabel().constData(), {5760, y, 1215, 255}, QStringLiteral("Feet of Head"), results);
        return std::pair{psi, feet};
    };
    std::tie(Text20, Text16) = resultRow(0, "Pump Suction Pressure", "Text20", "Text16", blank);
    std::tie(Text19, Text14) = resultRow(1, "System Pressure ", "Text19", "Text14", blank);
    std::tie(Text18, Text13) = resultRow(2, "Dynamic Head", "Text18", "Text13", QStringLiteral("  "));
    // The service velocity and friction rate: a caption of two lines, its box
    // level with it and the unit after the box.
    label(nextLabel().constData(), {7080, 240, 1455, 390}, QStringLiteral("Water Service Velocity "), results);
    Text25 = box("Text25", {8580, 300, 555, 285}, blank, results);
    label(nextLabel().constData(), {9165, 330, 675, 255}, QStringLiteral("Ft./Second"), results);
    label(nextLabel().constData(), {7080, 690, 1455, 390}, QStringLiteral("Water Service Friction Loss Rate"), results);
    Text26 = box("Text26", {8580, 750, 555, 285}, blank, results);
    label(nextLabel().constData(), {9165, 780, 675, 255}, QStringLiteral("Ft./100 Ft."), results);

    // The button column at 10080 lies past the frames' right edge (120 + 9855 = 9975).
    const int bx = 10080, bw = 1215;
    Command3 = helpButton("Command3", {bx, 600, bw, 375}, helpPageAction("Firetext"));
    Command7 = calculatorButton("Command7", {bx, 1080, bw, 375});
    cmdClear_1 = button("cmdClear(1)", {bx, 1560, bw, 375}, QStringLiteral("Clear"));
    cmdPrint_2 = printButton("cmdPrint(2)", {bx, 2040, bw, 375}, QStringLiteral("Print Form"));
    cmdClose_3 = closeAllButton("cmdClose(3)", {bx, 2520, bw, 375});
    Command5 = button("Command5", {bx, 3000, bw, 375}, QStringLiteral("Print Preview"));
    Command6 = button("Command6", {bx, 3480, bw, 375}, QStringLiteral("Print"));
    Open = button("Open", {bx, 3960, bw, 375}, QStringLiteral("Open"));
    SaveAs = button("SaveAs", {bx, 4440, bw, 375}, QStringLiteral("SaveAs"));
    Command4 = button("Command4", {bx, 4920, bw, 495}, QStringLiteral("Estimate Horsepower"));
    cmdCalculate_4 = calculateButton("cmdCalculate(4)", {bx, 8880, bw, 615}, QStringLiteral("Calculate"));
    // Image1 is made as a label with no text.
    label("Image1", {bx + 240, 9600, 735, 735}, QString());

    onClick(Command1, [] { open<frmInRack>(); });
    onClick(Command2, [] { open<frmStandpipe>(); });
    onClick(Command4, [] { open<frmHorsepower>(); });
    onClick(cmdCalculate_4, [this] { cmdCalculate_Click(); });
    onClick(cmdClear_1, [this] { cmdClear_Click(); });
    onClick(Command5, [this] { Command5_Click(); });
    onClick(Command6, [this] { Command6_Click(); });
    // Open and SaveAs use the same record() layout, so the field order is the same both ways.
    onClick(Open, [this] { store_.open([this] { return record(); }); });
    onClick(SaveAs, [this] { store_.saveAs(record()); });
}

// Runs one calculation from what the controls show now.
void frmFPump::cmdCalculate_Click()
{
    using namespace fire_pump;
    Inputs in;
    // Each pair ties a control to an Inputs field; sources keeps these ties so tellUnreadable can
    // point at the control behind a noted input. Text20 and Text19 are read into the "before"
    // fields so that the feet of a pressure that cannot be worked out follow what its box still
    // shows.
    const InputSources sources =
        readInputs(in, {{Combo2_8, &Inputs::densityText},       {Combo2_7, &Inputs::areaText},
                        {Combo2_9, &Inputs::overageText},        {Text21, &Inputs::inRackGpm},
                        {Text17, &Inputs::largeDropGpm},         {Text2_1, &Inputs::esfrGpm},
                        {Combo2_10, &Inputs::hoseGpm},           {Combo2_11, &Inputs::standpipeGpm},
                        {Text24, &Inputs::otherGpm},             {Text3_0, &Inputs::streetPsig},
                        {Combo4, &Inputs::cValue},               {Text5, &Inputs::tapDropPsi},
                        {Text6_0, &Inputs::pumpHeightFt},        {Text4, &Inputs::mainAllowancePsi},
                        {Combo2_6, &Inputs::serviceSizeIn},      {Text7_1, &Inputs::serviceLengthFt},
                        {Combo2_2, &Inputs::detectorCheckPsi},   {Text9, &Inputs::alarmValvePsi},
                        {Text28, &Inputs::meterPsi},             {Combo3, &Inputs::backflowPsi},
                        {Text11, &Inputs::highestOutletFt},      {Text12, &Inputs::longestRunFt},
                        {Combo2_1, &Inputs::fittingsPercent},    {Combo2_4, &Inputs::minimumPsi},
                        {Text15, &Inputs::otherLossesPsi},       {Combo2_3, &Inputs::dryValvePsi},
                        {Combo2_5, &Inputs::allowableRatePsi},   {Text8, &Inputs::standpipePsi},
                        {Text20, &Inputs::suctionPsiBefore},     {Text19, &Inputs::systemPsiBefore}});
    in.dryPipe = Option1->isChecked();
    const Results r = calculate(in);

    // Messages come before the unreadable note, in the order calculate gave them.
    for (const std::string& m : r.messages) message(QString::fromStdString(m));
    tellUnreadable(sources, r.unreadable);  // the press goes on: each step fails on its own
    // A sprinkler combo is rewritten only where calculate set its text.
    for (const auto& [box, text] : {std::pair{Combo2_8, &r.densityText}, std::pair{Combo2_7, &r.areaText},
                                    std::pair{Combo2_9, &r.overageText}})
        if (*text) setTextOf(box, QString::fromStdString(**text));
    // Ties each result field to the box that shows it; Text29, the flow through the pump, is not
    // among them.
    showResults(r, {{Text1, &Results::totalFlowGpm},
                    {Text18, &Results::headPsi},
                    {Text13, &Results::headFt},
                    {Text19, &Results::systemPsi},
                    {Text14, &Results::systemFt},
                    {Text20, &Results::suctionPsi},
                    {Text16, &Results::suctionFt},
                    {Text25, &Results::velocityFps},
                    {Text26, &Results::frictionFtPer100Ft}});
}

// Writes the given text into the in-rack sprinklers box as it is.
void frmFPump::takeInRackFlow(const QString& gpm) { setTextOf(Text21, gpm); }

// Writes the given text into the standpipe friction loss box as it is.
void frmFPump::takeStandpipeFrictionLoss(const QString& psi) { setTextOf(Text8, psi); }

// Project date, number and name, and most combos, keep what they show; only the listed controls
// are set. The meter box gets "0", not its first text " 0", and the pump label box gets a space.
void frmFPump::cmdClear_Click()
{
    const QString b = QStringLiteral(" "), z = QStringLiteral("0");
    const std::pair<QWidget*, const QString*> writes[] = {
        {Text1, &b},    {Text21, &z},   {Text17, &z},   {Text2_1, &z},   {Combo2_10, &z}, {Combo2_11, &z},
        {Text6_0, &b},  {Text4, &z},    {Text7_1, &b},  {Text9, &z},     {Text11, &b},    {Text12, &z},
        {Text15, &z},   {Combo2_3, &z}, {Text8, &z},    {Text24, &z},    {Text20, &b},    {Text19, &b},
        {Text18, &b},   {Text13, &b},   {Text14, &b},   {Text16, &b},    {Text25, &b},    {Text26, &b},
        {Text29, &b},   {Combo2_7, &z}, {Text3_0, &b},  {Text27, &b},    {Text28, &z}};
    for (const auto& [control, text] : writes) setTextOf(control, *text);
}

PrintPreviewForm* frmFPump::fillPage()
{
    // Page boxes are named for the print layout, not the window. For example, page "Text28" is the
    // pump number and takes Text27, page "Text21" takes the detector check combo, and page
    // "Text27" takes the meter box. The window's velocity and rate boxes are not printed.
    PrintPreviewForm* page = startFill(fireResultPage());
    // Page box and window control, in the order of the copy map.
    const std::pair<const char*, const QWidget*> copies[] = {
        {"text10", text10},    {"Text23", Text23},     {"Text22", Text22},   {"Text28", Text27},
        {"Text1", Text1},      {"Text3(0)", Text3_0},  {"Text2", Combo4},    {"Text5", Text5},
        {"Text6(0)", Text6_0}, {"Text4", Text4},       {"Text17", Combo2_6}, {"Text7(1)", Text7_1},
        {"Text21", Combo2_2},  {"Text9", Text9},       {"Text24", Combo3},   {"Text11", Text11},
        {"Text12", Text12},    {"Text25", Combo2_1},   {"Text26", Combo2_4}, {"Text15", Text15},
        {"Text29", Combo2_3},  {"Text30", Combo2_5},   {"Text8", Text8},     {"Text27", Text28},
        {"Text20", Text20},    {"Text16", Text16},     {"Text19", Text19},   {"Text14", Text14},
        {"Text18", Text18},    {"Text13", Text13},     {"Text31", Text29},
    };
    for (const auto& [pageBox, control] : copies) page->setText(pageBox, textOf(control));
    return page;
}

// Preview and Print each fill the page afresh, so both show what the controls hold at that moment.
void frmFPump::Command5_Click() { fillPage()->showPage(); }

void frmFPump::Command6_Click() { fillPage()->printPage(); }

FixedTextRecord frmFPump::record()
{
    // The record opens with date, project number and project name at widths 20, 20 and 40. Then
    // come 37 controls at 8 each in this order and four closing fields. Changing any order or
    // width changes the record layout that Open and SaveAs share.
    FixedTextRecord r{textField(20, text10), textField(20, Text23), textField(40, Text22)};
    for (QWidget* c : std::initializer_list<QWidget*>{
             Combo1_1, Combo2_8, Combo2_7, Combo2_9, Text21, Text17,  Text2_1,  Combo2_10, Combo2_11, Text24,
             Text1,    Text3_0,  Combo4,   Text5,    Text6_0, Text4,   Combo2_6, Text7_1,   Combo2_2,  Text9,
             Combo3,   Text11,   Text12,   Combo2_1, Combo2_4, Text15, Combo2_3, Combo2_5,  Text8,     Text25,
             Text26,   Text20,   Text16,   Text19,   Text14,  Text18,  Text13})
        r.append(textField(8, c));
    // The pump label caption itself is saved, then the pump label, meter and pump flow boxes.
    r.append({textField(20, Label45), textField(20, Text27), textField(8, Text28), textField(8, Text29)});
    return r;
}

}  // namespace zorva
