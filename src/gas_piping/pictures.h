// The small pictures drawn on the gas piping windows.
#pragma once

#include <QPixmap>

namespace zorva::gas_piping {

// A medical gas cylinder with its valve (the flow calculator's picture).
QPixmap gasCylinderPicture();

}  // namespace zorva::gas_piping
