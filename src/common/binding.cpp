/*
 * Reads a box's text into the engine's entry types and writes results back; an absent value
 * empties the box, and a kept Shown result leaves it as it is.
 */
#include "common/binding.h"

namespace zorva {

NumberEntry entryOf(const QWidget* control) { return NumberEntry::fromText(textOf(control).toStdString()); }

SingleEntry singleEntryOf(const QWidget* control) { return SingleEntry::fromText(textOf(control).toStdString()); }

void show(QWidget* box, const std::optional<double>& value)
{
    if (!value) {
        setTextOf(box, QString());
        return;
    }
    SkipMode steps;
    steps([&] { write(box, *value); });
}

void showSingle(QWidget* box, const std::optional<float>& value)
{
    if (!value) {
        setTextOf(box, QString());
        return;
    }
    SkipMode steps;
    steps([&] { writeSingle(box, *value); });
}

void show(QWidget* box, const Shown<double>& result)
{
    // A kept result returns without touching the box; otherwise its value goes through the
    // optional overload, which empties the box when there is none.
    if (!result.isKept()) show(box, result.value());
}

void showSingle(QWidget* box, const Shown<float>& result)
{
    if (!result.isKept()) showSingle(box, result.value());
}

}  // namespace zorva
