// The small picture drawn on the coordination checklists.
#pragma once

#include <QPixmap>

namespace zorva::checklists {

// A clipboard with ticked lines.
QPixmap checklistPicture();

}  // namespace zorva::checklists
