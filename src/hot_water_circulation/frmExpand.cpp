/*
 * Builds the expansion loop window: the project details, the length, rise, material and pipe size
 * entries, and four result boxes beside the loop drawing. Calculate copies the entries into
 * expansion_loop::Inputs, runs calculate, shows any warning, reports the unreadable input, and
 * fills or empties the result boxes. Clear blanks the length, the results and the loop number.
 * Open and SaveAs pass the data file store a fixed-width record built field by field from the
 * window's widgets.
 */
#include "hot_water_circulation/frmExpand.h"

#include "common/binding.h"
#include "common/help_form.h"
#include "hot_water_circulation/expansion_loop.h"
#include "hot_water_circulation/help_texts.h"
#include "hot_water_circulation/pictures.h"

namespace zorva {

namespace {
// A single space is the starting and cleared text of most boxes; Text8, Text6 and Text2 start
// empty instead.
const QString kBlank = QStringLiteral(" ");

// Registering at static initialization files the page under the name that
// helpPageAction("Lintext") asks for below; the bool only holds the call's result.
const bool kLintextRegistered = registerHelpContent("Lintext", hot_water::lintextContent());

}  // namespace

frmExpand::frmExpand() : CalculatorWindow(kName)
{
    Frame4 = frameBox("Frame4", {0, 0, 5895, 600}, QString());
    Label9[1] = titleLabel("Label9(1)", {1200, 120, 3495, 375}, QStringLiteral("  Pipe Expansion Loop"), Frame4);

    Frame1 = frameBox("Frame1", {0, 600, 5895, 1560}, QStringLiteral("Project Information"));
    label("Label1", {240, 300, 1335, 255}, QStringLiteral("Date:"), Frame1);
    Text3[0] = box("Text3(0)", {1680, 240, 1335, 285}, kBlank, Frame1);
    label("Label2", {240, 660, 1335, 255}, QStringLiteral("Project Name:"), Frame1);
    Text4 = box("Text4", {1680, 600, 3975, 285}, kBlank, Frame1);
    label("Label3", {240, 1020, 1335, 255}, QStringLiteral("Project Number:"), Frame1);
    Text10 = box("Text10", {1680, 960, 1335, 285}, kBlank, Frame1);
    label("Label4", {3240, 1020, 975, 255}, QStringLiteral("Loop No. :"), Frame1);
    Text5 = box("Text5", {4320, 960, 1335, 285}, kBlank, Frame1);

    Frame2 = frameBox("Frame2", {0, 2160, 5895, 1920}, QStringLiteral("Project Input"));
    label("Label5", {240, 360, 2535, 255}, QStringLiteral("Length of Pipe Section"), Frame2);
    Text1 = box("Text1", {2880, 300, 1215, 285}, kBlank, Frame2);
    label("Label6", {4200, 360, 1095, 255}, QStringLiteral("Feet"), Frame2);
    label("Label7", {240, 780, 2535, 255}, QStringLiteral("Maximum Temp. Rise"), Frame2);
    Combo3 = combo("Combo3", {2880, 720, 1215, 315}, {"80", "90", "100", "120", "140", "160"}, QStringLiteral("80"),
                   Frame2);
    label("Label8", {4200, 780, 1095, 255}, QStringLiteral("Degrees F"), Frame2);
    label("Label10", {240, 1200, 2535, 255}, QStringLiteral("Material of Pipe"), Frame2);
    // The material choices come from kMaterials itself, so each one matches a row name exactly as
    // findMaterial compares it. The names in the table are plain ASCII, which Latin-1 conversion
    // keeps unchanged.
    QStringList materials;
    for (const auto& m : expansion_loop::kMaterials)
        materials << QString::fromLatin1(m.name.data(), static_cast<qsizetype>(m.name.size()));
    Combo1 = combo("Combo1", {2880, 1140, 1215, 315}, materials, QStringLiteral("Copper"), Frame2);
    label("Label11", {240, 1620, 2535, 255}, QStringLiteral("Predominate Pipe Size"), Frame2);
    Combo2 = combo("Combo2", {2880, 1560, 1215, 315},
                   {".5", ".75", "1", "1.25", "1.5", "2", "2.5", "3", "3.5", "4", "6", "8", "10", "12"},
                   QStringLiteral("1"), Frame2);
    label("Label12", {4200, 1620, 1095, 255}, QStringLiteral("Inch"), Frame2);

    Frame3 = frameBox("Frame3", {0, 4080, 5895, 3735}, QStringLiteral("Results"));
    label("Label13", {240, 300, 3855, 255}, QStringLiteral("Amount of Linear Expansion or Contraction"), Frame3);
    Text8 = box("Text8", {4200, 240, 855, 285}, QString(), Frame3);
    label("Label14", {5160, 300, 615, 255}, QStringLiteral("Inches"), Frame3);
    label("Label15", {240, 660, 3855, 495},
          QStringLiteral("Developed Length of Piping Required to Absorb Linear Expansion"), Frame3);
    Text9 = box("Text9", {4200, 720, 855, 285}, kBlank, Frame3);
    label("Label16", {5160, 780, 615, 255}, QStringLiteral("Feet"), Frame3);
    Image1 = label("Image1", {360, 1320, 1800, 2025}, QString(), Frame3);
    Image1->setPixmap(hot_water::loopPicture());
    Image1->setScaledContents(true);
    Text7 = box("Text7", {2280, 2160, 855, 285}, kBlank, Frame3);
    label("Label17", {3240, 2220, 615, 255}, QStringLiteral("Feet"), Frame3);
    Text6 = box("Text6", {840, 3360, 855, 285}, QString(), Frame3);
    label("Label18", {1800, 3420, 615, 255}, QStringLiteral("Feet"), Frame3);
    // Text2 is not read, shown, cleared or saved anywhere in this window.
    Text2 = box("Text2", {4200, 3240, 855, 285}, QString(), Frame3);
    // Only the four result boxes get the grey background.
    for (QLineEdit* b : {Text8, Text9, Text7, Text6}) setBoxBackground(b, kLightGrey);

    // Of the buttons, only cmdCalculate, cmdClear, Open and SaveAs are connected in this
    // constructor; the help button is given its page action here.
    Command1 = helpButton("Command1", {6120, 120, 1215, 375}, helpPageAction("Lintext"));
    Command2 = calculatorButton("Command2", {6120, 600, 1215, 375});
    cmdClear = button("cmdClear", {6120, 1080, 1215, 375}, QStringLiteral("Clear"));
    cmdPrint = printButton("cmdPrint", {6120, 1560, 1215, 375});
    cmdClose = closeAllButton("cmdClose", {6120, 2040, 1215, 375});
    Open = button("Open", {6120, 2760, 1215, 375}, QStringLiteral("Open"));
    SaveAs = button("SaveAs", {6120, 3240, 1215, 375}, QStringLiteral("SaveAs"));
    cmdCalculate = calculateButton("cmdCalculate", {6120, 4200, 1215, 375}, QStringLiteral("Calculate"));
    Image2 = label("Image2", {6480, 4920, 480, 480}, QString());
    Image2->setPixmap(hot_water::thermometerPicture());
    Image2->setScaledContents(true);

    onClick(cmdCalculate, [this] { cmdCalculate_Click(); });
    onClick(cmdClear, [this] { cmdClear_Click(); });
    onClick(Open, [this] { Open_Click(); });
    onClick(SaveAs, [this] { SaveAs_Click(); });
}

void frmExpand::cmdCalculate_Click()
{
    using namespace expansion_loop;
    Inputs in;
    // Each pair binds a widget to the input it fills. The returned sources let tellUnreadable name
    // the widget behind the input that calculate notes.
    const InputSources sources = readInputs(in, {{Text1, &Inputs::lengthFt},
                                                 {Combo3, &Inputs::riseF},
                                                 {Combo1, &Inputs::material},
                                                 {Combo2, &Inputs::sizeIn}});
    const Results r = calculate(in);
    if (r.warning) message(QString::fromStdString(*r.warning), QString::fromLatin1(kWarningCaption));
    // After the warning: a growth to warn of has its length and rise, so only
    // the pipe size, which the loop needs next, can be missing beside it.
    tellUnreadable(sources, r.unreadable);
    // When the pipe size cannot be read, the growth is still shown while the three loop boxes are
    // emptied.
    showResults(r, {{Text8, &Results::expansionIn},
                    {Text9, &Results::developedFt},
                    {Text7, &Results::loopLengthFt},
                    {Text6, &Results::loopWidthFt}});
}

void frmExpand::cmdClear_Click()
{
    // The date, project name, project number and the three combos keep their values.
    for (QLineEdit* b : {Text1, Text8, Text9, Text7, Text6, Text5}) setTextOf(b, kBlank);
}

// ---------------------------------------------------------------- data file

FixedTextRecord frmExpand::record()
{
    // The widths sum to kRecordLength: 20 + 40 + 20 for the project fields, eight 8-character
    // values (64) and 20 for the loop number give 164 characters in 12 fields.
    constexpr int kDateWidth = 20, kNameWidth = 40, kNumberWidth = 20, kValueWidth = 8, kLoopWidth = 20;
    FixedTextRecord r{textField(kDateWidth, Text3[0]), textField(kNameWidth, Text4), textField(kNumberWidth, Text10)};
    // The field order is the file layout; moving a widget here moves where its text is written to
    // and read from in saved files.
    for (QWidget* c : std::initializer_list<QWidget*>{Text1, Combo3, Combo1, Combo2, Text8, Text9, Text7, Text6})
        r.append(textField(kValueWidth, c));
    r.append(textField(kLoopWidth, Text5));
    return r;
}

// open is given a function that builds the record, while saveAs is given the record itself.
void frmExpand::Open_Click() { store_.open([this] { return record(); }); }

void frmExpand::SaveAs_Click() { store_.saveAs(record()); }

}  // namespace zorva
