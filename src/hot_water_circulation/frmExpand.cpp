#include "hot_water_circulation/frmExpand.h"

#include <QPainter>

#include "common/help_form.h"
#include "common/numbers.h"
#include "hot_water_circulation/result_values.h"
#include "hot_water_circulation/expansion_loop.h"

namespace zorva {

namespace {
const QString kBlank = QStringLiteral(" ");
const QString kWarningCaption = QStringLiteral("Expansion Warning");

const bool kLintextRegistered = registerHelpContent(
    "Lintext",
    {{
        helpParagraph("This form determines the dimensions of an expansion loop for a given pipe size, pipe "
                      "material, pipe length and maximum change in temperature."),
        helpHeading("Project Input:"),
        helpBullet("Length of Pipe Section:", "The length of the pipe section whose expansion the loop must take up."),
        helpBullet("Maximum Temp. Rise:", "The largest temperature difference that the pipe will see."),
        helpBullet("Material of Pipe:", "The type of pipe."),
        helpBullet("Predominate Pipe Size:", "The size of the pipe that forms the loop."),
        helpHeading("Results:"),
        helpBullet("Amount of Linear Expansion or Contraction:",
                   "The linear expansion that the pipe section produces under these conditions."),
        helpBullet("Developed Length:", "The total length of pipe in the loop."),
        helpBullet("Length and Width:",
                   "The minimum length and width that form the loop; the length is twice the width."),
    }});

// A U-shaped expansion loop between two runs of pipe.
QPixmap loopPicture()
{
    QPixmap pm(120, 140);
    pm.fill(QColor(255, 255, 255));
    QPainter p(&pm);
    p.setPen(QPen(QColor(0, 0, 0), 6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPolyline(QPolygon({{0, 130}, {30, 130}, {30, 10}, {90, 10}, {90, 130}, {120, 130}}));
    return pm;
}

QPixmap thermometerPicture()
{
    QPixmap pm(32, 32);
    pm.fill(QColor(255, 255, 255));
    QPainter p(&pm);
    p.setPen(QColor(0, 0, 0));
    p.drawRect(13, 2, 6, 20);
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(10, 20, 12, 10);
    p.fillRect(14, 10, 5, 12, QColor(255, 0, 0));
    return pm;
}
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
    Image1->setPixmap(loopPicture());
    Image1->setScaledContents(true);
    Text7 = box("Text7", {2280, 2160, 855, 285}, kBlank, Frame3);
    label("Label17", {3240, 2220, 615, 255}, QStringLiteral("Feet"), Frame3);
    Text6 = box("Text6", {840, 3360, 855, 285}, QString(), Frame3);
    label("Label18", {1800, 3420, 615, 255}, QStringLiteral("Feet"), Frame3);
    Text2 = box("Text2", {4200, 3240, 855, 285}, QString(), Frame3);
    for (QLineEdit* b : {Text8, Text9, Text7, Text6}) setBoxBackground(b, kLightGrey);

    Command1 = helpButton("Command1", {6120, 120, 1215, 375}, "Lintext");
    Command2 = calculatorButton("Command2", {6120, 600, 1215, 375});
    cmdClear = button("cmdClear", {6120, 1080, 1215, 375}, QStringLiteral("Clear"));
    cmdPrint = printButton("cmdPrint", {6120, 1560, 1215, 375});
    cmdClose = closeAllButton("cmdClose", {6120, 2040, 1215, 375});
    Open = button("Open", {6120, 2760, 1215, 375}, QStringLiteral("Open"));
    SaveAs = button("SaveAs", {6120, 3240, 1215, 375}, QStringLiteral("SaveAs"));
    cmdCalculate = calculateButton("cmdCalculate", {6120, 4200, 1215, 375}, QStringLiteral("Calculate"));
    Image2 = label("Image2", {6480, 4920, 480, 480}, QString());
    Image2->setPixmap(thermometerPicture());
    Image2->setScaledContents(true);

    onClick(cmdCalculate, [this] { cmdCalculate_Click(); });
    onClick(cmdClear, [this] { cmdClear_Click(); });
    onClick(Open, [this] { Open_Click(); });
    onClick(SaveAs, [this] { SaveAs_Click(); });
}

// Each result needs the inputs it comes from: without a number (or a material
// of the list) the box is emptied rather than showing a 0 that no input
// supports. The warning is advice only; the results follow it.
void frmExpand::cmdCalculate_Click()
{
    namespace E = expansion_loop;
    const E::PipeMaterial* material = E::findMaterial(textOf(Combo1).toStdString());
    const auto length = valueOf(Text1);
    const auto rise = valueOf(Combo3);
    const auto size = valueOf(Combo2);

    std::optional<double> expansion;
    if (material && length && rise) expansion = E::expansionIn(*material, *rise, *length);

    if (expansion && *expansion > E::kMaxExpansionIn) {
        if (const auto longest = E::longestSectionFt(*material, *rise)) {
            const QString n = QString::fromStdString(formatDouble(*longest));
            message(QStringLiteral("Expansion exceeds recommended 1-1/2 inches maximum. Recommend reducing maximum "
                                   "length of section to") +
                        (*longest >= 0 ? kBlank : QString()) + n + QStringLiteral(" feet."),
                    kWarningCaption);
        }
    }

    std::optional<E::Loop> loop;
    if (expansion && size) loop = E::loopFor(*material, *expansion, *size);

    const auto show = hot_water::writeOrEmpty;
    show(Text8, expansion);
    show(Text9, loop ? std::optional(loop->developedFt) : std::nullopt);
    show(Text7, loop ? std::optional(loop->lengthFt) : std::nullopt);
    show(Text6, loop ? std::optional(loop->widthFt) : std::nullopt);
}

void frmExpand::cmdClear_Click()
{
    for (QLineEdit* b : {Text1, Text8, Text9, Text7, Text6, Text5}) setTextOf(b, kBlank);
}

// ---------------------------------------------------------------- data file

FixedTextRecord frmExpand::record()
{
    constexpr int kDateWidth = 20, kNameWidth = 40, kNumberWidth = 20, kValueWidth = 8, kLoopWidth = 20;
    FixedTextRecord r{textField(kDateWidth, Text3[0]), textField(kNameWidth, Text4), textField(kNumberWidth, Text10)};
    for (QWidget* c : std::initializer_list<QWidget*>{Text1, Combo3, Combo1, Combo2, Text8, Text9, Text7, Text6})
        r.append(textField(kValueWidth, c));
    r.append(textField(kLoopWidth, Text5));
    return r;
}

void frmExpand::Open_Click() { store_.open([this] { return record(); }); }

void frmExpand::SaveAs_Click() { store_.saveAs(record()); }

}  // namespace zorva
