// The small pictures drawn on the water pipe sizing windows.
#pragma once

#include <QPixmap>

namespace zorva::water_sizing {

// The water pipe sizer's picture and icon: a blue dashed line above a red
// dashed line on a cyan ground inside a dark red border, 32 x 32 pixels.
QPixmap pipeSizerPicture();

}  // namespace zorva::water_sizing
