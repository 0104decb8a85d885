// The small pictures drawn on the water demand and pressure windows, each 32 x
// 32 pixels.
#pragma once

#include <QPixmap>

namespace zorva::water_demand {

// A water drop (fixture counts, Results frame).
QPixmap dropPicture();
// A pressure gauge on a riser (street pressure analysis and booster pump).
QPixmap gaugePicture();
// A motor driving a pump on its base (brake horsepower).
QPixmap motorPicture();
// A tap filling a glass (daily water usage).
QPixmap tapPicture();
// A softener tank with its brine tank (water softener).
QPixmap softenerPicture();
// A cooling tower with its plume (cooling tower water demand).
QPixmap coolingTowerPicture();

}  // namespace zorva::water_demand
