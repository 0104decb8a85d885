#include "storm/frmStorm2.h"

#include <cmath>

#include "common/help_form.h"
#include "common/numbers.h"
#include "common/window_registry.h"
#include "storm/FrmScupper.h"
#include "storm/storm_pipe_sizing.h"
#include "storm/storm_window_support.h"

namespace zorva {

using storm::doubleText;
using storm::singleText;

namespace {

const bool kRooftextRegistered = registerHelpContent(
    QStringLiteral("Rooftext"),
    {{
        helpParagraph(QString::fromUtf8(
            "The function of the \u201cRainwater Conductor Pipe Sizer\u201d form is to determine building storm drain "
            "sizes. Calculations are based on the Manning Formula with full flow assumed. This form has a tabulation "
            "form that automatically records and displays inputs and totals for each section. The tabulation form "
            "can be viewed by pushing the \u201cShow Tabulation Form\u201d command bar. DO NOT CLOSE THIS FORM, ONCE "
            "VIEWED, UNTIL FINISHED. Otherwise, results will be lost. Minimize and maximize form instead.")),
        helpHeading(QStringLiteral("Design Parameter:")),
        helpBullet(QStringLiteral("Rainfall Intensity:"),
                   QStringLiteral("Enter the design rainfall intensity as determined by applicable codes.")),
        helpBullet(QStringLiteral("Slope:"), QStringLiteral("Enter the slope of the pipe section being sized in percent.")),
        helpBullet(QStringLiteral("Roughness Coefficient:"),
                   QString::fromUtf8("Enter roughness coefficient (\u2018n\u2019 factor) of piping. The default value "
                                     "of 0.0145 is generally acceptable for all storm water piping.")),
        helpHeading(QStringLiteral("Input:")),
        helpBullet(QStringLiteral("Additional Roof Area:"),
                   QStringLiteral("Enter additional (or initial amount of) roof area to be accommodated by pipe "
                                  "section. Roof area will automatically be added to prior areas (see below).")),
        helpHeading(QStringLiteral("Results:")),
        helpBullet(QStringLiteral("Section Number:"), QStringLiteral("Automatically determined.")),
        helpBullet(QStringLiteral("Total Roof Area:"), QStringLiteral("Total roof area being drained by section of pipe.")),
        helpBullet(QStringLiteral("Total Flow:"),
                   QStringLiteral("Flow through section of pipe at maximum rainfall intensity.")),
        helpBullet(QStringLiteral("Required Pipe Size:"),
                   QStringLiteral("Size of pipe required for given slope, flow, and pipe roughness.")),
        helpBullet(QStringLiteral("Percent Loaded:"),
                   QStringLiteral("Percentage of maximum loading for given size and other input parameters.")),
    }});

// Rainfall on a roof: A / 10771 x i / 4 cubic feet per second, A / 24 x i / 4
// gallons per minute (A x i / 43,084 and A x i / 96).
constexpr double kRoofSqFtPerCfs = 10771.0;      // at the reference rainfall
constexpr double kRoofSqFtPerGpm = 24.0;         // at the reference rainfall
constexpr double kReferenceRainfallInPerHour = 4.0;
constexpr double kPercent = 100.0;

// The standard buttons' column.
constexpr int kButtonLeftTw = 6360;
constexpr int kButtonWidthTw = 1095;
Twips standardButton(int top, int height = 375, int width = kButtonWidthTw)
{
    return {kButtonLeftTw, top, width, height};
}

const QStringList kGridTitles{QStringLiteral("Section"),    QStringLiteral("SLOPE (%)"),
                              QStringLiteral("Flow(CFS)"),  QStringLiteral("Total(CFS)"),
                              QStringLiteral("Area(S.F.)"), QStringLiteral("Total (S.F.)"),
                              QStringLiteral("Size (Inch)"), QStringLiteral("% Loaded")};

// A result that must be finite to have a value.
std::optional<double> finiteValue(double x) { return std::isfinite(x) ? std::optional<double>(x) : std::nullopt; }

// Flow of rainfall i on roof area A: single(A / per) x (i / 4), per the area
// that one unit of flow drains at the reference rainfall.
std::optional<double> roofFlow(std::optional<float> areaSqFt, std::optional<double> rainfall, double areaPerUnit)
{
    if (!areaSqFt || !rainfall) return std::nullopt;
    const float perUnit = static_cast<float>(static_cast<double>(*areaSqFt) / areaPerUnit);
    return finiteValue(static_cast<double>(perUnit) * (*rainfall / kReferenceRainfallInPerHour));
}

}  // namespace

frmStorm2::frmStorm2()
    : CalculatorWindow(kName),
      tabulation_(this, Text14, [] { return push<frmStmGrid>(); }, kGridTitles)
{
    // Title strip.
    Frame4[1] = frameBox("Frame4(1)", {0, 0, 6015, 855}, QStringLiteral(" "));
    Label9[1] = titleLabel("Label9(1)", {600, 240, 4815, 375}, QStringLiteral("  Rainwater Conductor Pipe Calculator"),
                           Frame4[1]);

    // Design parameters.
    Frame2 = frameBox("Frame2", {0, 720, 6012, 2415}, QStringLiteral("Design Parameters"));
    Label4 = label("Label4", {240, 840, 1215, 255}, QStringLiteral("Rainfall Intensity:"), Frame2);
    Text4 = box("Text4", {1920, 840, 735, 288}, QStringLiteral(" "), Frame2);
    Text4->setAlignment(Qt::AlignCenter);
    Label6 = label("Label6", {2760, 840, 1335, 255}, QStringLiteral("Inches per Hour"), Frame2);
    Label5 = label("Label5", {240, 1320, 495, 255}, QStringLiteral("Slope:"), Frame2);
    Combo1 = combo("Combo1", {1920, 1320, 735, 315},
                   {QStringLiteral("1.04"), QStringLiteral("2.08"), QStringLiteral("4.16")}, QStringLiteral("1.04"),
                   Frame2);
    Label7 = label("Label7", {2760, 1320, 735, 255}, QStringLiteral("Percent"), Frame2);
    Label20[0] = label("Label20(0)", {4200, 1320, 1335, 255}, QStringLiteral("1/8\"/Ft = 1.04%"), Frame2);
    Label20[1] = label("Label20(1)", {4200, 1560, 1335, 255}, QStringLiteral("1/4\"/Ft = 2.08%"), Frame2);
    Label20[2] = label("Label20(2)", {4200, 1800, 1335, 255}, QStringLiteral("1/2\"/Ft = 4.16%"), Frame2);
    for (QLabel* l : Label20) setCaptionColour(l, storm::kBlue);
    Label18 = label("Label18", {240, 1800, 1575, 255}, QStringLiteral("Roughness Coefficent "), Frame2);
    Text12 = box("Text12", {1920, 1800, 735, 285}, QStringLiteral(".0145"), Frame2);
    Label19 = label("Label19", {2760, 1800, 1095, 255}, QStringLiteral("Dimensionlesss"), Frame2);
    Text14 = hiddenBox("Text14", {5760, 720, 255, 285}, QStringLiteral("0"), Frame2);
    Text15 = hiddenBox("Text15", {5760, 1200, 255, 285}, QStringLiteral("0"), Frame2);

    // Input.
    Frame3 = frameBox("Frame3", {0, 3000, 6012, 855}, QStringLiteral("Input"));
    Label8 = label("Label8", {360, 360, 1455, 255}, QStringLiteral("Addition Roof Area:"), Frame3);
    Text6 = box("Text6", {1920, 350, 855, 288}, QStringLiteral(" "), Frame3);
    Text6->setAlignment(Qt::AlignCenter);
    Label13 = label("Label13", {2880, 360, 975, 255}, QStringLiteral("Square Feet"), Frame3);

    // Results.
    Frame4[0] = frameBox("Frame4(0)", {0, 3720, 6012, 2295}, QStringLiteral("Results"));
    Label9[0] = label("Label9(0)", {240, 360, 975, 255}, QStringLiteral("Section No.:"), Frame4[0]);
    Text7 = box("Text7", {1920, 360, 732, 288}, QStringLiteral(" "), Frame4[0]);
    Label10 = label("Label10", {240, 720, 1215, 255}, QStringLiteral("Total Roof Area:"), Frame4[0]);
    Text8 = box("Text8", {1920, 720, 732, 288}, QStringLiteral(" "), Frame4[0]);
    Label14 = label("Label14", {2880, 720, 972, 252}, QStringLiteral("Square Feet"), Frame4[0]);
    Label11 = label("Label11", {240, 1080, 855, 255}, QStringLiteral("Total Flow:"), Frame4[0]);
    Text9 = box("Text9", {1920, 1080, 732, 288}, QStringLiteral(" "), Frame4[0]);
    Label15 = label("Label15", {2880, 1080, 1092, 252}, QStringLiteral("C.F.S. or"), Frame4[0]);
    Text11 = box("Text11", {3720, 1080, 612, 288}, QStringLiteral(" "), Frame4[0]);
    Label17 = label("Label17", {4440, 1080, 495, 255}, QStringLiteral("G.P.M."), Frame4[0]);
    Label12 = label("Label12", {240, 1440, 1452, 252}, QStringLiteral("Required Pipe Size:"), Frame4[0]);
    Text10 = box("Text10", {1920, 1440, 732, 288}, QStringLiteral(" "), Frame4[0]);
    Label16 = label("Label16", {2880, 1440, 492, 252}, QStringLiteral("Inches"), Frame4[0]);
    Label2 = label("Label2", {240, 1800, 1455, 375}, QStringLiteral("Percent Loaded:"), Frame4[0]);
    Text1 = box("Text1", {1920, 1800, 735, 285}, QString(), Frame4[0]);
    Label1 = label("Label1", {2880, 1800, 495, 375}, QStringLiteral("%"), Frame4[0]);
    for (QLineEdit* b : {Text7, Text8, Text9, Text10, Text1}) storm::makeResultBox(b);
    storm::makeResultBox(Text11, false);

    // Buttons.
    Command6 = helpButton("Command6", standardButton(0), "Rooftext");
    Command1 = button("Command1", standardButton(480, 372, 1092), QStringLiteral("Clear"));
    Command2 = printButton("Command2", standardButton(960, 372, 1092));
    command3 = closeAllButton("command3", standardButton(1440, 372, 1092));
    cmdOpen = button("cmdOpen", standardButton(1920), QStringLiteral("Open"));
    cmdClose = button("cmdClose", standardButton(2400), QStringLiteral("SaveAs"));
    Command9 = calculatorButton("Command9", standardButton(2880));
    Command5 = button("Command5", standardButton(3360, 975), QStringLiteral("Show Tabulation Form"));
    Command7 = button("Command7", standardButton(4440), QStringLiteral("Scuppers"));
    Command4 = calculateButton("Command4", standardButton(4920, 372, 1092), QStringLiteral("Calculate"));

    Image1 = label("Image1", {6600, 5400, 540, 540}, QString());
    storm::showPicture(Image1, storm::roofDrainPicture(), true);

    onClick(Command4, [this] { Command4_Click(); });
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command5, [this] { Command5_Click(); });
    onClick(Command7, [this] { Command7_Click(); });
    onClick(cmdOpen, [this] { cmdOpen_Click(); });
    onClick(cmdClose, [this] { cmdClose_Click(); });

    // Focus starts in the area box; Tab then follows the window's own order.
    storm::setTabChain({Text6, Text12, Text4, Text11, Text10, Text9, Text8, Text7, Command1, Command2, command3,
                        Command5, Command4, Command6, Combo1, cmdOpen, cmdClose, Command7, Text1, Command9});
    Text6->setFocus();
}

// ---------------------------------------------------------------- Calculate

void frmStorm2::Command4_Click()
{
    // An area that is text but no number, or a running area that is not known
    // (a damaged file), ends the press before anything changes.
    const NewLoad additionalArea = readNewLoad(*this, Text6, QString::fromLatin1(kAreaBox), Precision::Single);
    if (additionalArea.refused) return;
    const auto runningArea = readRunningTotal(*this, Text15, Precision::Single);
    if (!runningArea) return;
    const auto rainfall = valueOf(Text4);
    const QString slopeText = textOf(Combo1);
    const auto roughness = valueOf(Text12);
    const QString counterText = textOf(Text14);
    const auto counter = valueOf(Text14);

    // A blank area box (as every press leaves it) adds nothing.
    const float added = additionalArea.value ? static_cast<float>(*additionalArea.value) : 0.0f;
    const std::optional<float> totalArea = static_cast<float>(*runningArea) + added;
    if (!std::isfinite(*totalArea)) {   // no pipe drains an area beyond single precision
        message(QString::fromLatin1(kOverLimitMessage));
        return;
    }

    // Section flow, total flow (single) and flow in gpm, each cut to its decimals.
    std::optional<double> sectionFlow;
    if (const auto q = roofFlow(added, rainfall, kRoofSqFtPerCfs)) sectionFlow = truncateDecimals(*q, 3);
    std::optional<float> totalFlow;
    if (const auto q = roofFlow(totalArea, rainfall, kRoofSqFtPerCfs)) {
        const float single = static_cast<float>(truncateDecimals(*q, 3));
        if (std::isfinite(single)) totalFlow = single;
    }
    std::optional<double> flowGpm;
    if (const auto g = roofFlow(totalArea, rainfall, kRoofSqFtPerGpm)) flowGpm = truncateDecimals(*g, 2);

    std::optional<double> slope;
    if (const auto percent = parseDouble(slopeText.toStdString())) slope = *percent / kPercent;

    const auto sized = storm::sizeStormPipe(storm::StormSizer::RoofConductor, totalFlow, roughness, slope);
    if (sized.overLimit) {
        message(QString::fromLatin1(kOverLimitMessage));
        return;
    }
    std::optional<double> percent;
    if (sized.loadRatio) percent = storm::percentLoaded(*sized.loadRatio);
    const QString sizeText = sized.nominalIn ? QString::number(*sized.nominalIn) : QString();

    setTextOf(Text1, doubleText(percent));
    if (counter) setTextOf(Text7, doubleText(*counter + 1));
    setTextOf(Text9, singleText(totalFlow));
    setTextOf(Text11, doubleText(flowGpm));
    setTextOf(Text10, sizeText);
    setTextOf(Text8, singleText(totalArea));
    setTextOf(Text15, singleText(totalArea));

    storm::tabulateSection(*this, tabulation_, counterText,
                           {slopeText, doubleText(sectionFlow), textOf(Text9), singleText(added), textOf(Text8),
                            sizeText, textOf(Text1)});

    if (counter) setTextOf(Text14, doubleText(*counter + 1));
    setTextOf(Text6, QStringLiteral(" "));
}

// ---------------------------------------------------------------- Clear, tabulation, scuppers

void frmStorm2::Command1_Click()
{
    for (QLineEdit* b : {Text6, Text7, Text8, Text9, Text10, Text11, Text1}) setTextOf(b, QStringLiteral(" "));
    setTextOf(Text14, QStringLiteral("0"));
    setTextOf(Text15, QStringLiteral("0"));
    tabulation_.clearRows(QStringLiteral(" "));
    setTextOf(push<frmStmGrid>()->Text4, QStringLiteral(" "));
}

void frmStorm2::Command5_Click()
{
    setTextOf(push<frmStmGrid>()->Text5, textOf(Text4));
    open<frmStmGrid>();
}

void frmStorm2::Command7_Click() { open<FrmScupper>(); }

// ---------------------------------------------------------------- data file

FixedTextRecord frmStorm2::record()
{
    auto* grid = push<frmStmGrid>();
    FixedTextRecord r{
        //                                no.  offset
        textField(8, Text4),           //  1     0  rainfall intensity, in/h
        textField(8, Combo1),          //  2     8  slope, percent
        textField(8, Text12),          //  3    16  roughness coefficient
        textField(8, Text6),           //  4    24  additional roof area, sq ft
        textField(8, Text7),           //  5    32  section number
        textField(8, Text8),           //  6    40  total roof area, sq ft
        textField(8, Text9),           //  7    48  total flow, cfs
        textField(8, Text11),          //  8    56  total flow, gpm
        textField(8, Text10),          //  9    64  required pipe size, in
        textField(8, Text1),           // 10    72  percent loaded
        textField(8, Text14),          // 11    80  section counter
        textField(8, Text15),          // 12    88  running roof area, sq ft
        textField(20, grid->Text1),    // 13    96  date
        textField(20, grid->Text3[0]), // 14   116  project number
        textField(60, grid->Text2),    // 15   136  project name
        textField(20, grid->Text4),    // 16   196  run number
        textField(20, grid->Text5),    // 17   216  rainfall intensity of the tabulation
    };
    r.append(tabulation_.recordBlock());   // 18-249  236  grid rows 1-29, column by column
    return r;
}

void frmStorm2::cmdOpen_Click()
{
    store_.open([this] { return record(); },
                {.beforeDialog = [this] { tabulation_.writeTitles(); },
                 .afterOpening = [] { open<frmStmGrid>(); }});
}

void frmStorm2::cmdClose_Click() { store_.saveAs(record()); }

}  // namespace zorva
