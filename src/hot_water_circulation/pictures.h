// The small pictures drawn on the hot water circulation and expansion windows.
#pragma once

#include <QPixmap>

namespace zorva::hot_water {

// A valve body with its cold and hot inlets.
QPixmap valvePicture();

}  // namespace zorva::hot_water
