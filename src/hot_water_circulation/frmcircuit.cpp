/*
 * Builds the complex return circuit window, one row per return section with length, flow and pipe
 * size to enter and friction and rate shown, plus pipe-wide C-factor, fittings and mixing valve
 * inputs and a total. Calculate copies every input into return_circuit::Inputs, runs
 * return_circuit::calculate and writes each section's results and the total into the grey boxes.
 * Open and SaveAs go through a DataFileStore with the fixed-width record that record() lays out.
 */
#include "hot_water_circulation/frmcircuit.h"

#include "common/binding.h"
#include "common/help_form.h"
#include "hot_water_circulation/help_texts.h"
#include "hot_water_circulation/pictures.h"
#include "hot_water_circulation/return_circuit.h"

namespace zorva {

namespace {
// Starting text of the project boxes and of every result box.
const QString kBlank = QStringLiteral(" ");
const QString kZero = QStringLiteral("0");

// Runs during initialization of this file, before the constructor below can run, so the
// "Complextext" page exists when the help button asks for it; the flag itself is never read.
const bool kComplextextRegistered = registerHelpContent("Complextext", hot_water::complextextContent());

// objectName of section k's length box, k counting from 1: mostly TextK (section 5 is Text5), but
// section 3 is Text3(1) and sections 13 and 14 are Text25 and Text26.
QString lengthName(int k)
{
    if (k == 3) return QStringLiteral("Text3(1)");
    if (k == 13) return QStringLiteral("Text25");
    if (k == 14) return QStringLiteral("Text26");
    return QStringLiteral("Text%1").arg(k);
}
// objectName of section k's flow box: sections 1 to 12 get Text13 to Text24 (k 4 gives Text16),
// and 13 and 14 skip to Text27 and Text28, past the two names that lengthName uses.
QString flowName(int k) { return QStringLiteral("Text%1").arg(k <= 12 ? 12 + k : 14 + k); }

}  // namespace

frmcircuit::frmcircuit() : CalculatorWindow(kName)
{
    Frame4 = frameBox("Frame4", {0, 0, 9975, 600}, QString());
    Label9[1] =
        titleLabel("Label9(1)", {2400, 120, 5175, 375}, QStringLiteral(" Complex Hot Water Return Circuit  "), Frame4);

    Frame1 = frameBox("Frame1", {0, 600, 9975, 720}, QStringLiteral("Project Information"));
    label("Label1", {120, 300, 495, 255}, QStringLiteral("Date:"), Frame1);
    Text59 = box("Text59", {660, 240, 1095, 285}, kBlank, Frame1);
    label("Label2", {1860, 300, 1215, 255}, QStringLiteral("Project Number:"), Frame1);
    Text61 = box("Text61", {3120, 240, 975, 285}, kBlank, Frame1);
    label("Label3", {4200, 300, 1335, 255}, QStringLiteral("Name of Project:"), Frame1);
    Text60 = box("Text60", {5520, 240, 2415, 285}, kBlank, Frame1);
    label("Label4", {8040, 300, 1095, 255}, QStringLiteral("Pump Number:"), Frame1);
    Text62 = box("Text62", {9120, 240, 735, 285}, kBlank, Frame1);

    Frame2 = frameBox("Frame2", {0, 1320, 9975, 7335}, QStringLiteral("Return Piping"));
    label("Label5", {120, 240, 735, 255}, QStringLiteral("Section"), Frame2);
    const QLabel* lengthHeading = label("Label6", {840, 240, 1455, 495}, QStringLiteral("Length of section"), Frame2);
    const QLabel* flowHeading =
        label("Label7", {2520, 240, 1455, 495}, QStringLiteral("Total flow in section "), Frame2);
    const QLabel* sizeHeading = label("Label8", {4200, 240, 1455, 255}, QStringLiteral("Pipe Size"), Frame2);
    label("Label10", {5880, 240, 1695, 255}, QStringLiteral("Friction Loss"), Frame2);
    label("Label11", {7800, 240, 1935, 495}, QStringLiteral("5-10 Ft/100 Ft. Maximum"), Frame2);
    const QStringList sizes{"0.5", "0.75", "1.0", "1.25", "1.50", "2.0"};
    for (int i = 0; i < kSections; ++i) {
        const int k = i + 1;
        // Rows are 360 apart starting at 780, so section 1 starts at 780 and section 14 at 5460,
        // above the C-factor row at 5880.
        const int top = 780 + 360 * i;
        // The QByteArray is a temporary, so each constData pointer below lives only until the end
        // of the call it is passed to.
        const auto name = [](const QString& s) { return s.toLatin1(); };
        label(name(QStringLiteral("Label12(%1)").arg(i)).constData(), {240, top + 30, 375, 255},
              QString::number(k), Frame2);
        sectionLength[i] = box(name(lengthName(k)).constData(), {840, top, 855, 285}, kZero, Frame2);
        label(name(QStringLiteral("Label13(%1)").arg(i)).constData(), {1740, top + 30, 495, 255},
              QStringLiteral("Ft."), Frame2);
        sectionFlow[i] = box(name(flowName(k)).constData(), {2520, top, 855, 285}, kZero, Frame2);
        label(name(QStringLiteral("Label14(%1)").arg(i)).constData(), {3420, top + 30, 495, 255},
              QStringLiteral("Gpm"), Frame2);
        // Starts 15 higher and is 30 taller than a text box, so the combo's middle lines up with
        // the boxes beside it.
        sectionSize[i] = combo(name(QStringLiteral("Combo%1").arg(k)).constData(), {4200, top - 15, 975, 315}, sizes,
                               kZero, Frame2);
        label(name(QStringLiteral("Label15(%1)").arg(i)).constData(), {5220, top + 30, 495, 255},
              QStringLiteral("Inch"), Frame2);
        // Result columns: friction in Text29 to Text42 (28 + k), rate in Text43 to Text56 (42 +
        // k), greyed like Text58.
        sectionFriction[i] =
            box(name(QStringLiteral("Text%1").arg(28 + k)).constData(), {5880, top, 855, 285}, kBlank, Frame2);
        label(name(QStringLiteral("Label16(%1)").arg(i)).constData(), {6780, top + 30, 855, 255},
              QStringLiteral("Ft.of Hd."), Frame2);
        sectionRate[i] =
            box(name(QStringLiteral("Text%1").arg(42 + k)).constData(), {7800, top, 855, 285}, kBlank, Frame2);
        label(name(QStringLiteral("Label17(%1)").arg(i)).constData(), {8700, top + 30, 1095, 255},
              QStringLiteral("Ft./100 Ft."), Frame2);
        setBoxBackground(sectionFriction[i], kLightGrey);
        setBoxBackground(sectionRate[i], kLightGrey);
        // A section's boxes are named by their column's heading and the section's
        // number on the left: "Length of section 3", "Total flow in section 3",
        // "Pipe Size of section 3".
        const QString number = QString::number(k);
        captionBy(sectionLength[i], captionText(lengthHeading->text()) + QLatin1Char(' ') + number);
        captionBy(sectionFlow[i], captionText(flowHeading->text()) + QLatin1Char(' ') + number);
        captionBy(sectionSize[i], captionText(sizeHeading->text()) + QStringLiteral(" of section ") + number);
    }
    label("Label18", {120, 5940, 1335, 255}, QStringLiteral("Pipe C-Factor"), Frame2);
    Combo16 = combo("Combo16", {1560, 5880, 855, 315}, {"100", "110", "120", "130", "140", "150"},
                    QStringLiteral("140"), Frame2);
    label("Label19", {2640, 5940, 1935, 255}, QStringLiteral("Allowance for Fittings"), Frame2);
    Combo15 = combo("Combo15", {4560, 5880, 855, 315}, {"10", "20", "30", "40", "50", "60"}, QStringLiteral("50"),
                    Frame2);
    label("Label20", {5460, 5940, 735, 255}, QStringLiteral("Percent"), Frame2);
    label("Label21", {120, 6420, 2415, 255}, QStringLiteral("Mixing Valve Pressure Loss:"), Frame2);
    Combo17 = combo("Combo17", {2640, 6360, 855, 315}, {"0", "5", "10", "15", "20", "25", "30"}, kZero, Frame2);
    label("Label22", {3540, 6420, 495, 255}, QStringLiteral("PSI"), Frame2);
    label("Label23", {5880, 6420, 1695, 255}, QStringLiteral("Total Friction Loss"), Frame2);
    Text58 = box("Text58", {7800, 6360, 855, 285}, kBlank, Frame2);
    setBoxBackground(Text58, kLightGrey);
    label("Label24", {8700, 6420, 1095, 255}, QStringLiteral("Ft. of Hd."), Frame2);

    Command5 = helpButton("Command5", {10140, 120, 1215, 375}, helpPageAction("Complextext"));
    Command6 = calculatorButton("Command6", {10140, 600, 1215, 375});
    Command1_2 = button("Command1(2)", {10140, 1080, 1215, 375}, QStringLiteral("Clear"));
    Command4 = printButton("Command4", {10140, 1560, 1215, 375});
    Command3 = closeAllButton("Command3", {10140, 2040, 1215, 375});
    Open = button("Open", {10140, 2760, 1215, 375}, QStringLiteral("Open"));
    SaveAs = button("SaveAs", {10140, 3240, 1215, 375}, QStringLiteral("SaveAs"));
    Command2 = calculateButton("Command2", {10140, 7920, 1215, 375}, QStringLiteral("Calculate"));
    Image1 = label("Image1", {10500, 7200, 480, 480}, QString());
    Image1->setPixmap(hot_water::circuitPicture());
    Image1->setScaledContents(true);

    // Only these four buttons get handlers here; Command1(2) is the Clear button.
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Command1_2, [this] { Command1_Click(); });
    onClick(Open, [this] { Open_Click(); });
    onClick(SaveAs, [this] { SaveAs_Click(); });
}

void frmcircuit::Command2_Click()
{
    using namespace return_circuit;
    Inputs in;
    // The three settings are read first, then each section's length, flow and size from section 1
    // on, all into the same sources.
    InputSources sources = readInputs(
        in, {{Combo16, &Inputs::cValue}, {Combo15, &Inputs::fittingsPercent}, {Combo17, &Inputs::valvePsi}});
    for (int i = 0; i < kSections; ++i) {
        readInput(in.sections[i].lengthFt, sectionLength[i], sources);
        readInput(in.sections[i].flowGpm, sectionFlow[i], sources);
        readInput(in.sections[i].sizeIn, sectionSize[i], sources);
    }
    const Results r = calculate(in);
    tellUnreadable(sources, r.unreadable);  // and go on: every section that has its numbers is shown
    for (int i = 0; i < kSections; ++i) zorva::show(sectionFriction[i], r.frictionFt[i]);
    for (int i = 0; i < kSections; ++i) zorva::show(sectionRate[i], r.ratePer100Ft[i]);
    zorva::show(Text58, r.totalFt);
}

void frmcircuit::Command1_Click()
{
    for (int i = 0; i < kSections; ++i) {
        setTextOf(sectionLength[i], kZero);
        setTextOf(sectionFlow[i], kZero);
        setTextOf(sectionSize[i], kZero);
        setTextOf(sectionFriction[i], kBlank);
        setTextOf(sectionRate[i], kBlank);
    }
    // Date, project number, name and the three setting combos keep their text; the pump number is
    // cleared along with the total.
    setTextOf(Text58, kBlank);
    setTextOf(Text62, kBlank);
}

// ---------------------------------------------------------------- data file

FixedTextRecord frmcircuit::record()
{
    // Field order and widths fix the data file layout: date 20, number 20, name 60, then 8
    // characters each for C-factor, fittings, total, pump number and valve loss, then 8 for each
    // of the five boxes of every section in turn. With kSections of 14 that is 100 + 40 + 560 =
    // 700 characters, kRecordLength, in 3 + 5 + 70 = 78 fields; reordering or resizing any field
    // breaks reading of files already saved.
    constexpr int kDateWidth = 20, kNumberWidth = 20, kNameWidth = 60, kValueWidth = 8;
    FixedTextRecord r{textField(kDateWidth, Text59), textField(kNumberWidth, Text61), textField(kNameWidth, Text60)};
    for (QWidget* w : std::initializer_list<QWidget*>{Combo16, Combo15, Text58, Text62, Combo17})
        r.append(textField(kValueWidth, w));
    // Each section adds its five boxes as a block, results included, section 1 first.
    for (int i = 0; i < kSections; ++i)
        for (QWidget* w : std::initializer_list<QWidget*>{sectionLength[i], sectionFlow[i], sectionSize[i],
                                                          sectionFriction[i], sectionRate[i]})
            r.append(textField(kValueWidth, w));
    return r;
}

// open is given a function that builds the record instead of an already built record.
void frmcircuit::Open_Click() { store_.open([this] { return record(); }); }

void frmcircuit::SaveAs_Click() { store_.saveAs(record()); }

}  // namespace zorva
