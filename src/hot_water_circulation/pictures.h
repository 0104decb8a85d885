// The small pictures drawn on the hot water circulation and expansion windows.
#pragma once

#include <QPixmap>

namespace zorva::hot_water {

// A valve body with its cold and hot inlets.
QPixmap valvePicture();
// A circulating pump on its line.
QPixmap pumpPicture();
// A supply main (red) over a return main (blue) joined by two risers.
QPixmap circuitPicture();
// A U-shaped expansion loop between two runs of pipe.
QPixmap loopPicture();
QPixmap thermometerPicture();
// An expansion tank on its connection.
QPixmap tankPicture();
// Two pipes, the piping volume window's button.
QPixmap pipesPicture();

}  // namespace zorva::hot_water
