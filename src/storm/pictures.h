// The small pictures drawn on the storm drainage windows, 32 x 32 pixels each.
#pragma once

#include <QPixmap>

namespace zorva::storm {

// The rainwater conductor sizer's picture: a roof drain.
QPixmap roofDrainPicture();
// The storm sewer sizer's picture: a grating of five columns by eight rows on
// light blue.
QPixmap stormGratePicture();
// The scupper sizer's picture: a scupper opening in a parapet, water falling
// from it.
QPixmap scupperPicture();

}  // namespace zorva::storm
