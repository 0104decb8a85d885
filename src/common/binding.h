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
#include <vector>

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

// ---------------------------------------------------------------- where inputs come from

// The box each input of a calculation was read from, by the input's address in
// the Inputs the window filled: the window names the box of an input that the
// engine found unreadable (CalculatorWindow::tellUnreadable).
class InputSources {
public:
    template <typename Field>
    void add(const Field& field, const QWidget* box)
    {
        sources_.push_back({&field, box});
    }
    void append(const InputSources& other)
    {
        sources_.insert(sources_.end(), other.sources_.begin(), other.sources_.end());
    }
    // The box of an input, or null for an input no box was read into.
    const QWidget* boxOf(const void* input) const
    {
        for (const Source& s : sources_)
            if (s.input == input) return s.box;
        return nullptr;
    }

private:
    struct Source {
        const void* input;
        const QWidget* box;
    };
    std::vector<Source> sources_;
};

// ---------------------------------------------------------------- tables

template <typename Inputs>
struct InputField {
    const QWidget* control;
    std::variant<NumberEntry Inputs::*, SingleEntry Inputs::*, std::string Inputs::*> field;
};

// Reads each box into its input; returns where each input came from.
template <typename Inputs>
InputSources readInputs(Inputs& in, std::initializer_list<InputField<Inputs>> table)
{
    InputSources sources;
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
                sources.add(in.*member, f.control);
            },
            f.field);
    }
    return sources;
}

// Reads one box into an input (an entry of a row, say) and notes its source.
inline void readInput(NumberEntry& input, const QWidget* box, InputSources& sources)
{
    input = entryOf(box);
    sources.add(input, box);
}
inline void readInput(SingleEntry& input, const QWidget* box, InputSources& sources)
{
    input = singleEntryOf(box);
    sources.add(input, box);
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
