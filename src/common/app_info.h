#pragma once

#include <QString>

#include "common/logo.h"

namespace zorva {
// The application title: the splash screen shows it, the About box's caption is
// built from it, and message boxes carry it as their caption.
inline const QString kApplicationTitle = QStringLiteral("ZORVA");
// The release text shown as "Version " followed by it.
inline const QString kVersionLabel = QStringLiteral("1.0");
}  // namespace zorva
