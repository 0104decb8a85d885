// The small pictures drawn on the sanitary drainage windows, 32 x 32 pixels.
#pragma once

#include <QPixmap>

namespace zorva::sanitary {

// The drain sizer: a drain line falling left to right into a manhole.
QPixmap drainPicture();
// The lift station and sump pump sizers: a pump in a basin lifting into a
// discharge pipe.
QPixmap pumpPicture();

}  // namespace zorva::sanitary
