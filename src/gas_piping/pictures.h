// The small pictures drawn on the gas piping windows.
#pragma once

#include <QPixmap>

namespace zorva::gas_piping {

// A medical gas cylinder with its valve (the flow calculator's picture).
QPixmap gasCylinderPicture();
// A blue gas flame on a yellow ground in a dark border (the fuel gas sizer's
// picture and icon).
QPixmap gasFlamePicture();

}  // namespace zorva::gas_piping
