#include "water_demand/frmFixture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <stdexcept>
#include <utility>

#include "common/help_form.h"
#include "common/numbers.h"
#include "common/window_registry.h"
#include "heating_loads/frmheater.h"
#include "heating_loads/frmkitchen2.h"
#include "water_demand/Street2.h"
#include "water_demand/frmBooster3.h"

namespace zorva {

using water_demand::DemandCurve;
using water_demand::DemandEstimate;
using water_demand::FixtureRow;
using water_demand::UnitMode;
using water_demand::UnitTexts;

namespace {

const bool kFixtextRegistered = registerHelpContent(
    QStringLiteral("Fixtext"),
    {{
         helpParagraph(QStringLiteral(
             "The \u201CProject Fixture Counts\u201D form estimates the peak water demand and the drainage load "
             "of a facility from its plumbing fixtures.")),
         helpParagraph(QStringLiteral(
             "Enter the number of each type of fixture in the \u201CQty.\u201D boxes. The fixture unit values "
             "may be revised as desired. Use the blank rows for fixtures that are not listed on the form: type "
             "the fixture's name, its quantity and its unit values.")),
         helpParagraph(QStringLiteral(
             "Press \u201CCalculate\u201D or the Enter key. The total supply fixture units and the total "
             "drainage fixture units are displayed in the \u201CResults\u201D frame.")),
     },
     {
         helpParagraph(QStringLiteral(
             "Take the projected maximum flow from the appropriate Hunter's curve with the \u201CF.V.\u201D "
             "(flush valves) or \u201CTank\u201D (flush tanks) command bar; it is entered in the "
             "\u201CESTIMATED DEMAND\u201D box. A flow taken from another curve may be typed in that box "
             "instead.")),
         helpParagraph(QStringLiteral(
             "Enter any additional flows (HVAC, irrigation and other demands) in the boxes below it, then press "
             "\u201CCalculate\u201D again for the maximum demand in gpm, the \u201CTOTAL BLDG. WATER "
             "DEMAND\u201D.")),
     }});

const QColor kRed{255, 0, 0};

// The panels: row n (from 0) stands at kFirstRowTopTw + kRowStepTw n in Frame1(1).
constexpr int kFirstRowTopTw = 600;
constexpr int kRowStepTw = 360;
constexpr int kUnitBoxWidthTw = 495;
constexpr int kBoxHeightTw = 285;
constexpr int kNameBoxWidthTw = 1575;
constexpr int kCaptionHeightTw = 255;
struct PanelColumns {
    int quantity, caption, unit1, unit2;
};
constexpr PanelColumns kLeftColumns{120, 720, 2640, 3360};
constexpr PanelColumns kRightColumns{4320, 4920, 6720, 7440};

// The standard buttons' column and the send column.
constexpr int kButtonLeftTw = 8160;
constexpr int kButtonWidthTw = 1215;
constexpr int kButtonHeightTw = 375;
Twips standardButton(int top) { return {kButtonLeftTw, top, kButtonWidthTw, kButtonHeightTw}; }
constexpr int kSendLeftTw = 9720;
Twips sendButton(int top) { return {kSendLeftTw, top, 1575, 855}; }

// The Results frame: captions at the left, boxes at 1920, units at 2880.
constexpr int kResultBoxLeftTw = 1920;
constexpr int kResultBoxWidthTw = 855;
constexpr int kResultUnitLeftTw = 2880;
constexpr int kResultCaptionWidthTw = 1785;

QString qs(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

int arrayIndex(std::string_view name, std::string_view prefix)
{
    // "TEXT2(20)" -> 20
    int n = 0;
    for (std::size_t i = prefix.size(); i < name.size() && name[i] != ')'; ++i) n = n * 10 + (name[i] - '0');
    return n;
}

// The picture in the Results frame: a water drop.
QPixmap dropPicture()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath drop;
    drop.moveTo(16, 3);
    drop.cubicTo(16, 3, 6, 16, 6, 21);
    drop.cubicTo(6, 27, 11, 30, 16, 30);
    drop.cubicTo(21, 30, 26, 27, 26, 21);
    drop.cubicTo(26, 16, 16, 3, 16, 3);
    p.setPen(QPen(QColor(0, 0, 128), 1.5));
    p.setBrush(QColor(0, 128, 255));
    p.drawPath(drop);
    return pm;
}

void totalBox(QLineEdit* b, bool typed)
{
    b->setAlignment(Qt::AlignCenter);
    b->setReadOnly(!typed);
    setBoxBackground(b, kInactiveBorderGrey);
}

// Copies a box into the target window's control of that name, if it has one.
void sendText(QWidget* target, const char* targetBox, const QWidget* source)
{
    if (auto* b = target->findChild<QWidget*>(QString::fromLatin1(targetBox))) setTextOf(b, textOf(source));
}

}  // namespace

// ---------------------------------------------------------------- layout

frmFixture::frmFixture() : CalculatorWindow(kName)
{
    // Title strip.
    Frame4 = frameBox("Frame4", {0, 0, 8055, 615}, QString());
    Label9[1] = titleLabel("Label9(1)", {2280, 120, 4455, 375}, QStringLiteral("  Project Water/Drainage Loads"),
                           Frame4);

    // Project information.
    Frame3 = frameBox("Frame3", {-120, 480, 8175, 1095}, QStringLiteral("Project Information"));
    Label14 = label("Label14", {1320, 240, 1215, 255}, QStringLiteral("Date:"), Frame3);
    Text4 = box("Text4", {2640, 240, 1335, 285}, QString(), Frame3);
    Label16 = label("Label16", {4560, 240, 1335, 255}, QStringLiteral("Project Number:"), Frame3);
    Text6 = box("Text6", {6000, 240, 1335, 285}, QString(), Frame3);
    Label15 = label("Label15", {1200, 600, 1335, 255}, QStringLiteral("Project Name:"), Frame3);
    Text5 = box("Text5", {2640, 600, 4695, 285}, QString(), Frame3);

    // Fixture input.
    Frame1[1] = frameBox("Frame1(1)", {0, 1440, 8055, 9015}, QStringLiteral("Fixture Input"));
    Label29[0] = label("Label29(0)", {240, 360, 495, 255}, QStringLiteral("Qty."), Frame1[1]);
    Label29[2] = label("Label29(2)", {2805, 405, 495, 255}, QStringLiteral("SFU"), Frame1[1]);
    Label29[4] = label("Label29(4)", {3465, 405, 495, 255}, QStringLiteral("DFU"), Frame1[1]);
    Label29[1] = label("Label29(1)", {4560, 405, 495, 255}, QStringLiteral("Qty."), Frame1[1]);
    Label29[3] = label("Label29(3)", {6840, 360, 495, 255}, QStringLiteral("SFU"), Frame1[1]);
    Label29[5] = label("Label29(5)", {7440, 360, 495, 255}, QStringLiteral("DFU"), Frame1[1]);
    buildPanel(water_demand::kLeftPanel, false);
    buildPanel(water_demand::kRightPanel, true);

    // Standard buttons.
    Command1 = helpButton("Command1", standardButton(480), "Fixtext");
    cmdClear[1] = button("cmdClear(1)", standardButton(1440), QStringLiteral("Clear"));
    cmdPrint[2] = printButton("cmdPrint(2)", standardButton(1920));
    cmdClose[3] = closeAllButton("cmdClose(3)", standardButton(2400));
    Command2 = calculatorButton("Command2", standardButton(2880));
    cmdOpen = button("cmdOpen", standardButton(3360), QStringLiteral("Open"));
    cmdSave = button("cmdSave", standardButton(3840), QStringLiteral("SaveAs"));
    cmdCalculate[4] = calculateButton("cmdCalculate(4)", {kButtonLeftTw, 5880, kButtonWidthTw, 435},
                                      QStringLiteral("Calculate"));

    // Sends.
    Command3 = button("Command3", sendButton(480), QStringLiteral("Send Flow Info. to Street Pressure Analylsis Form"));
    Command4 = button("Command4", sendButton(1440), QStringLiteral("Send Flow Information to Booster Pump Form"));
    Command7 = button("Command7", sendButton(2400), QStringLiteral("Send Information to General Water Heater Form"));
    Command8 = button("Command8", sendButton(3360), QStringLiteral("Send Information to Kitchen Water Heater Form"));

    // Unit modes and the cold and hot water totals (shown in "HW/CW SFU'S").
    Option1 = option("Option1", {kSendLeftTw, 4320, 1575, 375}, QStringLiteral("SFU's/DFU'S"), true);
    Option2 = option("Option2", {kSendLeftTw, 4560, 1455, 375}, QStringLiteral("HW/CW SFU'S"), false);
    Label35 = label("Label35", {8880, 5040, 1455, 255}, QStringLiteral("TOTAL CW SFU's"));
    Text13 = box("Text13", {10560, 5040, 735, 285});
    Label36 = label("Label36", {8880, 5400, 1455, 255}, QStringLiteral("TOTAL HW SFU's"));
    Text14 = box("Text14", {10560, 5400, 735, 285});
    totalBox(Text13, false);
    totalBox(Text14, false);
    for (QWidget* w : {static_cast<QWidget*>(Label35), static_cast<QWidget*>(Text13),
                       static_cast<QWidget*>(Label36), static_cast<QWidget*>(Text14)})
        w->hide();

    // Results.
    Frame2[0] = frameBox("Frame2(0)", {8040, 6360, 3495, 4095}, QStringLiteral("Results"));
    QGroupBox* results = Frame2[0];
    auto caption = [&](const char* name, int left, int top, const char* text, bool twoLines = false) {
        QLabel* l = label(name, {left, top, kResultCaptionWidthTw, twoLines ? 495 : 255}, QString::fromLatin1(text),
                          results);
        setCaptionColour(l, kRed);
        if (twoLines) l->setWordWrap(true);
        return l;
    };
    auto resultBox = [&](const char* name, int top, const char* text) {
        QLineEdit* b = box(name, {kResultBoxLeftTw, top, kResultBoxWidthTw, 285}, QString::fromLatin1(text), results);
        b->setAlignment(Qt::AlignCenter);
        return b;
    };
    auto unit = [&](const char* name, int top, const char* text) {
        return label(name, {kResultUnitLeftTw, top, 495, 255}, QString::fromLatin1(text), results);
    };
    Label1[2] = caption("Label1(2)", 120, 240, "TOTAL SUPPLY UNITS");
    Text1[2] = resultBox("Text1(2)", 240, " ");
    totalBox(Text1[2], true);
    Label3[0] = unit("Label3(0)", 240, "SFU");
    Command5 = button("Command5", {120, 480, 735, 255}, QStringLiteral("F.V."), results);
    Command6 = button("Command6", {960, 480, 615, 255}, QStringLiteral("Tank"), results);
    Label1[0] = caption("Label1(0)", 120, 840, "ESTIMATED DEMAND");
    Label10 = label("Label10", {120, 1080, kResultCaptionWidthTw, 255}, QStringLiteral("(From Hunters Curve)"), results);
    Text1[0] = resultBox("Text1(0)", 840, " 0");
    Label5 = unit("Label5", 840, "Gpm");
    Label19 = caption("Label19", 120, 1320, "HVAC DEMAND");
    Text9 = resultBox("Text9", 1320, "0");
    Label30 = unit("Label30", 1320, "Gpm");
    Label20 = caption("Label20", 0, 1680, "IRRIGATION DEMAND");
    Text10 = resultBox("Text10", 1680, "0");
    Label31 = unit("Label31", 1680, "Gpm");
    Label27 = caption("Label27", 0, 2040, "OTHER DEMANDS");
    Text11 = resultBox("Text11", 2160, "0");
    Label32 = unit("Label32", 2160, "Gpm");
    Label28 = caption("Label28", 120, 2400, "TOTAL BLDG. WATER DEMAND", true);
    Text12 = resultBox("Text12", 2520, " ");
    totalBox(Text12, false);
    Label33 = unit("Label33", 2520, "Gpm");
    Label1[1] = caption("Label1(1)", 120, 3000, "TOTAL DRAINAGE UNITS", true);
    Text1[1] = resultBox("Text1(1)", 3000, " ");
    totalBox(Text1[1], false);
    Label34 = unit("Label34", 3000, "DFU");
    Image5 = label("Image5", {2040, 3420, 555, 555}, QString(), results);
    Image5->setPixmap(dropPicture());
    Image5->setScaledContents(true);

    // Handlers.
    onClick(cmdCalculate[4], [this] { cmdCalculate_Click(); });
    onClick(cmdClear[1], [this] { cmdClear_Click(); });
    onClick(cmdOpen, [this] { cmdOpen_Click(); });
    onClick(cmdSave, [this] { cmdSave_Click(); });
    onClick(Command5, [this] { Command5_Click(); });
    onClick(Command6, [this] { Command6_Click(); });
    onClick(Command3, [this] { Command3_Click(); });
    onClick(Command4, [this] { Command4_Click(); });
    onClick(Command7, [this] { Command7_Click(); });
    onClick(Command8, [this] { Command8_Click(); });
    onSelected(Option1, [this] { Option1_Click(); });
    onSelected(Option2, [this] { Option2_Click(); });

    // Tab: date, project number, project name, then the quantity boxes.
    QWidget* previous = Text4;
    auto chain = [&](QWidget* next) {
        setTabOrder(previous, next);
        previous = next;
    };
    chain(Text6);
    chain(Text5);
    for (const auto* panel : {&water_demand::kLeftPanel, &water_demand::kRightPanel})
        for (const FixtureRow& row : *panel) chain(panelBox(row.quantityBox));
    Text4->setFocus();
}

void frmFixture::buildPanel(const std::array<FixtureRow, water_demand::kRowsPerPanel>& rows, bool right)
{
    const PanelColumns& c = right ? kRightColumns : kLeftColumns;
    const int captionWidth = c.unit1 - c.caption - 120;
    auto unitBox = [&](std::string_view name, int left, int top, std::string_view text) {
        QLineEdit*& slot = boxSlot(name);
        slot = box(qs(name).toLatin1().constData(), {left, top, kUnitBoxWidthTw, kBoxHeightTw}, qs(text), Frame1[1]);
        slot->setAlignment(Qt::AlignCenter);
    };
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const FixtureRow& row = rows[n];
        const int top = kFirstRowTopTw + kRowStepTw * static_cast<int>(n);
        unitBox(row.quantityBox, c.quantity, top, "0");
        if (row.nameBox.empty()) {
            QLabel* l = label(qs(row.captionLabel).toLatin1().constData(), {c.caption, top + 30, captionWidth,
                                                                           kCaptionHeightTw},
                              qs(row.caption), Frame1[1]);
            if (row.captionLabel == "Label9(2)") Label9[2] = l;
            if (row.captionLabel == "Label9(3)") Label9[3] = l;
            if (row.captionLabel == "Label3(1)") Label3[1] = l;
        } else {
            boxSlot(row.nameBox) = box(qs(row.nameBox).toLatin1().constData(),
                                       {c.caption, top, kNameBoxWidthTw, kBoxHeightTw}, QString(), Frame1[1]);
        }
        unitBox(row.unitBox1, c.unit1, top, row.initial.unit1);
        unitBox(row.unitBox2, c.unit2, top, row.initial.unit2);
    }
}

QLineEdit*& frmFixture::boxSlot(std::string_view name)
{
    if (name.starts_with("TEXT2(")) return TEXT2.at(static_cast<std::size_t>(arrayIndex(name, "TEXT2(")));
    if (name.starts_with("Text3(")) return Text3.at(static_cast<std::size_t>(arrayIndex(name, "Text3(")));
    static const std::pair<std::string_view, QLineEdit* frmFixture::*> kSingles[] = {
        {"Text7", &frmFixture::Text7},   {"Text8", &frmFixture::Text8},   {"Text15", &frmFixture::Text15},
        {"Text16", &frmFixture::Text16}, {"Text17", &frmFixture::Text17}, {"Text18", &frmFixture::Text18},
        {"Text19", &frmFixture::Text19}, {"Text20", &frmFixture::Text20}, {"Text21", &frmFixture::Text21},
        {"Text22", &frmFixture::Text22}, {"Text23", &frmFixture::Text23}, {"Text24", &frmFixture::Text24},
        {"Text25", &frmFixture::Text25}, {"Text26", &frmFixture::Text26}, {"Text27", &frmFixture::Text27},
        {"Text28", &frmFixture::Text28}, {"Text29", &frmFixture::Text29}, {"Text30", &frmFixture::Text30},
        {"Text31", &frmFixture::Text31}, {"Text32", &frmFixture::Text32}, {"Text33", &frmFixture::Text33},
        {"Text34", &frmFixture::Text34}, {"Text35", &frmFixture::Text35}, {"Text36", &frmFixture::Text36},
        {"Text37", &frmFixture::Text37}, {"Text38", &frmFixture::Text38}, {"Text39", &frmFixture::Text39},
        {"Text40", &frmFixture::Text40}, {"Text41", &frmFixture::Text41}, {"Text42", &frmFixture::Text42},
        {"Text43", &frmFixture::Text43}, {"Text44", &frmFixture::Text44}, {"Text45", &frmFixture::Text45},
    };
    for (const auto& [singleName, member] : kSingles)
        if (singleName == name) return this->*member;
    throw std::logic_error("no fixture panel box " + std::string(name));
}

QLineEdit* frmFixture::panelBox(std::string_view name) const
{
    return const_cast<frmFixture*>(this)->boxSlot(name);
}

// ---------------------------------------------------------------- Clear

void frmFixture::cmdClear_Click()
{
    for (const auto* panel : {&water_demand::kLeftPanel, &water_demand::kRightPanel})
        for (const FixtureRow& row : *panel) setTextOf(panelBox(row.quantityBox), QStringLiteral("0"));
    for (QLineEdit* b : {Text1[0], Text9, Text10, Text11}) setTextOf(b, QStringLiteral("0"));
    for (QLineEdit* b : {Text12, Text1[1], Text1[2], Text4, Text5, Text6, Text13, Text14})
        setTextOf(b, QStringLiteral(" "));
    setTextOf(Text44, QStringLiteral("0"));
    setTextOf(Text45, QStringLiteral("0"));
}

// ---------------------------------------------------------------- unit modes

void frmFixture::Option1_Click() { applyMode(UnitMode::SupplyDrainage); }
void frmFixture::Option2_Click() { applyMode(UnitMode::ColdHot); }

void frmFixture::applyMode(UnitMode mode)
{
    const bool supplyDrainage = mode == UnitMode::SupplyDrainage;
    Command3->setVisible(supplyDrainage);
    Command4->setVisible(supplyDrainage);
    Frame2[0]->setVisible(supplyDrainage);
    for (QWidget* w : {static_cast<QWidget*>(Text13), static_cast<QWidget*>(Text14),
                       static_cast<QWidget*>(Label35), static_cast<QWidget*>(Label36)})
        w->setVisible(!supplyDrainage);
    const QString heading1 = supplyDrainage ? QStringLiteral("SFU") : QStringLiteral("CW");
    const QString heading2 = supplyDrainage ? QStringLiteral("DFU") : QStringLiteral("HW");
    setTextOf(Label29[2], heading1);
    setTextOf(Label29[3], heading1);
    setTextOf(Label29[4], heading2);
    setTextOf(Label29[5], heading2);
    for (const auto* panel : {&water_demand::kLeftPanel, &water_demand::kRightPanel})
        for (const FixtureRow& row : *panel)
            if (const auto texts = water_demand::modeUnitTexts(row, mode)) {
                setTextOf(panelBox(row.unitBox1), qs(texts->unit1));
                setTextOf(panelBox(row.unitBox2), qs(texts->unit2));
            }
    if (supplyDrainage) {
        setTextOf(Text1[1], QString());
        setTextOf(Text1[2], QString());
    } else {
        setTextOf(Text13, QStringLiteral(" "));
        setTextOf(Text14, QStringLiteral(" "));
    }
}

void frmFixture::restoreModeOption(QRadioButton* option, bool selected)
{
    if (!selected) {
        setOption(option, false);
        return;
    }
    if (!option->isChecked()) {
        selectOption(option);   // its handler runs as the selection changes
        return;
    }
    if (option == Option1) Option1_Click();
    else Option2_Click();
}

// ---------------------------------------------------------------- Calculate

void frmFixture::cmdCalculate_Click()
{
    // Unit totals: every row's boxes read before any total is written.
    std::vector<water_demand::FixtureCount> counts;
    QString missing;
    for (const auto* panel : {&water_demand::kLeftPanel, &water_demand::kRightPanel}) {
        const bool right = panel == &water_demand::kRightPanel;
        for (std::size_t n = 0; n < panel->size() && missing.isEmpty(); ++n) {
            const FixtureRow& row = (*panel)[n];
            const auto q = valueOf(panelBox(row.quantityBox));
            const auto a = valueOf(panelBox(row.unitBox1));
            const auto b = valueOf(panelBox(row.unitBox2));
            if (q && a && b) {
                counts.push_back({*q, *a, *b});
                continue;
            }
            const QString column = !q ? textOf(Label29[right ? 1 : 0])
                                      : textOf(Label29[(!a ? 2 : 4) + (right ? 1 : 0)]);
            const QString rowName = row.nameBox.empty()
                                        ? qs(row.caption).trimmed()
                                        : QStringLiteral("%1 user row %2")
                                              .arg(right ? QStringLiteral("right") : QStringLiteral("left"))
                                              .arg(n + 1 - (right ? 18 : 19));
            missing = QStringLiteral("Please enter a number in the %1 box of %2!").arg(column, rowName);
        }
    }
    SkipMode steps;
    if (!missing.isEmpty()) {
        message(missing);
    } else {
        steps([&] {
            const auto totals = water_demand::fixtureUnitTotals(counts);
            const double u1 = finite(totals.unit1);
            const double u2 = finite(totals.unit2);
            write(Text1[1], u2);
            write(Text1[2], u1);
            write(Text13, u1);
            write(Text14, u2);
        });
    }

    // Total building water demand, in single precision.
    const std::pair<QLineEdit*, QLabel*> demands[] = {
        {Text1[0], Label1[0]}, {Text9, Label19}, {Text10, Label20}, {Text11, Label27}};
    for (const auto& [box, caption] : demands)
        if (!valueOfSingle(box)) {
            message(QStringLiteral("Please enter a number in the %1 box!").arg(textOf(caption)));
            return;
        }
    steps([&] {
        writeSingle(Text12, water_demand::totalBuildingDemandGpm(numSingle(Text1[0]), numSingle(Text9),
                                                                 numSingle(Text10), numSingle(Text11)));
    });
}

// ---------------------------------------------------------------- F.V. and Tank

void frmFixture::Command5_Click() { estimateDemand(DemandCurve::FlushValves); }
void frmFixture::Command6_Click() { estimateDemand(DemandCurve::FlushTanks); }

void frmFixture::estimateDemand(DemandCurve curve)
{
    // No total supply units, no estimate: the box is emptied rather than given
    // the demand of a zero load.
    const auto totalSfu = valueOfSingle(Text1[2]);
    if (!totalSfu) {
        setTextOf(Text1[0], QString());
        return;
    }
    const DemandEstimate estimate = water_demand::estimatedDemand(curve, *totalSfu);
    switch (estimate.kind) {
    case DemandEstimate::OverLimit:
        message(QString::fromLatin1(kLimitMessage));
        return;
    case DemandEstimate::NoDemand:
        setTextOf(Text1[0], QString());
        return;
    case DemandEstimate::Demand:
        write(Text1[0], estimate.gpm);
        return;
    }
}

// ---------------------------------------------------------------- sends

void frmFixture::Command3_Click()
{
    sendText(push<Street2>(), "Text5", Text12);
    open<Street2>();
}

void frmFixture::Command4_Click()
{
    sendText(push<frmBooster3>(), "Text4", Text12);
    open<frmBooster3>();
}

void frmFixture::Command7_Click()
{
    QWidget* heater = push<frmheater>();
    const std::pair<const char*, QLineEdit*> copies[] = {
        {"Text1", Text3[46]},     {"Text2(0)", TEXT2[18]},  {"Text3", TEXT2[17]},  {"Text4", TEXT2[58]},
        {"Text5", Text3[50]},     {"Text6", TEXT2[42]},     {"Text7", TEXT2[21]},  {"Text8", Text3[43]},
        {"Text17", TEXT2[14]},    {"Text9", TEXT2[12]},     {"Text10", TEXT2[15]}, {"Text11(0)", TEXT2[27]},
        {"Text12(0)", TEXT2[16]}, {"Text13(1)", Text7},     {"Text11(1)", TEXT2[67]}, {"Text14(1)", Text18},
        {"Text12(1)", Text15},    {"Text13(2)", Text19},    {"Text11(2)", Text16}, {"Text14(2)", Text20},
        {"Text12(2)", Text17},    {"Text22", Text4},        {"Text24", Text6},     {"Text23", Text5},
        {"Text34", Text39},
    };
    for (const auto& [target, source] : copies) sendText(heater, target, source);
    // The heater's mode follows the unit mode: instantaneous for cold and hot
    // water units, storage for supply and drainage units.
    if (Option2->isChecked())
        if (auto* o = heater->findChild<QRadioButton*>(QStringLiteral("Option2"))) selectOption(o);
    if (Option1->isChecked())
        if (auto* o = heater->findChild<QRadioButton*>(QStringLiteral("Option1"))) selectOption(o);
    open<frmheater>();
}

void frmFixture::Command8_Click()
{
    QWidget* kitchen = push<frmkitchen2>();
    const std::pair<const char*, QLineEdit*> copies[] = {
        {"Text1", TEXT2[24]},     {"Text4", Text3[39]},  {"Text5", Text3[47]},  {"Text6", TEXT2[56]},
        {"Text8", Text3[40]},     {"Text17", Text3[28]}, {"Text9", TEXT2[29]},  {"Text10", Text3[41]},
        {"Text11(0)", Text3[38]}, {"Text11(1)", TEXT2[70]}, {"Text13(1)", Text8}, {"Text12(1)", Text27},
        {"Text14(1)", Text30},    {"Text11(2)", Text28}, {"Text13(2)", Text31}, {"Text12(2)", Text29},
        {"Text14(2)", Text32},    {"Text20", Text4},     {"Text22", Text6},     {"Text21", Text5},
    };
    for (const auto& [target, source] : copies) sendText(kitchen, target, source);
    open<frmkitchen2>();
}

// ---------------------------------------------------------------- data file

FixedTextRecord frmFixture::record()
{
    // Field contents in the order of the file. The right panel's quantity
    // places 4 to 11 (fields 61 to 68) hold copies of other boxes and Glassware
    // Washer unit box 1 has no field (89 repeats Clinic Sinks unit box 2): the
    // layout of the files already written, kept as it is. Open applies the
    // file's unit mode (fields 127 and 128) first, with its captions, shown
    // states and unit values, and only then restores fields 1 to 126, so that
    // revised unit values and the totals come back as saved.
    FixedTextRecord r{
        //                                       no. offset
        textField(8, TEXT2[20]),                 //   1     0  Water Closet - Tank quantity
        textField(8, Text3[44]),                 //   2     8  Water Closet - Public FV quantity
        textField(8, TEXT2[19]),                 //   3    16  Water Closet - Private FV quantity
        textField(8, Text3[45]),                 //   4    24  Urinal quantity
        textField(8, TEXT2[18]),                 //   5    32  Lavatory - Public quantity
        textField(8, Text3[46]),                 //   6    40  Lavatory - Private quantity
        textField(8, TEXT2[17]),                 //   7    48  Single Faucet Sink quantity
        textField(8, Text3[47]),                 //   8    56  Pot/Pan Sink quantity
        textField(8, TEXT2[27]),                 //   9    64  Private Showers quantity
        textField(8, TEXT2[16]),                 //  10    72  Public Showers quantity
        textField(8, TEXT2[21]),                 //  11    80  Mop Receptor quantity
        textField(8, Text3[43]),                 //  12    88  Service Sink quantity
        textField(8, Text3[50]),                 //  13    96  Residential Washer quantity
        textField(8, TEXT2[14]),                 //  14   104  Hydrotherapy Tubs quantity
        textField(8, TEXT2[12]),                 //  15   112  Res. Dishwasher quantity
        textField(8, TEXT2[26]),                 //  16   120  Sterilizers quantity
        textField(8, TEXT2[42]),                 //  17   128  Bath Tubs quantity
        textField(8, TEXT2[46]),                 //  18   136  Clinic Sinks quantity
        textField(8, TEXT2[67]),                 //  19   144  left user row 1 quantity
        textField(8, TEXT2[36]),                 //  20   152  Water Closet - Tank unit box 1
        textField(8, Text3[58]),                 //  21   160  Water Closet - Public FV unit box 1
        textField(8, TEXT2[37]),                 //  22   168  Water Closet - Private FV unit box 1
        textField(8, Text3[59]),                 //  23   176  Urinal unit box 1
        textField(8, TEXT2[38]),                 //  24   184  Lavatory - Public unit box 1
        textField(8, Text3[60]),                 //  25   192  Lavatory - Private unit box 1
        textField(8, TEXT2[39]),                 //  26   200  Single Faucet Sink unit box 1
        textField(8, Text3[61]),                 //  27   208  Pot/Pan Sink unit box 1
        textField(8, Text3[64]),                 //  28   216  Private Showers unit box 1
        textField(8, TEXT2[40]),                 //  29   224  Public Showers unit box 1
        textField(8, TEXT2[35]),                 //  30   232  Mop Receptor unit box 1
        textField(8, Text3[57]),                 //  31   240  Service Sink unit box 1
        textField(8, Text3[68]),                 //  32   248  Residential Washer unit box 1
        textField(8, TEXT2[43]),                 //  33   256  Hydrotherapy Tubs unit box 1
        textField(8, TEXT2[47]),                 //  34   264  Res. Dishwasher unit box 1
        textField(8, TEXT2[48]),                 //  35   272  Sterilizers unit box 1
        textField(8, TEXT2[51]),                 //  36   280  Bath Tubs unit box 1
        textField(8, TEXT2[53]),                 //  37   288  Clinic Sinks unit box 1
        textField(8, TEXT2[68]),                 //  38   296  left user row 1 unit box 1
        textField(8, TEXT2[6]),                  //  39   304  Water Closet - Tank unit box 2
        textField(8, Text3[6]),                  //  40   312  Water Closet - Public FV unit box 2
        textField(8, TEXT2[5]),                  //  41   320  Water Closet - Private FV unit box 2
        textField(8, Text3[5]),                  //  42   328  Urinal unit box 2
        textField(8, TEXT2[4]),                  //  43   336  Lavatory - Public unit box 2
        textField(8, Text3[4]),                  //  44   344  Lavatory - Private unit box 2
        textField(8, TEXT2[3]),                  //  45   352  Single Faucet Sink unit box 2
        textField(8, Text3[3]),                  //  46   360  Pot/Pan Sink unit box 2
        textField(8, TEXT2[13]),                 //  47   368  Private Showers unit box 2
        textField(8, TEXT2[2]),                  //  48   376  Public Showers unit box 2
        textField(8, TEXT2[7]),                  //  49   384  Mop Receptor unit box 2
        textField(8, Text3[7]),                  //  50   392  Service Sink unit box 2
        textField(8, Text3[0]),                  //  51   400  Residential Washer unit box 2
        textField(8, TEXT2[0]),                  //  52   408  Hydrotherapy Tubs unit box 2
        textField(8, TEXT2[49]),                 //  53   416  Res. Dishwasher unit box 2
        textField(8, TEXT2[50]),                 //  54   424  Sterilizers unit box 2
        textField(8, TEXT2[52]),                 //  55   432  Bath Tubs unit box 2
        textField(8, TEXT2[54]),                 //  56   440  Clinic Sinks unit box 2
        textField(8, TEXT2[69]),                 //  57   448  left user row 1 unit box 2
        textField(8, TEXT2[28]),                 //  58   456  Wall Hydrant quantity
        textField(8, Text3[28]),                 //  59   464  Can Wash quantity
        textField(8, Text3[2]),                  //  60   472  Drinking Fountain quantity
        textField(8, TEXT2[41]),                 //  61   480  Scrub Sink (ea. Station) unit box 1, copy of field 80
        textField(8, TEXT2[67]),                 //  62   488  left user row 1 quantity, copy of field 19
        textField(8, TEXT2[30]),                 //  63   496  Silver Washer unit box 1, copy of field 82
        textField(8, TEXT2[31]),                 //  64   504  Dish Soak Sink unit box 1, copy of field 84
        textField(8, TEXT2[31]),                 //  65   512  Dish Soak Sink unit box 1, copy of field 84
        textField(8, Text3[52]),                 //  66   520  Kettle Faucet unit box 1, copy of field 85
        textField(8, TEXT2[32]),                 //  67   528  Pre-Rinse Unit unit box 1, copy of field 86
        textField(8, Text3[53]),                 //  68   536  Pot/Pan Washer unit box 1, copy of field 87
        textField(8, TEXT2[23]),                 //  69   544  Hot Food Wells quantity
        textField(8, TEXT2[29]),                 //  70   552  Glassware Washer quantity
        textField(8, Text3[25]),                 //  71   560  Coffee Urn quantity
        textField(8, TEXT2[55]),                 //  72   568  Ice Maker quantity
        textField(8, TEXT2[56]),                 //  73   576  Vegetable Sink quantity
        textField(8, TEXT2[57]),                 //  74   584  Steam Table quantity
        textField(8, TEXT2[58]),                 //  75   592  Combo Fixtures quantity
        textField(8, TEXT2[70]),                 //  76   600  right user row 1 quantity
        textField(8, TEXT2[34]),                 //  77   608  Wall Hydrant unit box 1
        textField(8, Text3[56]),                 //  78   616  Can Wash unit box 1
        textField(8, Text3[1]),                  //  79   624  Drinking Fountain unit box 1
        textField(8, TEXT2[41]),                 //  80   632  Scrub Sink (ea. Station) unit box 1
        textField(8, Text3[67]),                 //  81   640  Food WasteGrinder unit box 1
        textField(8, TEXT2[30]),                 //  82   648  Silver Washer unit box 1
        textField(8, Text3[51]),                 //  83   656  Vegetable Peeler unit box 1
        textField(8, TEXT2[31]),                 //  84   664  Dish Soak Sink unit box 1
        textField(8, Text3[52]),                 //  85   672  Kettle Faucet unit box 1
        textField(8, TEXT2[32]),                 //  86   680  Pre-Rinse Unit unit box 1
        textField(8, Text3[53]),                 //  87   688  Pot/Pan Washer unit box 1
        textField(8, TEXT2[33]),                 //  88   696  Hot Food Wells unit box 1
        textField(8, TEXT2[54]),                 //  89   704  Clinic Sinks unit box 2, copy of field 56
        textField(8, Text3[55]),                 //  90   712  Coffee Urn unit box 1
        textField(8, TEXT2[59]),                 //  91   720  Ice Maker unit box 1
        textField(8, TEXT2[60]),                 //  92   728  Vegetable Sink unit box 1
        textField(8, TEXT2[61]),                 //  93   736  Steam Table unit box 1
        textField(8, TEXT2[62]),                 //  94   744  Combo Fixtures unit box 1
        textField(8, TEXT2[71]),                 //  95   752  right user row 1 unit box 1
        textField(8, TEXT2[44]),                 //  96   760  Wall Hydrant unit box 2
        textField(8, Text3[14]),                 //  97   768  Can Wash unit box 2
        textField(8, Text3[8]),                  //  98   776  Drinking Fountain unit box 2
        textField(8, TEXT2[1]),                  //  99   784  Scrub Sink (ea. Station) unit box 2
        textField(8, TEXT2[8]),                  // 100   792  Food WasteGrinder unit box 2
        textField(8, Text3[12]),                 // 101   800  Silver Washer unit box 2
        textField(8, TEXT2[11]),                 // 102   808  Vegetable Peeler unit box 2
        textField(8, Text3[11]),                 // 103   816  Dish Soak Sink unit box 2
        textField(8, Text3[10]),                 // 104   824  Kettle Faucet unit box 2
        textField(8, TEXT2[10]),                 // 105   832  Pre-Rinse Unit unit box 2
        textField(8, Text3[9]),                  // 106   840  Pot/Pan Washer unit box 2
        textField(8, TEXT2[9]),                  // 107   848  Hot Food Wells unit box 2
        textField(8, TEXT2[45]),                 // 108   856  Glassware Washer unit box 2
        textField(8, Text3[15]),                 // 109   864  Coffee Urn unit box 2
        textField(8, TEXT2[63]),                 // 110   872  Ice Maker unit box 2
        textField(8, TEXT2[64]),                 // 111   880  Vegetable Sink unit box 2
        textField(8, TEXT2[65]),                 // 112   888  Steam Table unit box 2
        textField(8, TEXT2[66]),                 // 113   896  Combo Fixtures unit box 2
        textField(8, TEXT2[72]),                 // 114   904  right user row 1 unit box 2
        textField(20, Text4),                    // 115   912  Date (project information)
        textField(80, Text5),                    // 116   932  Project Name
        textField(20, Text6),                    // 117  1012  Project Number
        textField(8, Text1[2]),                  // 118  1032  TOTAL SUPPLY UNITS
        textField(8, Text1[0]),                  // 119  1040  ESTIMATED DEMAND (From Hunters Curve), gpm
        textField(8, Text9),                     // 120  1048  HVAC DEMAND, gpm
        textField(8, Text10),                    // 121  1056  IRRIGATION DEMAND, gpm
        textField(8, Text11),                    // 122  1064  OTHER DEMANDS, gpm
        textField(8, Text12),                    // 123  1072  TOTAL BLDG. WATER DEMAND, gpm
        textField(8, Text1[1]),                  // 124  1080  TOTAL DRAINAGE UNITS
        textField(8, Text7),                     // 125  1088  left user row 1 name
        textField(8, Text8),                     // 126  1096  right user row 1 name
        // 127  1104  SFU/DFU mode selected
        truthField(8, [this] { return Option1->isChecked(); },
                   [this](bool on) { restoreModeOption(Option1, on); }),
        // 128  1112  HW/CW mode selected
        truthField(8, [this] { return Option2->isChecked(); },
                   [this](bool on) { restoreModeOption(Option2, on); }),
        shownField(8, Frame2[0]),                // 129  1120  Results frame shown
        shownField(8, Label35),                  // 130  1128  "TOTAL CW SFU's" label shown
        shownField(8, Label36),                  // 131  1136  "TOTAL HW SFU's" label shown
        shownField(8, Text13),                   // 132  1144  TOTAL CW SFU's box shown
        shownField(8, Text14),                   // 133  1152  TOTAL HW SFU's box shown
        textField(8, Text13),                    // 134  1160  TOTAL CW SFU's value
        textField(8, Text14),                    // 135  1168  TOTAL HW SFU's value
        textField(8, Label29[2]),                // 136  1176  left panel unit box 1 heading
        textField(8, Label29[4]),                // 137  1184  left panel unit box 2 heading
        textField(8, Label29[3]),                // 138  1192  right panel unit box 1 heading
        textField(8, Label29[5]),                // 139  1200  right panel unit box 2 heading
        shownField(8, Command3),                 // 140  1208  button "Send Flow Info. to Street Pressure Analylsis Form" shown
        shownField(8, Command4),                 // 141  1216  button "Send Flow Information to Booster Pump Form" shown
        textField(8, Text15),                    // 142  1224  left user row 2 quantity
        textField(8, Text16),                    // 143  1232  left user row 3 quantity
        textField(8, Text17),                    // 144  1240  left user row 4 quantity
        textField(30, Text18),                   // 145  1248  left user row 2 name
        textField(30, Text19),                   // 146  1278  left user row 3 name
        textField(30, Text20),                   // 147  1308  left user row 4 name
        textField(8, Text21),                    // 148  1338  left user row 2 unit box 1
        textField(8, Text22),                    // 149  1346  left user row 3 unit box 1
        textField(8, Text23),                    // 150  1354  left user row 4 unit box 1
        textField(8, Text24),                    // 151  1362  left user row 2 unit box 2
        textField(8, Text25),                    // 152  1370  left user row 3 unit box 2
        textField(8, Text26),                    // 153  1378  left user row 4 unit box 2
        textField(8, Text27),                    // 154  1386  right user row 2 quantity
        textField(8, Text28),                    // 155  1394  right user row 3 quantity
        textField(8, Text29),                    // 156  1402  right user row 4 quantity
        textField(30, Text30),                   // 157  1410  right user row 2 name
        textField(30, Text31),                   // 158  1440  right user row 3 name
        textField(30, Text32),                   // 159  1470  right user row 4 name
        textField(8, Text33),                    // 160  1500  right user row 2 unit box 1
        textField(8, Text34),                    // 161  1508  right user row 3 unit box 1
        textField(8, Text35),                    // 162  1516  right user row 4 unit box 1
        textField(8, Text36),                    // 163  1524  right user row 2 unit box 2
        textField(8, Text37),                    // 164  1532  right user row 3 unit box 2
        textField(8, Text38),                    // 165  1540  right user row 4 unit box 2
        textField(8, TEXT2[15]),                 // 166  1548  Scrub Sink (ea. Station) quantity
        textField(8, TEXT2[22]),                 // 167  1556  Food WasteGrinder quantity
        textField(8, Text3[38]),                 // 168  1564  Silver Washer quantity
        textField(8, TEXT2[25]),                 // 169  1572  Vegetable Peeler quantity
        textField(8, Text3[39]),                 // 170  1580  Dish Soak Sink quantity
        textField(8, Text3[40]),                 // 171  1588  Kettle Faucet quantity
        textField(8, TEXT2[24]),                 // 172  1596  Pre-Rinse Unit quantity
        textField(8, Text3[41]),                 // 173  1604  Pot/Pan Washer quantity
        textField(8, Text39),                    // 174  1612  Bathroom Groups quantity
        textField(8, Text40),                    // 175  1620  Bathroom Groups unit box 1
        textField(8, Text41),                    // 176  1628  Bathroom Groups unit box 2
        textField(8, Text42),                    // 177  1636  right user row 5 quantity
        textField(30, Text43),                   // 178  1644  right user row 5 name
        textField(8, Text44),                    // 179  1674  right user row 5 unit box 1
        textField(8, Text45),                    // 180  1682  right user row 5 unit box 2
    };
    r.setRestoreOrder({{127, 128}, {1, 126}, {129, 180}});
    return r;
}

void frmFixture::cmdOpen_Click() { store_.open([this] { return record(); }); }

void frmFixture::cmdSave_Click() { store_.saveAs(record()); }

}  // namespace zorva
