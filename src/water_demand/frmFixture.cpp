/*
 * Builds the fixture count window and runs its calculations. The constructor makes the two panels
 * from the row tables in water_demand, storing each box through boxSlot, which finds the TEXT2 or
 * Text3 array slot or the single member field a control name stands for; panelBox looks boxes up
 * the same way afterwards, so tab order, Clear, Calculate and mode changes all go through the
 * names in the control tables. Calculate reads every panel box and the four demand boxes into
 * fixture_counts::Inputs and writes both pairs of unit totals and the total demand; F.V. and Tank
 * estimate demand from the total supply units box.
 */
#include "water_demand/frmFixture.h"

#include <stdexcept>
#include <utility>

#include "common/binding.h"
#include "common/help_form.h"
#include "water_demand/fixture_counts.h"
#include "water_demand/help_texts.h"
#include "water_demand/pictures.h"

namespace zorva {

using water_demand::DemandCurve;
using water_demand::FixtureRow;
using water_demand::FixtureRowControls;
using water_demand::UnitMode;

namespace {

// Registered at static initialisation under "Fixtext", the key the Help button opens.
const bool kFixtextRegistered = registerHelpContent(QStringLiteral("Fixtext"), water_demand::fixtextContent());

// Colour of the result captions, set by the caption lambda.
const QColor kRed{255, 0, 0};

// The panels: row n (from 0) stands at kFirstRowTopTw + kRowStepTw n in Frame1(1).
constexpr int kFirstRowTopTw = 600;
// Row n sits 600 + 360 n from the top of Frame1(1): row 0 at 600, row 3 at 1680. Boxes are 285
// high, leaving 75 between rows.
constexpr int kRowStepTw = 360;
constexpr int kUnitBoxWidthTw = 495;
constexpr int kBoxHeightTw = 285;
constexpr int kNameBoxWidthTw = 1575;
constexpr int kCaptionHeightTw = 255;
// Left edges of a panel's four columns: quantity, caption or name box, and the two unit boxes.
struct PanelColumns {
    int quantity, caption, unit1, unit2;
};
constexpr PanelColumns kLeftColumns{120, 720, 2640, 3360};
// The right panel's quantity and caption columns sit 4200 right of the left panel's but its unit
// columns only 4080, so its captions are narrower: 6720 − 4920 − 120 = 1680 against 2640 − 720 −
// 120 = 1800.
constexpr PanelColumns kRightColumns{4320, 4920, 6720, 7440};

// The standard buttons' column and the send column.
constexpr int kButtonLeftTw = 8160;
constexpr int kButtonWidthTw = 1215;
constexpr int kButtonHeightTw = 375;
// Standard buttons share one column and size; only the top varies.
Twips standardButton(int top) { return {kButtonLeftTw, top, kButtonWidthTw, kButtonHeightTw}; }
constexpr int kSendLeftTw = 9720;
// Send buttons stand in a second column, 855 high against 375 for the standard buttons.
Twips sendButton(int top) { return {kSendLeftTw, top, 1575, 855}; }

// The Results frame: captions at the left, boxes at 1920, units at 2880.
constexpr int kResultBoxLeftTw = 1920;
constexpr int kResultBoxWidthTw = 855;
constexpr int kResultUnitLeftTw = 2880;
constexpr int kResultCaptionWidthTw = 1785;

// Converts with the view's explicit length, so the text need not end in a null.
QString qs(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

// Reads the decimal digits after the prefix up to the closing parenthesis: for "TEXT2(20)" with
// prefix "TEXT2(" it reads '2' giving 2, then '0' giving 20, then stops.
int arrayIndex(std::string_view name, std::string_view prefix)
{
    // "TEXT2(20)" -> 20
    int n = 0;
    for (std::size_t i = prefix.size(); i < name.size() && name[i] != ')'; ++i) n = n * 10 + (name[i] - '0');
    return n;
}

// Totals are centred and grey; typed decides whether the user may also type in them, which only
// the total supply units box allows, as F.V. and Tank read it.
void totalBox(QLineEdit* b, bool typed)
{
    b->setAlignment(Qt::AlignCenter);
    b->setReadOnly(!typed);
    setBoxBackground(b, kInactiveBorderGrey);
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
    // Label29 keeps the left panel's headings at even indices and the right's at odd: 0/1 Qty.,
    // 2/3 the first unit, 4/5 the second. They must exist before buildPanel, which hands them to
    // captionBy.
    Label29[0] = label("Label29(0)", {240, 360, 495, 255}, QStringLiteral("Qty."), Frame1[1]);
    Label29[2] = label("Label29(2)", {2805, 405, 495, 255}, QStringLiteral("SFU"), Frame1[1]);
    Label29[4] = label("Label29(4)", {3465, 405, 495, 255}, QStringLiteral("DFU"), Frame1[1]);
    Label29[1] = label("Label29(1)", {4560, 405, 495, 255}, QStringLiteral("Qty."), Frame1[1]);
    Label29[3] = label("Label29(3)", {6840, 360, 495, 255}, QStringLiteral("SFU"), Frame1[1]);
    Label29[5] = label("Label29(5)", {7440, 360, 495, 255}, QStringLiteral("DFU"), Frame1[1]);
    // The panels must be built before the tab chain below, which looks the quantity boxes up by
    // name through panelBox.
    buildPanel(water_demand::kLeftPanel, water_demand::kLeftPanelControls, fixture_counts::Panel::Left);
    buildPanel(water_demand::kRightPanel, water_demand::kRightPanelControls, fixture_counts::Panel::Right);

    // Standard buttons.
    Command1 = helpButton("Command1", standardButton(480), helpPageAction("Fixtext"));
    cmdClear[1] = button("cmdClear(1)", standardButton(1440), QStringLiteral("Clear"));
    cmdPrint[2] = printButton("cmdPrint(2)", standardButton(1920));
    cmdClose[3] = closeAllButton("cmdClose(3)", standardButton(2400));
    Command2 = calculatorButton("Command2", standardButton(2880));
    cmdOpen = button("cmdOpen", standardButton(3360), QStringLiteral("Open"));
    cmdSave = button("cmdSave", standardButton(3840), QStringLiteral("SaveAs"));
    // Calculate is 435 high against 375 for the other standard buttons.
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
    // twoLines gives a 495 high, word-wrapped caption for the longer texts.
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
    // The total supply units box alone is typable, so a total can be entered for F.V. and Tank
    // without counting fixtures.
    totalBox(Text1[2], true);
    Label3[0] = unit("Label3(0)", 240, "SFU");
    // F.V. and Tank sit just under the supply units total they read.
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
    Image5->setPixmap(water_demand::dropPicture());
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
    // These handlers run when an option becomes selected, which restoreModeOption relies on.
    onSelected(Option1, [this] { Option1_Click(); });
    onSelected(Option2, [this] { Option2_Click(); });

    // Tab: date, project number, project name, then the quantity boxes.
    QWidget* previous = Text4;
    // previous is captured by reference, so each call links the last widget to the next and moves
    // on; name and unit boxes are left out of the chain.
    auto chain = [&](QWidget* next) {
        setTabOrder(previous, next);
        previous = next;
    };
    chain(Text6);
    chain(Text5);
    for (const auto* panel : {&water_demand::kLeftPanelControls, &water_demand::kRightPanelControls})
        for (const FixtureRowControls& row : *panel) chain(panelBox(row.quantityBox));
    Text4->setFocus();
}

// Lays out one panel row by row from the paired fixture and control tables, which share index n.
// Each row gets a quantity box starting at 0, a caption label or, for a user row, a name box, and
// two unit boxes starting at the fixture's initial texts; its three boxes are then captioned by
// column heading and row.
void frmFixture::buildPanel(const std::array<FixtureRow, water_demand::kRowsPerPanel>& fixtures,
                            const std::array<FixtureRowControls, water_demand::kRowsPerPanel>& rows,
                            fixture_counts::Panel panel)
{
    const bool right = panel == fixture_counts::Panel::Right;
    const PanelColumns& c = right ? kRightColumns : kLeftColumns;
    const int captionWidth = c.unit1 - c.caption - 120;
    auto unitBox = [&](std::string_view name, int left, int top, std::string_view text) {
        // boxSlot gives the member slot itself, so the new box is stored in the array element or
        // field its control name stands for; an unknown name throws while the window is built.
        QLineEdit*& slot = boxSlot(name);
        // The Latin-1 byte array is a temporary, so its pointer lasts only for this call.
        slot = box(qs(name).toLatin1().constData(), {left, top, kUnitBoxWidthTw, kBoxHeightTw}, qs(text), Frame1[1]);
        slot->setAlignment(Qt::AlignCenter);
    };
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const FixtureRow& fixture = fixtures[n];
        const FixtureRowControls& row = rows[n];
        const int top = kFirstRowTopTw + kRowStepTw * static_cast<int>(n);
        unitBox(row.quantityBox, c.quantity, top, "0");
        const QLabel* rowCaption = nullptr;
        // A user row has a name box where a named row has its caption: it is
        // named by the name typed there, else by its place among the user rows.
        const QString place = qs(fixture_counts::rowName(panel, n));
        if (!fixture.isUserRow()) {
            QLabel* l = label(qs(row.captionLabel).toLatin1().constData(), {c.caption, top + 30, captionWidth,
                                                                           kCaptionHeightTw},
                              qs(fixture.caption), Frame1[1]);
            // Three of the caption labels are also kept in members, chosen by their control names.
            if (row.captionLabel == "Label9(2)") Label9[2] = l;
            if (row.captionLabel == "Label9(3)") Label9[3] = l;
            if (row.captionLabel == "Label3(1)") Label3[1] = l;
            rowCaption = l;
        } else {
            boxSlot(row.nameBox) = box(qs(row.nameBox).toLatin1().constData(),
                                       {c.caption, top, kNameBoxWidthTw, kBoxHeightTw}, QString(), Frame1[1]);
        }
        unitBox(row.unitBox1, c.unit1, top, fixture.initial.unit1);
        unitBox(row.unitBox2, c.unit2, top, fixture.initial.unit2);
        // A box is named by its column's heading, as the unit mode (or a data
        // file) shows it, and by its row.
        const std::size_t side = right ? 1 : 0;
        for (const auto& [name, heading] : {std::pair{row.quantityBox, Label29[0 + side]},
                                            std::pair{row.unitBox1, Label29[2 + side]},
                                            std::pair{row.unitBox2, Label29[4 + side]}}) {
            // A named row passes its caption label; a user row passes a callable that reads the
            // name box when the caption is asked for. The callable copies the box pointer and
            // place rather than referring to the loop's locals.
            if (rowCaption)
                captionBy(panelBox(name), heading, rowCaption);
            else
                captionBy(panelBox(name), heading,
                          [nameBox = panelBox(row.nameBox), place] { return userRowName(nameBox, place); });
        }
    }
}

// Resolves a control name to its slot: "TEXT2(" and "Text3(" names index those arrays, where at
// throws std::out_of_range past 73 or 69 entries; other names are searched linearly in kSingles,
// and a name in neither throws std::logic_error.
QLineEdit*& frmFixture::boxSlot(std::string_view name)
{
    if (name.starts_with("TEXT2(")) return TEXT2.at(static_cast<std::size_t>(arrayIndex(name, "TEXT2(")));
    if (name.starts_with("Text3(")) return Text3.at(static_cast<std::size_t>(arrayIndex(name, "Text3(")));
    // Built once on first call; each entry pairs a name with a pointer to the member it stands
    // for.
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

// Const lookup for callers that only read; it returns the pointer by value, so the slot cannot be
// reseated through it.
QLineEdit* frmFixture::panelBox(std::string_view name) const
{
    return const_cast<frmFixture*>(this)->boxSlot(name);
}

// ---------------------------------------------------------------- Clear

void frmFixture::cmdClear_Click()
{
    // Clear puts 0 in every quantity box and the four demand inputs and blanks the totals and
    // project information; other panel boxes keep their texts, except Text44 and Text45, which are
    // set to 0.
    for (const auto* panel : {&water_demand::kLeftPanelControls, &water_demand::kRightPanelControls})
        for (const FixtureRowControls& row : *panel) setTextOf(panelBox(row.quantityBox), QStringLiteral("0"));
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
    // Supply and drainage mode shows the street pressure and booster pump sends and the Results
    // frame and hides the cold and hot totals; the other mode does the reverse. The water heater
    // sends are left as they are.
    const bool supplyDrainage = mode == UnitMode::SupplyDrainage;
    Command3->setVisible(supplyDrainage);
    Command4->setVisible(supplyDrainage);
    Frame2[0]->setVisible(supplyDrainage);
    for (QWidget* w : {static_cast<QWidget*>(Text13), static_cast<QWidget*>(Text14),
                       static_cast<QWidget*>(Label35), static_cast<QWidget*>(Label36)})
        w->setVisible(!supplyDrainage);
    // Both panels' unit headings take the mode's texts.
    const auto headings = water_demand::modeHeadings(mode);
    for (QLabel* heading : {Label29[2], Label29[3]}) setTextOf(heading, qs(headings.unit1));
    for (QLabel* heading : {Label29[4], Label29[5]}) setTextOf(heading, qs(headings.unit2));
    for (const auto& [fixtures, rows] : {std::pair{&water_demand::kLeftPanel, &water_demand::kLeftPanelControls},
                                         std::pair{&water_demand::kRightPanel, &water_demand::kRightPanelControls}})
        for (std::size_t n = 0; n < rows->size(); ++n)
            if (const auto texts = water_demand::modeUnitTexts((*fixtures)[n], mode)) {
                setTextOf(panelBox((*rows)[n].unitBox1), qs(texts->unit1));
                setTextOf(panelBox((*rows)[n].unitBox2), qs(texts->unit2));
            }
    // The totals of the mode now shown are emptied, since Calculate fills both pairs and the shown
    // ones may come from unit values of the other mode.
    if (supplyDrainage) {
        setTextOf(Text1[1], QString());
        setTextOf(Text1[2], QString());
    } else {
        setTextOf(Text13, QStringLiteral(" "));
        setTextOf(Text14, QStringLiteral(" "));
    }
}

// Three cases: an option to clear is just unset; an unchecked option is selected and its handler
// applies the mode; an already checked option has its handler called here, as only this branch
// calls it directly.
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
    using namespace fixture_counts;
    Inputs in;
    InputSources sources;
    // sources collects each box as it is read, the left panel, the right, then the four demand
    // boxes, and goes with r.unreadable to tellUnreadable.
    readPanel(water_demand::kLeftPanelControls, in.left, sources);
    readPanel(water_demand::kRightPanelControls, in.right, sources);
    sources.append(readInputs(in, {{Text1[0], &Inputs::estimatedGpm},
                                   {Text9, &Inputs::hvacGpm},
                                   {Text10, &Inputs::irrigationGpm},
                                   {Text11, &Inputs::otherGpm}}));
    const Results r = calculate(in);

    tellUnreadable(sources, r.unreadable);
    // Both pairs of totals are written whatever the mode: the second unit total to drainage units
    // and TOTAL HW, the first to supply units and TOTAL CW. This overwrites any supply total typed
    // into Text1[2].
    showResults(r, {{Text1[1], &Results::unit2Total},
                    {Text1[2], &Results::unit1Total},
                    {Text13, &Results::unit1Total},
                    {Text14, &Results::unit2Total},
                    {Text12, &Results::totalDemandGpm}});
}

// Reads each row's quantity and two unit boxes into its RowEntries fields, adding every box to
// sources.
void frmFixture::readPanel(const std::array<FixtureRowControls, water_demand::kRowsPerPanel>& rows,
                           std::array<fixture_counts::RowEntries, water_demand::kRowsPerPanel>& entries,
                           InputSources& sources) const
{
    for (std::size_t n = 0; n < rows.size(); ++n) {
        readInput(entries[n].quantity, panelBox(rows[n].quantityBox), sources);
        readInput(entries[n].unit1, panelBox(rows[n].unitBox1), sources);
        readInput(entries[n].unit2, panelBox(rows[n].unitBox2), sources);
    }
}

// ---------------------------------------------------------------- F.V. and Tank

void frmFixture::Command5_Click() { estimateDemand(DemandCurve::FlushValves); }
void frmFixture::Command6_Click() { estimateDemand(DemandCurve::FlushTanks); }

// Reads Text1[2], whether typed or written by Calculate, and estimates demand on the chosen curve.
// Over the limit it shows kLimitMessage and leaves the estimated demand box as it was.
void frmFixture::estimateDemand(DemandCurve curve)
{
    SingleEntry totalSfu;
    InputSources sources;
    readInput(totalSfu, Text1[2], sources);
    const fixture_counts::EstimateResults r = fixture_counts::estimate(curve, totalSfu);
    tellUnreadable(sources, r.unreadable);
    if (r.overLimit) {
        message(QString::fromLatin1(kLimitMessage));
        return;
    }
    // Qualified because inside the class the name show finds the member QWidget::show first, which
    // would hide the namespace function.
    zorva::show(Text1[0], r.estimatedGpm);
}

}  // namespace zorva
