// What a calculator engine sees of a box: a number, a blank box, or text that
// is not a number. The engines tell the three apart because the engineering
// does: a blank optional quantity (no backflow preventer, no fittings) counts
// as nothing, while "1O000" or "3 psi" is a mistyped value that must never
// become a figure. Nothing here knows about widgets.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/numbers.h"

namespace zorva {

template <typename T>
class Entry {
public:
    enum class Kind { Blank, Number, NotANumber };

    Entry() = default;
    static Entry blank() { return Entry(Kind::Blank, T{}); }
    static Entry number(T value) { return Entry(Kind::Number, value); }
    static Entry notANumber() { return Entry(Kind::NotANumber, T{}); }

    // The entry of a box's text: blank (empty, or blanks and tabs only), a
    // number in the C locale, or text that is not a number (a number outside
    // the range of T included).
    static Entry fromText(std::string_view text)
    {
        if (text.find_first_not_of(" \t") == std::string_view::npos) return blank();
        std::optional<T> v;
        if constexpr (std::is_same_v<T, float>)
            v = parseFloat(text);
        else
            v = parseDouble(text);
        return v ? number(*v) : notANumber();
    }

    Kind kind() const { return kind_; }
    bool isBlank() const { return kind_ == Kind::Blank; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isNotANumber() const { return kind_ == Kind::NotANumber; }

    // The number, or nothing for a blank box and for text.
    std::optional<T> value() const
    {
        if (kind_ == Kind::Number) return value_;
        return std::nullopt;
    }
    // An optional quantity: a blank box counts as nothing (0); text that is not
    // a number has no value.
    std::optional<T> blankAsZero() const
    {
        if (kind_ == Kind::Blank) return T{0};
        return value();
    }

    friend bool operator==(const Entry& a, const Entry& b)
    {
        return a.kind_ == b.kind_ && (a.kind_ != Kind::Number || a.value_ == b.value_);
    }

private:
    Entry(Kind kind, T value) : kind_(kind), value_(value) {}
    Kind kind_ = Kind::Blank;
    T value_{};
};

using NumberEntry = Entry<double>;
using SingleEntry = Entry<float>;

// The first input of a calculation that was needed as a number and held none:
// a blank box where the quantity is required, or text that is not a number
// (also where a blank would count as nothing); or a choice matched by its list
// text that matches no entry of the list. An engine keeps one in its
// Results and reads its inputs through it; it remembers the address of the
// first such input in the Inputs the engine was given, and the window maps the
// address back to the box it read that input from, so that the engineer is told
// which box to correct. Later misses are not kept: one message per press.
//
//   const auto flow = r.unreadable.need(in.flowGpm);          // required
//   const auto extra = r.unreadable.blankAsZero(in.extraGpm); // blank is none
class Unreadable {
public:
    // The number of a required input; a blank or text is noted.
    template <typename T>
    std::optional<T> need(const Entry<T>& e)
    {
        if (!e.isNumber()) note(e);
        return e.value();
    }
    // An optional quantity: a blank is 0 and silent; text is noted.
    template <typename T>
    std::optional<T> blankAsZero(const Entry<T>& e)
    {
        if (e.isNotANumber()) note(e);
        return e.blankAsZero();
    }
    // Notes an input (an entry, or a text field the engine parses itself) as
    // unreadable, unless one was noted before.
    template <typename Field>
    void note(const Field& field)
    {
        if (!first_) first_ = &field;
    }
    // Notes a choice whose text matches no entry of its list (the engineer is
    // asked to choose from the list), unless an input was noted before.
    void noteOffList(const std::string& choice)
    {
        if (first_) return;
        first_ = &choice;
        offList_ = true;
    }
    // Takes the first unreadable input of another calculation of the same
    // press, unless one was noted before.
    void take(const Unreadable& other)
    {
        if (first_) return;
        first_ = other.first_;
        offList_ = other.offList_;
    }

    explicit operator bool() const { return first_ != nullptr; }
    // Whether the input noted is a choice off its list.
    bool isOffList() const { return offList_; }
    // Whether this input is the one noted.
    template <typename Field>
    bool is(const Field& field) const
    {
        return first_ == &field;
    }
    // The address of the input noted, or null.
    const void* input() const { return first_; }

private:
    const void* first_ = nullptr;
    bool offList_ = false;
};

// A result as the window shows it: a value written into its box, an empty box,
// or the box left as it was (a step that the skip rule abandons).
template <typename T>
class Shown {
public:
    enum class Kind { Keep, Write, Empty };

    Shown() = default;  // keep
    Shown(std::optional<T> value) : kind_(value ? Kind::Write : Kind::Empty), value_(value.value_or(T{})) {}
    Shown(T value) : kind_(Kind::Write), value_(value) {}
    static Shown keep() { return Shown(); }
    static Shown empty() { return Shown(std::optional<T>{}); }

    Kind kind() const { return kind_; }
    bool isKept() const { return kind_ == Kind::Keep; }
    bool isWritten() const { return kind_ == Kind::Write; }
    bool isEmptied() const { return kind_ == Kind::Empty; }
    // The value written, or nothing when emptied or kept.
    std::optional<T> value() const
    {
        if (kind_ == Kind::Write) return value_;
        return std::nullopt;
    }

private:
    Kind kind_ = Kind::Keep;
    T value_{};
};

// The number a box holds once a result is shown in it, for a figure that a
// later step reads back from that box: the value as the kit writes it (15
// significant digits) and reads it again, the entry the box held before when
// the result keeps it, nothing when the box is emptied.
inline std::optional<double> numberShown(const Shown<double>& result, const NumberEntry& before)
{
    switch (result.kind()) {
    case Shown<double>::Kind::Keep: return before.value();
    case Shown<double>::Kind::Empty: return std::nullopt;
    case Shown<double>::Kind::Write: return parseDouble(formatDouble(*result.value()));
    }
    return std::nullopt;
}

}  // namespace zorva
