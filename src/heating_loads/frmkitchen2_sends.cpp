// The kitchen hot water loads window's exchanges with other windows: its
// totals added to the building window, and the fixture counts it takes.
#include <utility>

#include "common/window_registry.h"
#include "heating_loads/frmheater.h"
#include "heating_loads/frmkitchen2.h"

namespace zorva {

void frmkitchen2::Command1_Click()
{
    // The building window is created hidden when it is not loaded; it is never
    // shown from here.
    push<frmheater>()->takeKitchenTotals({textOf(Text18[5]), textOf(Text18[8]), textOf(Text24)});
}

void frmkitchen2::takeFixtureCounts(const FixtureCounts& c)
{
    const std::pair<QLineEdit*, const QString*> copies[] = {
        {Text1, &c.preRinseHoses},
        {Text4, &c.dishSoakSinks},
        {Text5, &c.potPanSinks},
        {Text6, &c.vegetableSinks},
        {Text8, &c.soupKettles},
        {Text17, &c.canWashers},
        {Text9, &c.glasswareWashers},
        {Text10, &c.potPanWashers},
        {Text11[0], &c.silverWashers},
        {Text11[1], &c.userRows[0].quantity},
        {Text13[1], &c.userRows[0].name},
        {Text12[1], &c.userRows[1].quantity},
        {Text14[1], &c.userRows[1].name},
        {Text11[2], &c.userRows[2].quantity},
        {Text13[2], &c.userRows[2].name},
        {Text12[2], &c.userRows[3].quantity},
        {Text14[2], &c.userRows[3].name},
        {Text20, &c.date},
        {Text22, &c.projectNumber},
        {Text21, &c.projectName},
    };
    for (const auto& [box, text] : copies) setTextOf(box, *text);
}

}  // namespace zorva
