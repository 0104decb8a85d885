// The kitchen hot water loads window fills its print-preview page KitResult.
#include <tuple>
#include <utility>

#include "common/binding.h"
#include "heating_loads/frmkitchen2.h"
#include "heating_loads/kitchen_loads.h"
#include "heating_loads/kitchen_result_page.h"

namespace zorva {

// Both Command3 and Command4 call this, so a preview and a print each refill the page from the
// boxes as they stand at that moment. Page box names are not window control names: window Text20
// (date) goes to page Text35.
PrintPreviewForm* frmkitchen2::fillPage()
{
    PrintPreviewForm* page = startFill(kitResultPage());

    // The page's own figures from Q, D.F. and S.F.
    using kitchen_loads::PageInputs;
    PageInputs in;
    // Reads Q from Text16, D.F. from Combo22 and S.F. from Combo21 into PageInputs; the returned
    // sources let tellUnreadable name the box whose text could not be read.
    const InputSources sources = readInputs(in, {{Text16, &PageInputs::totalDemand},
                                                 {Combo22, &PageInputs::demandFactor},
                                                 {Combo21, &PageInputs::storageFactor}});
    in.storageShown = Option1->isChecked();
    const kitchen_loads::PageFigures figures = kitchen_loads::pageFigures(in);
    // The fill goes on after naming the box; its figures are left empty.
    tellUnreadable(sources, figures.unreadable);

    // Instantaneous mode: rates per minute, no storage.
    if (!Option1->isChecked()) {
        // Storage mode leaves the page's own unit captions and storage items as they are; only
        // this branch changes them.
        for (const char* unit : kKitPageRowUnits) page->setCaption(unit, QStringLiteral("Gal/min"));
        page->setCaption("Label26", QStringLiteral("gpm Total  X"));
        for (const char* item : kKitPageStorageItems) page->setShown(item, false);
    }

    // The copy map, in order.
    const auto figure = [](const std::optional<double>& v) {
        // A figure left empty because its input was unreadable prints as a blank box, not as zero.
        return v ? QString::fromStdString(formatDouble(*v)) : QString();
    };
    // Combo22 (demand factor) appears twice, filling both Text47 and Text31; Text16 carries the
    // total Q under the same name on both sides.
    const std::pair<const char*, QWidget*> copies[] = {
        {"Text33", Text21},    {"Text34", Text22},    {"Text35", Text20},    {"Text36", Text26},
        {"Text1", Text1},      {"Text2(0)", Text2},   {"Text3", Text3[0]},   {"Text4", Text4},
        {"Text5", Text5},      {"Text6", Text6},      {"Text7", Text7},      {"Text8", Text8},
        {"Text17", Text17},    {"Text9", Text9},      {"Text10", Text10},    {"Text11(0)", Text11[0]},
        {"Text12(0)", Text12[0]}, {"Text13(1)", Text13[1]}, {"Text11(1)", Text11[1]}, {"Text14(1)", Text14[1]},
        {"Text12(1)", Text12[1]}, {"Text13(2)", Text13[2]}, {"Text14(2)", Text14[2]}, {"Text12(2)", Text12[2]},
        {"Text43", Combo20},   {"Text44", Combo11[0]}, {"Text45", Combo14},  {"Text46", Combo21},
        {"Text47", Combo22},   {"Text48", Combo23},   {"Text16", Text16},    {"Text31", Combo22},
    };
    for (const auto& [box, source] : copies) page->setText(box, textOf(source));
    // The same demand figure fills both Text32 and Text37, and S.F. text goes beside the storage
    // figure in Text39.
    page->setText("Text32", figure(figures.demandGal));
    page->setText("Text37", figure(figures.demandGal));
    page->setText("Text38", textOf(Combo21));
    page->setText("Text39", figure(figures.storageGal));
    // Page Text18 to Text30 take the rate combos, unrelated to the window's Text18 results array;
    // user row 3's quantity Text11[2] is copied here, not with the other user quantities.
    const std::pair<const char*, QWidget*> laterCopies[] = {
        {"Text40", Text23},    {"Text42", Text24},    {"Text50", Text18[4]}, {"Text51", Text18[0]},
        {"Text52", Text18[5]}, {"Text54", Text18[7]}, {"Text55", Text18[1]}, {"Text56", Text18[8]},
        {"Text18", Combo2},    {"Text19", Combo3},    {"Text20", Combo4},    {"Text21", Combo5},
        {"Text22", Combo6},    {"Text23", Combo7},    {"Text24", Combo1},    {"Text25", Combo8},
        {"Text26", Combo19},   {"Text27", Combo9},    {"Text28", Combo10},   {"Text29", Combo12},
        {"Text30", Combo13},   {"Text15(1)", Text15[1]}, {"Text15(0)", Text15[0]}, {"Text11(2)", Text11[2]},
        {"Text15(3)", Text15[3]}, {"Text15(2)", Text15[2]},
    };
    for (const auto& [box, source] : laterCopies) page->setText(box, textOf(source));

    // A user row with no name at all shows neither its "X" nor its unit.
    const std::tuple<QLineEdit*, const char*, const char*> userRows[] = {
        {Text13[1], "Label52", "Label56"},
        {Text14[1], "Label53", "Label57"},
        {Text13[2], "Label54", "Label58"},
        {Text14[2], "Label55", "Label59"},
    };
    // A user row with a quantity but no name still gets its quantity and rate copied; only its "X"
    // and unit are hidden.
    for (const auto& [name, x, unit] : userRows)
        if (textOf(name).isEmpty()) {
            page->setShown(x, false);
            page->setShown(unit, false);
        }

    // The energy lines the two "Print/Preview Results" boxes ask for.
    for (const char* item : kKitPageBtuhLine) page->setShown(item, Check1->isChecked());
    for (const char* item : kKitPageKwLine) page->setShown(item, Check2->isChecked());
    return page;
}

void frmkitchen2::Command3_Click() { fillPage()->showPage(); }

void frmkitchen2::Command4_Click() { fillPage()->printPage(); }

}  // namespace zorva
