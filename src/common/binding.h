// Binding a window's boxes to its calculator engine: the window reads its boxes
// into the engine's Inputs through one table and shows the engine's Results
// through another, so that a handler reads, calculates and shows in a few lines:
//
//   Inputs in;
//   readInputs(in, {{Text1, &Inputs::flowGpm}, {Combo2, &Inputs::fittingsPercent}});
//   const Results r = calculate(in);
//   showResults(r, {{Text5, &Results::headFt}, {Text6, &Results::velocityFps}});
//
// An input field is a NumberEntry (double), a SingleEntry (float) or a
// std::string (the text as typed, for list choices compared by text). A result
// field is a std::optional (written, or the box emptied) or a Shown (written,
// emptied or kept) in double or single precision. Writing follows the kit's
// number rule: 15 significant digits for doubles, 7 for singles, and a value
// that is not finite leaves the box as it was.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <variant>

#include "common/calculator_window.h"
#include "common/entry.h"

namespace zorva {

// ---------------------------------------------------------------- one box

NumberEntry entryOf(const QWidget* control);
SingleEntry singleEntryOf(const QWidget* control);

// Writes the value, or empties the box when there is none.
void show(QWidget* box, const std::optional<double>& value);
void showSingle(QWidget* box, const std::optional<float>& value);
// Writes, empties or keeps the box.
void show(QWidget* box, const Shown<double>& result);
void showSingle(QWidget* box, const Shown<float>& result);

// ---------------------------------------------------------------- tables

template <typename Inputs>
struct InputField {
    const QWidget* control;
    std::variant<NumberEntry Inputs::*, SingleEntry Inputs::*, std::string Inputs::*> field;
};

template <typename Inputs>
void readInputs(Inputs& in, std::initializer_list<InputField<Inputs>> table)
{
    for (const InputField<Inputs>& f : table) {
        std::visit(
            [&](auto member) {
                using Field = std::remove_reference_t<decltype(in.*member)>;
                if constexpr (std::is_same_v<Field, NumberEntry>)
                    in.*member = entryOf(f.control);
                else if constexpr (std::is_same_v<Field, SingleEntry>)
                    in.*member = singleEntryOf(f.control);
                else
                    in.*member = textOf(f.control).toStdString();
            },
            f.field);
    }
}

template <typename Results>
struct OutputField {
    QWidget* control;
    std::variant<std::optional<double> Results::*, std::optional<float> Results::*, Shown<double> Results::*,
                 Shown<float> Results::*>
        field;
};

template <typename Results>
void showResults(const Results& r, std::initializer_list<OutputField<Results>> table)
{
    for (const OutputField<Results>& f : table) {
        std::visit(
            [&](auto member) {
                const auto& value = r.*member;
                using Field = std::remove_cvref_t<decltype(value)>;
                if constexpr (std::is_same_v<Field, std::optional<float>> || std::is_same_v<Field, Shown<float>>)
                    showSingle(f.control, value);
                else
                    show(f.control, value);
            },
            f.field);
    }
}

}  // namespace zorva
