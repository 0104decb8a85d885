/*
 * Builds the sanitary drain calculator window and runs its presses. Each Calculate passes the new
 * units, section number, hidden running total, code text, slope and hidden Uniform latch to
 * drain_sizer::calculate. It then shows the messages and results and blanks the new units box.
 * Finally it appends a row to the tabulation grid. The section number and running total boxes
 * carry the run from press to press. Clear resets them. Open and SaveAs move them, with the grid,
 * through one fixed text record.
 */
#include "sanitary/frmsanSizer.h"

#include "common/binding.h"
#include "common/help_form.h"
#include "common/window_registry.h"
#include "sanitary/drain_sizer.h"
#include "sanitary/frmGreasetrap.h"
#include "sanitary/help_texts.h"
#include "sanitary/pictures.h"

namespace zorva {

namespace {

// Registers the help content at static initialisation; the flag exists only so that the call runs.
const bool kSantextRegistered = registerHelpContent("Santext", sanitary::santextContent());

// The standard buttons' column.
constexpr int kButtonLeftTw = 4800;
constexpr int kButtonWidthTw = 1215;
constexpr int kButtonHeightTw = 375;
// All standard buttons share left 4800 and width 1215; only the top varies, and Show Tabulation
// Form alone is taller (975).
Twips standardButton(int top, int height = kButtonHeightTw) { return {kButtonLeftTw, top, kButtonWidthTw, height}; }

const QColor kRed{255, 0, 0};
const QColor kBlue{0, 0, 255};
const QColor kMagenta{255, 0, 255};
const QColor kGreen{0, 128, 0};

// A result box the engineer cannot type into: centred on grey.
void makeResultBox(QLineEdit* box)
{
    // Because it is read-only, the section number box changes only through Calculate, Clear or
    // Open.
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    setBoxBackground(box, kInactiveBorderGrey);
}

// Options are tested 1/16 through 1/2 and the first checked wins. None appears only when no option
// is checked, although Option2 starts checked.
DrainSlope selectedSlope(const frmsanSizer& w)
{
    if (w.Option1->isChecked()) return DrainSlope::Sixteenth;
    if (w.Option2->isChecked()) return DrainSlope::Eighth;
    if (w.Option3->isChecked()) return DrainSlope::Quarter;
    if (w.Option4->isChecked()) return DrainSlope::Half;
    return DrainSlope::None;
}

// The explicit length is needed because a string_view need not end in a null.
QString text(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

frmsanSizer::frmsanSizer() : CalculatorWindow(kName)
{
    // Title strip.
    Frame4[1] = frameBox("Frame4(1)", {0, 0, 4695, 615}, QString());
    Label9[2] = titleLabel("Label9(2)", {840, 120, 3495, 375}, QStringLiteral("  Sanitary Drain Calculator"),
                           Frame4[1]);

    // Design parameters.
    Frame2 = frameBox("Frame2", {0, 480, 4695, 2055}, QStringLiteral("Design Parameters"));
    Label4 = label("Label4", {720, 720, 1215, 255}, QStringLiteral("Plumbing Code:"), Frame2);
    // "Standard" and "BOCA" fall into the International block, since only "Uniform" and "National
    // Std." are matched.
    Combo1 = combo("Combo1", {2040, 720, 1335, 315},
                   {QStringLiteral("International"), QStringLiteral("Standard"), QStringLiteral("Uniform"),
                    QStringLiteral("BOCA"), QStringLiteral("National Std.")},
                   QStringLiteral("International"), Frame2);
    Label5 = label("Label5", {120, 1320, 615, 255}, QStringLiteral("Slope:"), Frame2);
    Option1 = option("Option1", {600, 1320, 1095, 255}, QStringLiteral("1/16\" /Ft."), false, Frame2);
    setCaptionColour(Option1, kBlue);
    Option2 = option("Option2", {1680, 1320, 975, 255}, QStringLiteral("1/8\"/Ft."), true, Frame2);
    setCaptionColour(Option2, kRed);
    Option3 = option("Option3", {2640, 1320, 1035, 255}, QStringLiteral("1/4\"/FT."), false, Frame2);
    setCaptionColour(Option3, kMagenta);
    Option4 = option("Option4", {3600, 1320, 975, 255}, QStringLiteral("1/2\"/Ft."), false, Frame2);
    setCaptionColour(Option4, kGreen);
    // The hidden Uniform 80 percent latch. It is not in the data record, so an opened file cannot
    // restore it.
    Check1 = check("Check1", {1680, 1680, 255, 255}, QStringLiteral("Check1"), Frame2);
    Check1->hide();

    // Fixture unit input.
    Frame4[0] = frameBox("Frame4(0)", {0, 2400, 4695, 1095}, QStringLiteral("Fixture Unit Input"));
    Label1 = label("Label1", {1080, 240, 1335, 255}, QStringLiteral("Pipe Section No. :"), Frame4[0]);
    // Section numbering starts at 1, and the hidden running total starts at 0.
    Text1 = box("Text1", {2520, 240, 495, 285}, QStringLiteral("1"), Frame4[0]);
    makeResultBox(Text1);
    Text2 = hiddenBox("Text2", {4200, 240, 255, 285}, QStringLiteral("0"), Frame4[0]);
    Label8 = label("Label8", {120, 600, 2295, 255}, QStringLiteral("Additional Supply Fixture Units :"), Frame4[0]);
    Text5 = box("Text5", {2400, 600, 855, 285}, QStringLiteral(" "), Frame4[0]);
    Text5->setAlignment(Qt::AlignCenter);
    Label9[0] = label("Label9(0)", {3360, 600, 495, 255}, QStringLiteral("D.F.U."), Frame4[0]);
    // The hidden tabulation row counter, starting at 0.
    Text3[0] = hiddenBox("Text3(0)", {4200, 600, 255, 285}, QStringLiteral("0"), Frame4[0]);

    // Results.
    Frame3 = frameBox("Frame3", {0, 3360, 4695, 2655}, QStringLiteral("Results"));
    Label10 = label("Label10", {240, 360, 2295, 255}, QStringLiteral("Total Fixture Units on Section:"), Frame3);
    Text6 = box("Text6", {2520, 360, 975, 285}, QStringLiteral(" "), Frame3);
    makeResultBox(Text6);
    Label9[1] = label("Label9(1)", {3600, 360, 495, 255}, QStringLiteral("D.F.U."), Frame3);
    Label6 = label("Label6", {240, 840, 1455, 255}, QStringLiteral("Required Pipe Size:"), Frame3);
    Text4 = box("Text4", {2520, 840, 975, 285}, QStringLiteral(" "), Frame3);
    makeResultBox(Text4);
    Label3 = label("Label3", {3600, 840, 615, 255}, QStringLiteral("Inch"), Frame3);
    Label7 = label("Label7", {240, 1320, 1575, 375}, QStringLiteral(" Percent Loaded:"), Frame3);
    Text7 = box("Text7", {2520, 1320, 975, 285}, QString(), Frame3);
    setBoxBackground(Text7, kInactiveBorderGrey);
    Label11 = label("Label11", {3600, 1320, 375, 255}, QStringLiteral("%"), Frame3);
    Label2 = label("Label2", {120, 2040, 3615, 615},
                   QStringLiteral("Note: Calculator to be used for building drains only.  Branch piping sizes may "
                                  "be different depending on code used."),
                   Frame3);
    setCaptionColour(Label2, kBlue);

    // Buttons.
    Command6 = helpButton("Command6", standardButton(120), helpPageAction("Santext"));
    Command2 = button("Command2", standardButton(600), QStringLiteral("Clear"));
    Command3 = printButton("Command3", standardButton(1080));
    Command4 = closeAllButton("Command4", standardButton(1560), QStringLiteral(" Close ALL"));
    Open = button("Open", standardButton(2040), QStringLiteral("Open"));
    SaveAs = button("SaveAs", standardButton(2520), QStringLiteral("SaveAs"));
    Command7 = calculatorButton("Command7", standardButton(3000));
    Command5 = button("Command5", standardButton(3480, 975), QStringLiteral("Show Tabulation Form"));
    Command8 = button("Command8", standardButton(4560), QStringLiteral("Greasetrap"));
    Command1 = calculateButton("Command1", standardButton(4920), QStringLiteral("Calculate"));

    for (QLabel* l : {Label4, Label5, Label1, Label8, Label9[0], Label10, Label9[1], Label6, Label3, Label11})
        fitOnOneLine(l);

    Image1 = label("Image1", {5160, 5400, 540, 540}, QString());
    Image1->setPixmap(sanitary::drainPicture());
    Image1->setScaledContents(true);

    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Command5, [this] { Command5_Click(); });
    onClick(Command8, [this] { Command8_Click(); });
    onClick(Open, [this] { Open_Click(); });
    onClick(SaveAs, [this] { SaveAs_Click(); });
}

// ---------------------------------------------------------------- Calculate

void frmsanSizer::Command1_Click()
{
    using namespace drain_sizer;
    Inputs in;
    // Binds four boxes to their Inputs fields and keeps the sources, so the unreadable one can be
    // named.
    const InputSources sources = readInputs(in, {{Text5, &Inputs::newDfu},
                                                 {Text1, &Inputs::sectionNumber},
                                                 {Text2, &Inputs::runningTotalDfu},
                                                 {Combo1, &Inputs::plumbingCode}});
    in.slope = selectedSlope(*this);
    in.uniformLatch = Check1->isChecked();
    const Results r = calculate(in);
    // New units that are no number: the one message, and the run stays as it was.
    if (tellUnreadable(sources, r.unreadable)) return;
    // Both texts are read before any box is rewritten, so the tabulation row gets the units as
    // typed; Text5 is blanked below.
    const QString newUnitsText = textOf(Text5);
    const QString counterText = textOf(Text3[0]);

    // Messages appear in calculate's order: the Uniform slope message, then the limit message.
    for (const std::string& m : r.messages) message(QString::fromStdString(m));
    // Calculate only ever sets the latch; only Clear and Open clear it.
    if (r.setsUniformLatch) Check1->setChecked(true);
    // Example: International code, 1/8 in/ft, running total 0 and 37 new units. Text1 goes from 1
    // to 2, Text6 shows 37 and Text4 shows 4.
    showResults(r, {{Text1, &Results::sectionNumber}, {Text6, &Results::totalDfu}, {Text4, &Results::sizeIn}});
    setTextOf(Text5, QStringLiteral(" "));
    // Continuing the example, the hidden running total becomes 37 for the next section and the
    // percent box shows 20.55.
    showResults(r, {{Text2, &Results::runningTotalDfu}, {Text7, &Results::percentLoaded}});

    // The row is keyed by the counter as read before the press. It holds the typed units, then the
    // total, slope text, size and percent as now shown.
    tabulation_.append(counterText, {newUnitsText, textOf(Text6), text(r.slopeText), textOf(Text4), textOf(Text7)});
}

// ---------------------------------------------------------------- other buttons

void frmsanSizer::Command2_Click()
{
    // Empties the grid rows, with each cleared cell set to a single blank.
    tabulation_.clearRows(QStringLiteral(" "));
    setTextOf(Text5, QStringLiteral(" "));
    setTextOf(Text6, QStringLiteral("0"));
    setTextOf(Text1, QStringLiteral("1"));
    setTextOf(Text4, QStringLiteral(" "));
    setTextOf(Text2, QStringLiteral("0"));
    setTextOf(Text7, QString());
    setTextOf(Text3[0], QStringLiteral("0"));
    // Blanks the grid window's pipe run number, field 13 of the record.
    setTextOf(push<frmSanGrid>()->Text4, QStringLiteral(" "));
    // A cleared run is a new job: the Uniform 80 percent latch starts over.
    Check1->setChecked(false);
}

void frmsanSizer::Command5_Click()
{
    // The grid's plumbing code box takes the combo's current text before the grid window opens.
    setTextOf(push<frmSanGrid>()->Text5, Combo1->currentText());
    open<frmSanGrid>();
}

void frmsanSizer::Command8_Click() { open<frmGreasetrap>(); }

// ---------------------------------------------------------------- data file

FixedTextRecord frmsanSizer::record()
{
    frmSanGrid* grid = push<frmSanGrid>();
    // Field widths add up in order, which gives the start columns in the comments. The 1/4 and 1/2
    // options come last, at 266 and 276, so the fixed part ends at 285.
    FixedTextRecord r{
        textField(25, Combo1),          //  1    1  plumbing code
        textField(5, Text1),            //  2   26  next pipe section number
        textField(8, Text5),            //  3   31  additional fixture units
        textField(8, Text6),            //  4   39  total fixture units on section
        textField(8, Text4),            //  5   47  required pipe size, in
        optionField(10, Option1),       //  6   55  1/16 in/ft
        optionField(10, Option2),       //  7   65  1/8 in/ft
        textField(8, Text2),            //  8   75  running total (hidden)
        textField(8, Text3[0]),         //  9   83  tabulation row counter (hidden)
        textField(20, grid->Text1),     // 10   91  project date
        textField(60, grid->Text2),     // 11  111  project name
        textField(60, grid->Text3[0]),  // 12  171  project number
        textField(10, grid->Text4),     // 13  231  pipe run number
        textField(25, grid->Text5),     // 14  241  plumbing code of the tabulation
        optionField(10, Option3),       // 15  266  1/4 in/ft
        optionField(10, Option4),       // 16  276  1/2 in/ft
    };
    // The grid rows follow the fixed fields, starting at column 286.
    r.append(tabulation_.recordBlock());  // 17-190  286  grid rows 1-29, column by column
    return r;
}

void frmsanSizer::SaveAs_Click() { store_.saveAs(record()); }

void frmsanSizer::Open_Click()
{
    // store_.open is given a factory for the record layout. Before the dialog it resets the grid
    // titles, and after a file opens it shows the grid window.
    const bool opened = store_.open([this] { return record(); },
                                    {.beforeDialog =
                                         [this] {
                                             // Column 3 reads "Slope" until the next Calculate.
                                             tabulation_.writeTitles(
                                                 {QStringLiteral("Section"), QStringLiteral("New D.F.U."),
                                                  QStringLiteral("Total D.F.U"), QStringLiteral("Slope"),
                                                  QStringLiteral("Diameter"), QStringLiteral("% Loaded")});
                                         },
                                     .afterOpening = [] { open<frmSanGrid>(); }});
    // An opened run is a new job: the Uniform 80 percent latch starts over.
    if (opened) Check1->setChecked(false);
}

}  // namespace zorva
