// Small helpers shared by the hot water circulation calculators: a result is
// either a finite number or nothing, and nothing is shown as an empty box.
#pragma once

#include <cmath>
#include <optional>

#include "common/calculator_window.h"

namespace zorva::hot_water {

// The value when finite, nothing otherwise.
inline std::optional<double> finiteOrNothing(double x)
{
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

// Writes a result into its box, or empties the box when there is no result.
inline void writeOrEmpty(QWidget* box, std::optional<double> value)
{
    SkipMode steps;
    if (value)
        steps([&] { write(box, *value); });
    else
        setTextOf(box, QString());
}

}  // namespace zorva::hot_water
