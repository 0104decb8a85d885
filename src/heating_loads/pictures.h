// The small pictures drawn on the hot water loads windows.
#pragma once

#include <QPixmap>

namespace zorva::heating_loads {

// A water heater tank with its flue and pipes, 32 x 32 pixels.
QPixmap heaterPicture();

}  // namespace zorva::heating_loads
