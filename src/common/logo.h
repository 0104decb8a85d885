// The program's logo: the pipe tee drawn on the splash screen, the About box,
// the tabulation windows and as the program's icon.
#pragma once

#include <QPixmap>
#include <QSize>

namespace zorva {

// The logo drawn at the given size.
QPixmap logoPixmap(QSize size);

}  // namespace zorva
