// The project fixture counts window's sends: what the engineer has counted,
// pushed into the street pressure analysis, the booster pump and the general
// and kitchen water heater windows through their receiving functions, each
// text copied unchanged. Each target is created hidden if needed, written,
// then shown.
#include "water_demand/frmFixture.h"

#include <optional>

#include "common/window_registry.h"
#include "heating_loads/frmheater.h"
#include "heating_loads/frmkitchen2.h"
#include "water_demand/Street2.h"
#include "water_demand/frmBooster3.h"

namespace zorva {

namespace {

// The heater's mode follows the unit mode: storage for supply and drainage
// units, instantaneous for cold and hot water units; with neither option
// selected (an Open can leave both clear) the heater keeps its mode.
std::optional<frmheater::Mode> heaterMode(const QRadioButton* supplyDrainage, const QRadioButton* coldHot)
{
    if (supplyDrainage->isChecked()) return frmheater::Mode::Storage;
    if (coldHot->isChecked()) return frmheater::Mode::Instantaneous;
    return std::nullopt;
}

}  // namespace

void frmFixture::Command3_Click()
{
    push<Street2>()->takeTotalDemand(textOf(Text12));
    open<Street2>();
}

void frmFixture::Command4_Click()
{
    push<frmBooster3>()->takeTotalDemand(textOf(Text12));
    open<frmBooster3>();
}

void frmFixture::Command7_Click()
{
    push<frmheater>()->takeFixtureCounts({
        .privateLavs = textOf(Text3[46]),
        .publicLavs = textOf(TEXT2[18]),
        .sinks = textOf(TEXT2[17]),
        .comboLavs = textOf(TEXT2[58]),
        .clothesWashers = textOf(Text3[50]),
        .bathtubs = textOf(TEXT2[42]),
        .mopReceptors = textOf(TEXT2[21]),
        .serviceSinks = textOf(Text3[43]),
        .whirlpools = textOf(TEXT2[14]),
        .residentialDishwashers = textOf(TEXT2[12]),
        .scrubSinks = textOf(TEXT2[15]),
        .privateShowers = textOf(TEXT2[27]),
        .publicShowers = textOf(TEXT2[16]),
        .userRows = {{{textOf(Text7), textOf(TEXT2[67])},
                      {textOf(Text18), textOf(Text15)},
                      {textOf(Text19), textOf(Text16)},
                      {textOf(Text20), textOf(Text17)}}},
        .date = textOf(Text4),
        .projectNumber = textOf(Text6),
        .projectName = textOf(Text5),
        .bathroomGroups = textOf(Text39),
        .mode = heaterMode(Option1, Option2),
    });
    open<frmheater>();
}

// The kitchen's user rows take the right panel's first four; the fifth reaches
// no window.
void frmFixture::Command8_Click()
{
    push<frmkitchen2>()->takeFixtureCounts({
        .preRinseHoses = textOf(TEXT2[24]),
        .dishSoakSinks = textOf(Text3[39]),
        .potPanSinks = textOf(Text3[47]),
        .vegetableSinks = textOf(TEXT2[56]),
        .soupKettles = textOf(Text3[40]),
        .canWashers = textOf(Text3[28]),
        .glasswareWashers = textOf(TEXT2[29]),
        .potPanWashers = textOf(Text3[41]),
        .silverWashers = textOf(Text3[38]),
        .userRows = {{{textOf(Text8), textOf(TEXT2[70])},
                      {textOf(Text30), textOf(Text27)},
                      {textOf(Text31), textOf(Text28)},
                      {textOf(Text32), textOf(Text29)}}},
        .date = textOf(Text4),
        .projectNumber = textOf(Text6),
        .projectName = textOf(Text5),
    });
    open<frmkitchen2>();
}

}  // namespace zorva
