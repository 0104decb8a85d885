// The building hot water loads window fills its print-preview page HeatResult.
#include <array>
#include <utility>

#include "common/binding.h"
#include "heating_loads/building_heater_sizing.h"
#include "heating_loads/frmheater.h"
#include "heating_loads/heat_result_page.h"

namespace zorva {

PrintPreviewForm* frmheater::fillPage()
{
    // Read once at the start: the total, the demand and storage factors.
    using building_heater::PageInputs;
    PageInputs in;
    const InputSources sources = readInputs(in, {{Text16, &PageInputs::total},
                                                 {Combo22, &PageInputs::demandFactor},
                                                 {Combo21, &PageInputs::storageFactor}});
    in.storageShown = !Option2->isChecked();
    const building_heater::PageFigures figures = building_heater::pageFigures(in);
    // The fill goes on after naming the box; its figures are left empty.
    tellUnreadable(sources, figures.unreadable);

    PrintPreviewForm* page = startFill(heatResultPage());
    if (Option2->isChecked()) {
        for (const char* unitLabel : kHeatPageRowUnits) page->setCaption(unitLabel, QStringLiteral("HWSFU"));
        page->setCaption("Label11(15)", QStringLiteral("GPM"));
        for (const char* item : kHeatPageStorageInputs) page->setShown(item, false);
        for (const char* item : kHeatPageStorageSection) page->setShown(item, false);
    }

    const std::pair<const char*, QWidget*> copies[] = {
        {"Text33", Text23},    {"Text34", Text24},    {"Text35", Text22},    {"Text36", Text30},
        {"Text1", Text1},      {"Text2(0)", Text2[0]}, {"Text3", Text3},     {"Text4", Text4},
        {"Text5", Text5},      {"Text6", Text6},      {"Text7", Text7},      {"Text8", Text8},
        {"Text17", Text17},    {"Text9", Text9},      {"Text10", Text10},    {"Text11(0)", Text11[0]},
        {"Text12(0)", Text12[0]}, {"Text43", Combo20}, {"Text44", Combo11[0]}, {"Text45", Combo14},
        {"Text46", Combo21},   {"Text47", Combo22},   {"Text48", Combo23},   {"Text16", Text16},
        {"Text31", Combo22},   {"Text38", Combo21},   {"Text40", Text25},    {"Text41", Text27},
        {"Text42", Text26},    {"Text49", Text18[4]}, {"Text50", Text21},    {"Text51", Text18[0]},
        {"Text52", Text28},    {"Text53", Text18[7]}, {"Text54", Text20},    {"Text55", Text18[1]},
        {"Text56", Text29},    {"Text18", Combo2},    {"Text19", Combo3},    {"Text20", Combo4},
        {"Text21", Combo5},    {"Text22", Combo6},    {"Text23", Combo7},    {"Text24", Combo1},
        {"Text25", Combo8},    {"Text26", Combo19},   {"Text27", Combo9},    {"Text28", Combo10},
        {"Text29", Combo12},   {"Text30", Combo13},   {"Text13(1)", Text13[1]}, {"Text11(1)", Text11[1]},
        {"Text15(1)", Text15[1]}, {"Text14(1)", Text14[1]}, {"Text12(1)", Text12[1]}, {"Text15(0)", Text15[0]},
        {"Text13(2)", Text13[2]}, {"Text11(2)", Text11[2]}, {"Text15(3)", Text15[3]}, {"Text14(2)", Text14[2]},
        {"Text12(2)", Text12[2]}, {"Text15(2)", Text15[2]},
    };
    for (auto [pageBox, source] : copies) page->setText(pageBox, textOf(source));
    // The page's own values; a value that cannot be formed leaves its box empty.
    const auto& adjusted = figures.adjustedDemand;
    const QString adjustedText = adjusted ? QString::fromStdString(formatFloat(*adjusted)) : QString();
    page->setText("Text32", adjustedText);
    page->setText("Text37", adjustedText);
    const auto& storage = figures.buildingStorage;
    page->setText("Text39", storage ? QString::fromStdString(formatDouble(*storage)) : QString());

    // A user row with no name has no "X" or unit on the page.
    const std::array<std::array<const char*, 2>, 4> userLabels{{
        {"Label52", "Label56"}, {"Label53", "Label57"}, {"Label54", "Label58"}, {"Label55", "Label59"}}};
    const std::array<QLineEdit*, 4> userNames{Text13[1], Text14[1], Text13[2], Text14[2]};
    for (std::size_t i = 0; i < userNames.size(); ++i)
        if (textOf(userNames[i]).isEmpty())
            for (const char* l : userLabels[i]) page->setShown(l, false);

    // Kitchen and other energy that the window leaves empty show as "0".
    for (auto [pageBox, source] : {std::pair<const char*, QWidget*>{"Text50", Text21}, {"Text51", Text18[0]},
                                   {"Text54", Text20}, {"Text55", Text18[1]}})
        if (textOf(source).isEmpty()) page->setText(pageBox, QStringLiteral("0"));

    // The results lines follow their "Print/Preview Results" boxes; greyed counts as ticked.
    if (Check1->checkState() == Qt::Unchecked)
        for (const char* item : kHeatPageBtuhLine) page->setShown(item, false);
    if (Check2->checkState() == Qt::Unchecked)
        for (const char* item : kHeatPageKwLine) page->setShown(item, false);
    return page;
}

void frmheater::Command3_Click() { fillPage()->showPage(); }

void frmheater::Command4_Click() { fillPage()->printPage(); }

}  // namespace zorva
