/*
 * Builds the window shared by the lift station and sump pump sizers and drives its buttons. The
 * constructor lays out the title, project, input and result frames and the button column in twips
 * from a PumpBasinLayout. The derived window then calls finishLayout to hand over its pump label,
 * its caption, the optional DFU box and the boxes Clear empties. Calculate reads the controls into
 * pump_basin::Inputs, runs calculate and writes each result back. Print Preview and Print copy
 * control text onto the page design given at construction, and Open and SaveAs go through one
 * fixed-width record of the same controls.
 */
#include "sanitary/pump_basin_window.h"

#include <tuple>

#include "common/binding.h"
#include "common/help_form.h"
#include "sanitary/pictures.h"
#include "sanitary/pump_result_pages.h"

namespace zorva {

namespace {

// Each input row sits 360 twips below the one before it, counted from the layout's peakFlowTop, so
// row 3 (pipe size) starts at peakFlowTop + 1080.
constexpr int kRowStepTw = 360;
constexpr int kBoxHeightTw = 285;
// The combo boxes are 30 twips taller than the line edits, so the three combo rows pass this
// height to inputBox instead of kBoxHeightTw.
constexpr int kComboHeightTw = 315;
constexpr int kLabelHeightTw = 255;
constexpr int kInputBoxWidthTw = 1095;
constexpr int kResultBoxWidthTw = 855;
constexpr int kRunBoxWidthTw = 615;
// Every button but Help shares this left edge and the size below; only their tops come from the
// layout's buttonTops.
constexpr int kButtonLeftTw = 6960;
constexpr int kButtonWidthTw = 1215;
constexpr int kButtonHeightTw = 375;
constexpr double kTitlePointSize = 13.5;

const QColor kRed{255, 0, 0};
const QColor kBlue{0, 0, 255};

// Value boxes start as, and are cleared to, a single space rather than empty text.
const QString kBlank = QStringLiteral(" ");

// Returns the rectangle of the input box on a given row. For example, row 2 gives top peakFlowTop
// + 720 at the layout's inputBoxLeft, 1095 wide.
Twips inputBox(const PumpBasinLayout& l, int row, int height = kBoxHeightTw)
{
    return {l.inputBoxLeft, l.peakFlowTop + row * kRowStepTw, kInputBoxWidthTw, height};
}

}  // namespace

// Setting both WindowText and Text lets one call colour a label (which paints with WindowText) and
// a line edit (which paints with Text).
void PumpBasinWindow::setTextColour(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

// Base is the field background of a line edit. The grey fill plus centring is what marks a box as
// a result, as opposed to the centred input boxes on their default background.
void PumpBasinWindow::makeResultBox(QLineEdit* box)
{
    box->setAlignment(Qt::AlignCenter);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, kInactiveBorderGrey);
    box->setPalette(p);
}

PumpBasinWindow::PumpBasinWindow(const char* name, const PumpBasinLayout& l, const char* helpPage,
                                 pump_basin::FrictionRateRule rule, const PageDesign& page)
    : CalculatorWindow(name), layout_(l), rule_(rule), page_(page)
{
    // Title strip.
    Frame4 = frameBox("Frame4", {0, 0, 6855, 615}, QString());
    // The title label is a child of the title strip; its position and text differ per window, and
    // it is kept on one line at 13.5 points in red.
    Label9[1] = label("Label9(1)", l.titleLabel, QString::fromLatin1(l.title), Frame4);
    {
        QFont f = Label9[1]->font();
        f.setPointSizeF(kTitlePointSize);
        Label9[1]->setFont(f);
        Label9[1]->setWordWrap(false);
        setTextColour(Label9[1], kRed);
    }

    // Project information.
    Frame3 = frameBox("Frame3", {0, 480, 6855, l.projectFrameHeight}, QStringLiteral("Project Information"));
    // The date box and the project number box share the layout's dateRowTop; the project name box
    // sits on its own row below.
    Label9[0] = label("Label9(0)", {240, l.dateRowTop, 495, 255}, QStringLiteral("Date:"), Frame3);
    Text6 = box("Text6", {1320, l.dateRowTop, 1215, kBoxHeightTw}, kBlank, Frame3);
    Label16 = label("Label16", l.projectNumberLabel, QStringLiteral("Project Number:"), Frame3);
    Text8 = box("Text8", {3960, l.dateRowTop, l.projectNumberWidth, kBoxHeightTw}, kBlank, Frame3);
    Label15 = label("Label15", l.projectNameLabel, QStringLiteral("Project Name:"), Frame3);
    Text7 = box("Text7", {1320, l.projectNameTop, l.projectNameWidth, kBoxHeightTw}, kBlank, Frame3);

    // Input: caption, box and unit label on rows 360 twips apart.
    Frame1[1] = frameBox("Frame1(1)", {0, l.inputFrameTop, 6855, l.inputFrameHeight}, QStringLiteral("Input"));
    QWidget* in = Frame1[1];
    // A caption's width runs from inputLabelLeft to 60 twips short of the box. With inputLabelLeft
    // 120 and inputBoxLeft 3000, that gives 2820 twips.
    const auto caption = [&](const char* n, int row, const char* text) {
        return label(n, {l.inputLabelLeft, l.peakFlowTop + row * kRowStepTw, l.inputBoxLeft - l.inputLabelLeft - 60,
                         kLabelHeightTw},
                     QString::fromLatin1(text), in);
    };
    const auto unit = [&](const char* n, int row, const char* text) {
        return label(n, {l.unitLabelLeft, l.peakFlowTop + row * kRowStepTw, 1095, kLabelHeightTw},
                     QString::fromLatin1(text), in);
    };
    // Only the row 0 caption comes from the layout, because the two windows word the peak flow
    // differently; the other captions are fixed.
    Label1[1] = caption("Label1(1)", 0, l.peakFlowCaption);
    Text1 = box("Text1", inputBox(l, 0), kBlank, in);
    Label3[0] = unit("Label3(0)", 0, "G.P.M.");
    Label2[0] = caption("Label2(0)", 1, "Minimum Pump Run Time:");
    // The run time box starts at 2.5 minutes, while the other typed inputs start blank.
    Text2 = box("Text2", inputBox(l, 1), QStringLiteral("2.5"), in);
    Label4[0] = unit("Label4(0)", 1, "Minutes");
    Label2[1] = caption("Label2(1)", 2, "Static Lift to Discharge Point:");
    Text3[0] = box("Text3(0)", inputBox(l, 2), kBlank, in);
    Label5[0] = unit("Label5(0)", 2, "Feet");
    Label2[2] = caption("Label2(2)", 3, "Size of Discharge Pipe:");
    // Pipe size defaults to 2.0 in. The chosen text is what Command1_Click reads into pipeSizeIn.
    Combo3 = combo("Combo3", inputBox(l, 3, kComboHeightTw),
                   {"1.25", "1.50", "2.0", "2.5", "3.0", "3.5", "4.0", "6.0", "8.0", "10.0", "6.0"},
                   QStringLiteral("2.0"), in);
    Label6 = unit("Label6", 3, "Inches");
    Label2[3] = caption("Label2(3)", 4, "'C' Factor of Discharge Pipe:");
    Combo1 = combo("Combo1", inputBox(l, 4, kComboHeightTw), {"100", "110", "120", "130", "140", "150"},
                   QStringLiteral("100"), in);
    Label18 = caption("Label18", 5, "Length of Discharge Pipe:");
    Text9 = box("Text9", inputBox(l, 5), kBlank, in);
    Label19 = unit("Label19", 5, "Feet");
    Label2[5] = caption("Label2(5)", 6, "Allowance for Fittings:");
    Combo2 = combo("Combo2", inputBox(l, 6, kComboHeightTw), {"20", "30", "40", "50"}, QStringLiteral("50"), in);
    Label5[1] = unit("Label5(1)", 6, "Percent");
    // Centres the four typed input boxes; the result boxes are centred by makeResultBox instead.
    for (QLineEdit* b : {Text1, Text2, Text3[0], Text9}) b->setAlignment(Qt::AlignCenter);

    // Results.
    Frame2 = frameBox("Frame2", {0, l.resultsFrameTop, 6855, 3375}, QStringLiteral("Results"));
    QWidget* out = Frame2;
    const auto resultLabel = [&](const char* n, Twips r, const char* text) {
        return label(n, r, QString::fromLatin1(text), out);
    };
    const auto resultBox = [&](const char* n, Twips r) {
        QLineEdit* b = box(n, r, kBlank, out);
        makeResultBox(b);
        return b;
    };
    // Result rows sit at fixed tops 240, 600, 960, 1320 and 1680 inside Frame2, 360 apart like the
    // input rows. Only the head label and the two velocity-column unit labels take their place
    // from the layout.
    Label7 = resultLabel("Label7", {120, 240, 2415, kLabelHeightTw}, "Sump Pump Flow:");
    Text10 = resultBox("Text10", {2640, 240, kResultBoxWidthTw, kBoxHeightTw});
    Label3[1] = resultLabel("Label3(1)", {3600, 240, 795, kLabelHeightTw}, "G.P.M. or");
    Text13 = resultBox("Text13", {4440, 240, kResultBoxWidthTw, kBoxHeightTw});
    Label3[2] = resultLabel("Label3(2)", {5400, 240, 615, kLabelHeightTw}, "C.F.S.");
    Label10[1] = resultLabel("Label10(1)", {120, 600, 2415, kLabelHeightTw}, "Minimum Basin Working Volume:");
    Text11 = resultBox("Text11", {2640, 600, kResultBoxWidthTw, kBoxHeightTw});
    Label11[0] = resultLabel("Label11(0)", {3600, 600, 840, kLabelHeightTw}, "Gallons or");
    Text14 = resultBox("Text14", {4440, 600, kResultBoxWidthTw, kBoxHeightTw});
    Label12[0] = resultLabel("Label12(0)", {5400, 600, 990, kLabelHeightTw}, "Cubic Feet");
    Label8 = resultLabel("Label8", l.totalDynamicHeadLabel, "Total Dynamic Head:");
    Text12 = resultBox("Text12", {2640, 960, kResultBoxWidthTw, kBoxHeightTw});
    Label17 = resultLabel("Label17", {3600, 960, 495, kLabelHeightTw}, "Feet");
    Label22 = resultLabel("Label22", {120, 1320, 2415, kLabelHeightTw}, "Pump Discharge Velocity:");
    Text16 = resultBox("Text16", {2640, 1320, kResultBoxWidthTw, kBoxHeightTw});
    Label23 = resultLabel("Label23", {l.velocityUnitLeft, 1320, 1335, kLabelHeightTw}, "Feet per Second");
    Label24 = resultLabel("Label24", {120, 1680, 2415, kLabelHeightTw}, "Friction Loss Rate:");
    Text17 = resultBox("Text17", {2640, 1680, kResultBoxWidthTw, kBoxHeightTw});
    Label25 = resultLabel("Label25", {l.velocityUnitLeft, 1680, 2295, kLabelHeightTw}, "Feet of Head per 100 Ft.");

    // The three blue rows: "caption [box] unit", the caption set against its box.
    const auto runRow = [&](int row, const char* captionName, const char* captionText, const char* boxName,
                            const char* unitName, const char* unitText) {
        // The three blue rows start at the layout's runRowsTop and step by the same 360 twips.
        const int top = l.runRowsTop + row * kRowStepTw;
        // The caption ends 180 twips before the box and is right-aligned, so its text lands just
        // left of the box whatever the caption's length.
        QLabel* c = resultLabel(captionName, {120, top, l.runBoxLeft - 180, kLabelHeightTw}, captionText);
        c->setAlignment(Qt::AlignRight | Qt::AlignTop);
        QLineEdit* b = resultBox(boxName, {l.runBoxLeft, top, kRunBoxWidthTw, kBoxHeightTw});
        // The unit label starts 60 twips past the run box's right edge.
        QLabel* u = resultLabel(unitName, {l.runBoxLeft + kRunBoxWidthTw + 60, top, 3600, kLabelHeightTw}, unitText);
        for (QWidget* w : {static_cast<QWidget*>(c), static_cast<QWidget*>(b), static_cast<QWidget*>(u)})
            setTextColour(w, kBlue);
        // Returning the three widgets as a tuple lets each std::tie below assign the caption, box
        // and unit members in one statement.
        return std::tuple{c, b, u};
    };
    std::tie(Label13[0], Text4, Label14[0]) =
        runRow(0, "Label13(0)", "Pump will run ", "Text4", "Label14(0)", "minutes at maximum flow to sump");
    std::tie(Label13[1], Text5, Label14[1]) =
        runRow(1, "Label13(1)", "Pump will run ", "Text5", "Label14(1)", "minutes at minumum flow to sump");
    std::tie(Label20, Text15, Label21) =
        runRow(2, "Label20", l.cyclesCaption, "Text15", "Label21", l.cyclesUnitCaption);

    // The title label, the run-row captions, Label6, Label8, Label17 and Label19 are not passed to
    // fitOnOneLine.
    for (QLabel* lb : {Label16, Label15, Label1[1], Label2[0], Label2[1], Label2[2], Label2[3], Label18, Label2[5],
                       Label7, Label10[1], Label22, Label24, Label3[1], Label11[0], Label12[0], Label23, Label25,
                       Label14[0], Label14[1], Label21})
        fitOnOneLine(lb);

    // Buttons.
    const auto at = [&](int i) { return Twips{kButtonLeftTw, l.buttonTops[i], kButtonWidthTw, kButtonHeightTw}; };
    // Help alone takes its rectangle from the layout. The other nine buttons take buttonTops[0] to
    // [8] in the column order given in PumpBasinLayout.
    Command2 = helpButton("Command2", l.helpButton, helpPageAction(helpPage));
    Command5 = calculatorButton("Command5", at(0));
    cmdClear[1] = button("cmdClear(1)", at(1), QStringLiteral("Clear"));
    cmdPrint[2] = printButton("cmdPrint(2)", at(2), QStringLiteral("Print Form"));
    cmdClose[3] = closeAllButton("cmdClose(3)", at(3));
    Command3 = button("Command3", at(4), QStringLiteral("Print Preview"));
    Command4 = button("Command4", at(5), QStringLiteral("Print"));
    Open = button("Open", at(6), QStringLiteral("Open"));
    SaveAs = button("SaveAs", at(7), QStringLiteral("SaveAs"));
    Command1 = calculateButton("Command1", at(8), QStringLiteral("Calculate"));

    // The pump picture fills a 540-twip square, scaled to fit, at a top that differs per window.
    Image1 = label("Image1", {7320, l.imageTop, 540, 540}, QString());
    Image1->setPixmap(sanitary::pumpPicture());
    Image1->setScaledContents(true);

    // Only these six buttons are connected here; Help, Calculator, Print Form and Close ALL get no
    // handler in this constructor.
    onClick(Command1, [this] { Command1_Click(); });
    onClick(cmdClear[1], [this] { cmdClear_Click(); });
    onClick(Command3, [this] { Command3_Click(); });
    onClick(Command4, [this] { Command4_Click(); });
    onClick(Open, [this] { Open_Click(); });
    onClick(SaveAs, [this] { SaveAs_Click(); });
}

// The derived window must call this before any button runs: fillPage and record read pumpLabel_
// and pumpLabelCaption_, and Clear uses clearedBoxes_. dfu is null on the sump pump.
void PumpBasinWindow::finishLayout(QLabel* pumpLabelCaption, QLineEdit* pumpLabel, QLineEdit* dfu,
                                   std::vector<QLineEdit*> clearedBoxes)
{
    pumpLabelCaption_ = pumpLabelCaption;
    pumpLabel_ = pumpLabel;
    dfu_ = dfu;
    clearedBoxes_ = std::move(clearedBoxes);

    // Tab order: the project boxes, then the inputs from top to bottom.
    std::vector<QWidget*> order{Text6, Text8, Text7, pumpLabel};
    // The DFU box exists only on the lift station and tabs between the pump label and the peak
    // inflow.
    if (dfu) order.push_back(dfu);
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, Text3[0], Combo3, Combo1, Text9, Combo2})
        order.push_back(w);
    // Chains each widget to the next, so the tab order follows the vector from the date box to the
    // fittings combo.
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// ---------------------------------------------------------------- Calculate

void PumpBasinWindow::Command1_Click()
{
    using namespace pump_basin;
    Inputs in;
    in.rule = rule_;
    // The lift station first turns its drainage fixture units into a peak
    // inflow; without a DFU the engineer's peak inflow stands.
    InputSources sources;
    // The DFU is read first, so its entry leads the sources ahead of the peak inflow, matching the
    // order in which the sizing reports the first unreadable input.
    if (dfu_) sources = readInputs(in, {{dfu_, &Inputs::dfu}});
    // Text2 is read twice: once as the number t, and once as its raw text, which comes back
    // unchanged as the run time at minimum inflow.
    sources.append(readInputs(in, {{Text1, &Inputs::peakInflowGpm},
                                   {Text2, &Inputs::runTimeMin},
                                   {Text2, &Inputs::runTimeText},
                                   {Text3[0], &Inputs::staticLiftFt},
                                   {Combo3, &Inputs::pipeSizeIn},
                                   {Combo1, &Inputs::hazenWilliamsC},
                                   {Text9, &Inputs::pipeLengthFt},
                                   {Combo2, &Inputs::fittingsPercent}}));
    const Results r = calculate(in);

    // A box with no number is named; the press still writes every result,
    // empty where it has no value.
    tellUnreadable(sources, r.unreadable);
    // Text1 is written back with the peak inflow. When the DFU produced a value the box now shows
    // it; otherwise the engineer's entry is kept.
    showResults(r, {{Text1, &Results::peakInflowGpm},
                    {Text10, &Results::pumpFlowGpm},
                    {Text11, &Results::basinGallons},
                    {Text12, &Results::totalDynamicHeadFt},
                    {Text13, &Results::pumpFlowCfs},
                    {Text14, &Results::basinCubicFeet},
                    {Text4, &Results::runTimeAtMaxInflowMin}});
    // Text5 gets text rather than a number, so it is set directly and splits the result list into
    // two showResults calls.
    setTextOf(Text5, QString::fromStdString(r.runTimeAtMinInflow));
    showResults(r, {{Text15, &Results::cyclesPerHour},
                    {Text16, &Results::velocityFps},
                    {Text17, &Results::frictionRate}});
}

// ---------------------------------------------------------------- Clear

void PumpBasinWindow::cmdClear_Click()
{
    // Only the boxes passed to finishLayout are reset to a space. The combos keep their choice,
    // and any box left out of that list keeps its text.
    for (QLineEdit* b : clearedBoxes_) setTextOf(b, kBlank);
}

// ---------------------------------------------------------------- print-preview page

// The page's copy map: each page box takes the text of one control, in this
// order, on a page in its design state.
PrintPreviewForm* PumpBasinWindow::fillPage()
{
    // Each call starts a page from the design passed at construction, so a refill does not carry
    // over text from an earlier preview.
    PrintPreviewForm* page = startFill(page_);
    const std::pair<const char*, const QWidget*> copies[] = {
        {"Text6", Text6},        // date
        {"Text8", Text8},        // project number
        {"Text7", Text7},        // project name
        {"Text1", Text1},        // peak inflow, gpm
        {"Text2", Text2},        // minimum pump run time
        {"Text3(0)", Text3[0]},  // static lift
        {"Text4", Combo3},       // discharge pipe size
        {"Text5", Combo1},       // 'C' factor
        {"Text9", Text9},        // discharge pipe length
        {"Text10", Combo2},      // fittings allowance
        {"Text21", Text10},      // pump flow, gpm
        {"Text20", Text11},      // basin volume, gallons
        {"Text19", Text12},      // total dynamic head
        {"Text16", Text16},      // discharge velocity
        {"Text17", Text17},      // friction loss rate
        {"Text13", Text13},      // pump flow, cfs
        {"Text14", Text14},      // basin volume, cubic feet
        {"Text12", Text4},       // run time at maximum inflow
        {"Text11", Text5},       // run time at minimum inflow
        {"Text15", Text15},      // maximum cycles per hour
        {"Text18", pumpLabel_},  // pump label
    };
    // Page box names often differ from control names. For example, page box Text4 takes the pipe
    // size combo (Combo3), and page Text12 takes the run time box Text4.
    for (const auto& [pageBox, control] : copies) page->setText(pageBox, textOf(control));
    return page;
}

// Both Print Preview and Print refill the page from the current controls before showing or
// printing it.
void PumpBasinWindow::Command3_Click() { fillPage()->showPage(); }

void PumpBasinWindow::Command4_Click() { fillPage()->printPage(); }

// ---------------------------------------------------------------- data file

FixedTextRecord PumpBasinWindow::record()
{
    // Widths are in characters of the fixed-width record: project number and date 20, name 60,
    // each value 8, and each pump label field 20.
    constexpr int kProjectWidth = 20, kNameWidth = 60, kValueWidth = 8, kPumpLabelWidth = 20;
    FixedTextRecord r{textField(kProjectWidth, Text6), textField(kProjectWidth, Text8),
                      textField(kNameWidth, Text7)};
    // The DFU field exists only on the lift station, so its record has 23 fields against the sump
    // pump's 22 (3 project fields, 17 values, 2 pump label fields).
    if (dfu_) r.append(textField(kValueWidth, dfu_));
    // Inputs, then the results in the file's own order.
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, Text3[0], Combo3, Combo1, Text9, Combo2, Text10,
                                                      Text11, Text12, Text16, Text17, Text13, Text14, Text4, Text5,
                                                      Text15})
        r.append(textField(kValueWidth, w));
    // The pump label caption and the pump label close the record.
    r.append(textField(kPumpLabelWidth, pumpLabelCaption_));
    r.append(textField(kPumpLabelWidth, pumpLabel_));
    return r;
}

// open is handed a callable that builds the record rather than a built record; saveAs below takes
// the record made at the moment of the press.
void PumpBasinWindow::Open_Click() { store_.open([this] { return record(); }); }

void PumpBasinWindow::SaveAs_Click() { store_.saveAs(record()); }

}  // namespace zorva
