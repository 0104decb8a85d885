/*
 * Builds the water pipe sizer window: design parameters, the fixture unit input, results, a column
 * of standard buttons, and a fixture adder panel placed past the window's right edge until "Open
 * Adder" widens the window. Calculate reads the boxes, runs water_pipe_sizer::calculate and, when
 * it does not stop, writes the section total, pipe size and percent loaded. It carries the total
 * into the hidden Text2 as the running total for the next section, empties the additional units
 * box, and appends a row to the frmWtrGrid tabulation, whose row counter lives in the hidden
 * Text3[0]. The fixture buttons add a fixture's units to Text5. Open and SaveAs go through the
 * fixed-width record built by record(), which also covers the grid window's boxes.
 */
#include "water_sizing/frmPSizer.h"

#include "common/binding.h"
#include "common/help_form.h"
#include "common/window_registry.h"
#include "water_sizing/help_texts.h"
#include "water_sizing/pictures.h"
#include "water_sizing/water_pipe_sizer.h"

namespace zorva {

using water_sizing::FixtureAdder;
using water_sizing::FlushType;

namespace {

// The help page is registered while this constant is initialised, once, without any window having
// to be built; the bool only holds the call's result.
const bool kSzrtextRegistered = registerHelpContent("Szrtext", water_sizing::szrtextContent());

// Outer widths of the window with the adder panel closed and open, and what the
// single fixed border takes of them (two edges of 30 twips): the client areas
// are 6120 (the design width, the panel at 6240 out of view) and 9740 (the
// panel's right edge at 9375 in view).
constexpr int kClosedOuterWidthTw = 6180;
// Open: 9800 - 60 = 9740 client twips, enough to show the panel up to its right edge at 9375.
constexpr int kOpenOuterWidthTw = 9800;
// The two 30-twip border edges, taken from each outer width before it is given to
// setClientSizeTwips.
constexpr int kBorderEdgesTw = 60;
// The client height stays the same whether the panel is open or closed.
constexpr int kClientHeightTw = 6645;

// The standard buttons' column.
constexpr int kButtonLeftTw = 4800;
constexpr int kButtonWidthTw = 1215;
constexpr int kButtonHeightTw = 375;
// Every standard button shares the left edge and width; standardButton(3840, 855) gives {4800,
// 3840, 1215, 855}, the taller "Show Tabulation Form".
Twips standardButton(int top, int height = kButtonHeightTw) { return {kButtonLeftTw, top, kButtonWidthTw, height}; }

// The adder panel: two columns of fixture buttons.
constexpr int kAdderLeftColumnTw = 6240;
// The right column of fixture buttons starts here; the left one starts at 6240, past the closed
// client width of 6120.
constexpr int kAdderRightColumnTw = 7920;
constexpr int kAdderFirstTopTw = 600;
// Row r of a column has its top at 600 + 480 r, so row 3 sits at 2040.
constexpr int kAdderRowStepTw = 480;
constexpr int kAdderButtonWidthTw = 1455;
// "WASHER/STER." sits a little left of its column and wider.
constexpr Twips kWasherSterilizerTw{7800, 5400, 1575, 375};

// Caption colours for the flush options and face colours for the cold and hot water options.
const QColor kRed{255, 0, 0};
const QColor kBlue{0, 0, 255};
const QColor kColdWaterFace{128, 255, 255};
const QColor kHotWaterFace{255, 128, 128};

// Column titles of the tabulation grid, handed to tabulation_.
const QStringList kGridTitles{QStringLiteral("Section"), QStringLiteral("New S.F.U."),
                              QStringLiteral("Total S.F.U"), QStringLiteral("Diameter"),
                              QStringLiteral("% Loaded")};

}  // namespace

// The grid window is reached through the lambda, so push<frmWtrGrid>() runs only when the
// tabulation asks for it.
frmPSizer::frmPSizer()
    : CalculatorWindow(kName),
      tabulation_(this, Text3[0], [] { return push<frmWtrGrid>(); }, kGridTitles)
{
    // Title strip.
    Frame4[1] = frameBox("Frame4(1)", {0, 0, 4695, 615}, QString());
    Label9[2] = titleLabel("Label9(2)", {960, 120, 3135, 375}, QStringLiteral("  Water Pipe Calculator"), Frame4[1]);

    // Design parameters.
    Frame2 = frameBox("Frame2", {0, 480, 4695, 1935}, QStringLiteral("Design Parameters"));
    Label4 = label("Label4", {360, 720, 1695, 255}, QStringLiteral("Maximum Friction Loss:"), Frame2);
    // The friction rate offered is 2 to 5 psi per 100 ft, with 4 preselected; a value the table
    // lacks stops Calculate with kFrictionMessage.
    Combo1 = combo("Combo1", {2160, 720, 975, 315},
                   {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")},
                   QStringLiteral("4"), Frame2);
    Label5 = label("Label5", {3240, 720, 1335, 255}, QStringLiteral("P.S.I. / 100 FT."), Frame2);
    // Only Option1's state is read when calculating: checked means flush valves, and anything else
    // means flush tanks or hot water.
    Option1 = option("Option1", {720, 1320, 1215, 255}, QStringLiteral("Flush Valves"), true, Frame2);
    setCaptionColour(Option1, kBlue);
    Option2 = option("Option2", {2400, 1320, 2052, 375}, QStringLiteral("Flush Tanks or Hot Water"), false, Frame2);
    setCaptionColour(Option2, kRed);

    // Fixture unit input.
    Frame4[0] = frameBox("Frame4(0)", {0, 2280, 4695, 1215}, QStringLiteral("Fixture Unit Input"));
    Label1 = label("Label1", {120, 240, 1335, 255}, QStringLiteral("Pipe Section No. :"), Frame4[0]);
    // The section number starts at 1, and Clear puts it back to 1.
    Text1 = box("Text1", {2520, 240, 495, 285}, QStringLiteral("1"), Frame4[0]);
    Label8 = label("Label8", {120, 600, 2295, 255}, QStringLiteral("Additional Supply Fixture Units :"), Frame4[0]);
    Text5 = box("Text5", {2400, 600, 855, 285}, QString(), Frame4[0]);
    Label9[0] = label("Label9(0)", {3480, 600, 495, 255}, QStringLiteral("S.F.U."), Frame4[0]);
    // The hidden running total of SFU: Calculate writes each section's total here, and the next
    // calculation reads it back.
    Text2 = hiddenBox("Text2", {4200, 240, 255, 285}, QStringLiteral("0"), Frame4[0]);
    // The hidden tabulation row counter, read before each calculation and saved in the record.
    Text3[0] = hiddenBox("Text3(0)", {4200, 600, 255, 285}, QStringLiteral("0"), Frame4[0]);

    // Results.
    Frame3 = frameBox("Frame3", {0, 3360, 4695, 3135}, QStringLiteral("Results"));
    Label10 = label("Label10", {120, 360, 2295, 255}, QStringLiteral("Total Fixture Units on Section:"), Frame3);
    // The results start as a single space; Clear empties them instead.
    Text6 = box("Text6", {2400, 360, 975, 285}, QStringLiteral(" "), Frame3);
    Label9[1] = label("Label9(1)", {3600, 360, 495, 255}, QStringLiteral("S.F.U."), Frame3);
    Label6 = label("Label6", {120, 840, 1455, 255}, QStringLiteral("Required Pipe Size:"), Frame3);
    Text4 = box("Text4", {2400, 840, 975, 285}, QStringLiteral(" "), Frame3);
    Label7 = label("Label7", {3600, 840, 495, 255}, QStringLiteral("Inch"), Frame3);
    Label11 = label("Label11", {120, 1320, 1455, 375}, QStringLiteral("Percent Loaded:"), Frame3);
    Text7 = box("Text7", {2400, 1320, 975, 285}, QString(), Frame3);
    Label12 = label("Label12", {3600, 1320, 375, 255}, QStringLiteral("%"), Frame3);
    Label2 = label("Label2", {240, 1920, 3615, 495},
                   QStringLiteral("Note: Pipe sizes based on type \"L\" copper water tube and fittings."), Frame3);
    setCaptionColour(Label2, kBlue);

    // Buttons.
    Command6 = helpButton("Command6", standardButton(120), helpPageAction("Szrtext"));
    Command2 = button("Command2", standardButton(600), QStringLiteral("Clear"));
    Command3 = printButton("Command3", standardButton(1080));
    Command4 = closeAllButton("Command4", standardButton(1560));
    Command7 = calculatorButton("Command7", standardButton(2040));
    Open = button("Open", standardButton(2760), QStringLiteral("Open"));
    SaveAs = button("SaveAs", standardButton(3240), QStringLiteral("SaveAs"));
    // The one taller standard button, 855 twips high.
    Command5 = button("Command5", standardButton(3840, 855), QStringLiteral("Show Tabulation Form"));
    Command8 = button("Command8", standardButton(4800), QStringLiteral("Open Adder"));
    // Calculate sits lowest in the button column.
    Command1 = calculateButton("Command1", standardButton(6000), QStringLiteral("Calculate"));

    Image1 = label("Image1", {5160, 5280, 540, 540}, QString());
    Image1->setPixmap(water_sizing::pipeSizerPicture());
    Image1->setScaledContents(true);
    // The same picture serves as the window's image and its icon.
    setWindowIcon(QIcon(water_sizing::pipeSizerPicture()));

    // The adder panel.
    Option4 = option("Option4", {6240, 240, 1575, 255}, QStringLiteral("COLD WATER"), true);
    // Cold water is the default; only Option3, hot water, is read, by FixtureButton_Click.
    setBoxBackground(Option4, kColdWaterFace);
    Option3 = option("Option3", {7920, 240, 1455, 255}, QStringLiteral("HOT WATER"), false);
    setBoxBackground(Option3, kHotWaterFace);

    // The fixture buttons, one per row of the fixture adder table, in its order.
    struct AdderButton {
        const char* name;
        // A pointer to the member, so the loop can store each created button in its named field.
        QPushButton* frmPSizer::*member;
    };
    // The order follows the rows of kFixtureAdders, not the button numbers; entry i gets row i's
    // caption and units.
    static constexpr AdderButton kAdderButtons[] = {
        {"Command30", &frmPSizer::Command30}, {"Command29", &frmPSizer::Command29},
        {"Command28", &frmPSizer::Command28}, {"Command27", &frmPSizer::Command27},
        {"Command26", &frmPSizer::Command26}, {"Command25", &frmPSizer::Command25},
        {"Command24", &frmPSizer::Command24}, {"Command23", &frmPSizer::Command23},
        {"Command9", &frmPSizer::Command9},   {"Command10", &frmPSizer::Command10},
        {"Command31", &frmPSizer::Command31}, {"Command12", &frmPSizer::Command12},
        {"Command13", &frmPSizer::Command13}, {"Command14", &frmPSizer::Command14},
        {"Command15", &frmPSizer::Command15}, {"Command16", &frmPSizer::Command16},
        {"Command17", &frmPSizer::Command17}, {"Command18", &frmPSizer::Command18},
        {"Command19", &frmPSizer::Command19}, {"Command20", &frmPSizer::Command20},
        {"Command21", &frmPSizer::Command21}, {"Command22", &frmPSizer::Command22}};
    // The compiler rejects a table whose length differs from the fixture table's, so no row can go
    // without a button or the reverse.
    static_assert(std::size(kAdderButtons) == water_sizing::kFixtureAdders.size());
    for (std::size_t i = 0; i < water_sizing::kFixtureAdders.size(); ++i) {
        const FixtureAdder& fixture = water_sizing::kFixtureAdders[i];
        const AdderButton& adder = kAdderButtons[i];
        // The first kFixtureAdderRowsPerColumn rows fill the left column, and the rest restart at
        // the top of the right one.
        const bool left = i < water_sizing::kFixtureAdderRowsPerColumn;
        const int row = static_cast<int>(left ? i : i - water_sizing::kFixtureAdderRowsPerColumn);
        Twips place{left ? kAdderLeftColumnTw : kAdderRightColumnTw, kAdderFirstTopTw + kAdderRowStepTw * row,
                    kAdderButtonWidthTw, kButtonHeightTw};
        // Command22's place is replaced outright by the wider one, whatever its row gives.
        if (adder.member == &frmPSizer::Command22) place = kWasherSterilizerTw;
        QPushButton* b = button(adder.name, place, QString::fromLatin1(fixture.caption.data(), fixture.caption.size()));
        this->*adder.member = b;
        // The lambda keeps a reference to the entry in kFixtureAdders, so each button adds its own
        // row's fixture.
        onClick(b, [this, &fixture] { FixtureButton_Click(fixture); });
    }

    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Command5, [this] { Command5_Click(); });
    onClick(Command8, [this] { Command8_Click(); });
    onClick(Open, [this] { Open_Click(); });
    onClick(SaveAs, [this] { SaveAs_Click(); });

    // Tab goes from the friction combo to the additional units, then Calculate,
    // Clear, Print and Close ALL; the other controls take the focus by click.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->focusPolicy() & Qt::TabFocus) w->setFocusPolicy(Qt::ClickFocus);
    // Of the controls the loop above set to click focus, these six take Tab again, in the order
    // set below.
    for (QWidget* w : {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Text5), static_cast<QWidget*>(Command1),
                       static_cast<QWidget*>(Command2), static_cast<QWidget*>(Command3),
                       static_cast<QWidget*>(Command4)})
        w->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(Combo1, Text5);
    setTabOrder(Text5, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command4);
    Combo1->setFocus();
}

// ---------------------------------------------------------------- Calculate

void frmPSizer::Command1_Click()
{
    using namespace water_pipe_sizer;
    Inputs in;
    // Text5 is read twice: once as the number of additional units, and once as the text written
    // into the tabulation row.
    const InputSources sources = readInputs(in, {{Combo1, &Inputs::frictionPsiPer100Ft},
                                                 {Text1, &Inputs::sectionNumber},
                                                 {Text5, &Inputs::additionalSfu},
                                                 {Text5, &Inputs::additionalSfuText},
                                                 {Text2, &Inputs::runningTotalSfu}});
    in.flush = Option1->isChecked() ? FlushType::FlushValves : FlushType::FlushTanksOrHotWater;
    // The counter is taken before anything is written, so the new row goes in under the count from
    // before this calculation.
    const QString counterText = textOf(Text3[0]);

    const Results r = calculate(in);
    // At any stop the boxes and the tabulation stay as they were: a friction rate missing from the
    // table shows only its message, unreadable additional units are only reported, and over the
    // limit the unreadable inputs are reported before the limit message.
    switch (r.stop) {
    case Stop::FrictionNotInTable: message(QString::fromLatin1(kFrictionMessage)); return;
    case Stop::AdditionalUnitsNotANumber: tellUnreadable(sources, r.unreadable); return;
    case Stop::OverLimit:
        tellUnreadable(sources, r.unreadable);
        message(QString::fromLatin1(kLimitMessage));
        return;
    case Stop::None: break;
    }
    tellUnreadable(sources, r.unreadable);

    // One total text goes both to the display and to the running total, so the next section's
    // total starts from this one.
    const QString total = QString::fromStdString(r.totalText);
    showResults(r, {{Text1, &Results::sectionNumber}});
    setTextOf(Text6, total);
    setTextOf(Text4, QString::fromLatin1(r.sizeWritten.data(), r.sizeWritten.size()));
    // The additional units box is emptied, ready for the next section.
    setTextOf(Text5, QString());
    setTextOf(Text2, total);
    showResults(r, {{Text7, &Results::percentLoaded}});

    // The row holds the additional units as typed, then the total, size and percent read back from
    // their boxes as now shown.
    tabulation_.append(counterText, {QString::fromStdString(in.additionalSfuText), textOf(Text6), textOf(Text4),
                                     textOf(Text7)});
}

// ---------------------------------------------------------------- adder panel

void frmPSizer::FixtureButton_Click(const FixtureAdder& fixture)
{
    // The adder works on the text now in Text5 and on whether hot water is selected.
    const water_pipe_sizer::AdderInputs in{textOf(Text5).toStdString(), Option3->isChecked()};
    InputSources sources;
    // Text5 is recorded as the source of that text, so unreadable text there is reported against
    // it.
    sources.add(in.additionalSfuText, Text5);
    const water_pipe_sizer::AdderResults r = water_pipe_sizer::addFixture(fixture, in);
    tellUnreadable(sources, r.unreadable);
    zorva::show(Text5, r.additionalSfu);
}

void frmPSizer::Command8_Click()
{
    // The button's caption is the only record of whether the panel is open; each click flips the
    // caption and the width together.
    if (textOf(Command8) == QLatin1String("Open Adder")) {
        setTextOf(Command8, QStringLiteral("Close Adder"));
        setClientSizeTwips(kOpenOuterWidthTw - kBorderEdgesTw, kClientHeightTw);
    } else {
        setTextOf(Command8, QStringLiteral("Open Adder"));
        setClientSizeTwips(kClosedOuterWidthTw - kBorderEdgesTw, kClientHeightTw);
    }
}

// ---------------------------------------------------------------- Clear

void frmPSizer::Command2_Click()
{
    // Clear empties the grid's rows to a space and resets the inputs: additional units and running
    // total to "0", the section to 1 and the row counter to 0.
    tabulation_.clearRows(QStringLiteral(" "));
    setTextOf(Text5, QStringLiteral("0"));
    setTextOf(Text6, QString());
    setTextOf(Text7, QString());
    setTextOf(Text1, QStringLiteral("1"));
    setTextOf(Text4, QString());
    setTextOf(Text2, QStringLiteral("0"));
    setTextOf(Text3[0], QStringLiteral("0"));
    // The grid's pipe run number is blanked too, creating the grid window if needed.
    setTextOf(push<frmWtrGrid>()->Text4, QStringLiteral(" "));
}

// ---------------------------------------------------------------- tabulation and data file

void frmPSizer::Command5_Click()
{
    // The grid is given the current friction rate before it is shown.
    setTextOf(push<frmWtrGrid>()->Text5, textOf(Combo1));
    open<frmWtrGrid>();
}

FixedTextRecord frmPSizer::record()
{
    auto* grid = push<frmWtrGrid>();
    FixedTextRecord r{
        //                                 no.  offset
        textField(5, Combo1),           //  1     0  maximum friction loss, psi / 100 ft
        textField(5, Text1),            //  2     5  pipe section number
        textField(8, Text5),            //  3    10  additional SFU
        textField(8, Text6),            //  4    18  total SFU on the section
        textField(8, Text4),            //  5    26  required pipe size, in
        optionField(10, Option1),       //  6    34  "Flush Valves"
        optionField(10, Option2),       //  7    44  "Flush Tanks or Hot Water"
        textField(8, Text2),            //  8    54  running total of SFU
        textField(8, Text3[0]),         //  9    62  tabulation row counter
        textField(20, grid->Text1),     // 10    70  date
        textField(60, grid->Text2),     // 11    90  project name
        textField(60, grid->Text3[0]),  // 12   150  project number
        textField(10, grid->Text4),     // 13   210  pipe run number
        textField(10, grid->Text5),     // 14   220  friction loss rate of the tabulation
    };
    // 29 rows × 5 columns = 145 fields of 10 characters: 230 + 1450 = 1680, where the percent
    // field begins.
    r.append(tabulation_.recordBlock());   // 15-159  230  grid rows 1-29, column by column
    // Percent loaded comes last, after the grid block, ending the record at 1690.
    r.append(textField(10, Text7));        // 160    1680  percent loaded
    // The sizer's own fields first, then the tabulation's project boxes and cells.
    r.setRestoreOrder({{1, 9}, {160, 160}, {10, 159}});
    return r;
}

void frmPSizer::Open_Click()
{
    // The record is built again when a file is opened, the grid titles are written before the
    // dialog, and the grid is shown after loading.
    store_.open([this] { return record(); },
                {.beforeDialog = [this] { tabulation_.writeTitles(); },
                 .afterOpening = [] { open<frmWtrGrid>(); }});
}

// Saves the record built from the boxes as they stand now.
void frmPSizer::SaveAs_Click() { store_.saveAs(record()); }

}  // namespace zorva
