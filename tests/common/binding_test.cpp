/*
 * Tests NumberEntry and SingleEntry, which sort a box's text into blank, number or not a number.
 * It also tests readInputs and showResults: tables of box and member pointers let readInputs fill
 * an input struct from line edits and let showResults write a result struct back to its boxes.
 */
#include <QLineEdit>
#include <gtest/gtest.h>

#include "common/binding.h"

using namespace zorva;

namespace {

TEST(Entry, TellsBlankNumberAndTextApart)
{
    struct Case {
        const char* text;
        NumberEntry::Kind kind;
        double value;
        const char* why;
    };
    using K = NumberEntry::Kind;
    const Case cases[] = {
        {"", K::Blank, 0, "an empty box"},
        {" ", K::Blank, 0, "the single blank that Clear writes"},
        {" \t ", K::Blank, 0, "blanks and tabs only"},
        {"12.5", K::Number, 12.5, "a plain number"},
        {" -3 ", K::Number, -3, "blanks around a number are allowed"},
        {"1e3", K::Number, 1000, "an exponent"},
        {"1O000", K::NotANumber, 0, "a letter O typed for a zero"},
        {"10,000", K::NotANumber, 0, "digit grouping is not a number"},
        {"3 psi", K::NotANumber, 0, "a unit after the number"},
        {"1e999", K::NotANumber, 0, "out of range of a double"},
    };
    for (const Case& c : cases) {
        const NumberEntry e = NumberEntry::fromText(c.text);
        EXPECT_EQ(e.kind(), c.kind) << c.why;
        // value() holds a value only for a Number; for Blank and NotANumber it is empty, which
        // EXPECT_FALSE checks.
        if (c.kind == K::Number) EXPECT_EQ(e.value(), c.value) << c.why;
        else EXPECT_FALSE(e.value()) << c.why;
    }
}

TEST(Entry, SingleRangeIsCheckedInSinglePrecision)
{
    // 1e39 is a double but beyond the largest float (about 3.4e38).
    EXPECT_TRUE(NumberEntry::fromText("1e39").isNumber());
    // Read as a float, 1e39 overflows and counts as not a number, although it is a valid double.
    EXPECT_TRUE(SingleEntry::fromText("1e39").isNotANumber());
    EXPECT_EQ(SingleEntry::fromText("0.1").value(), 0.1f) << "converted straight to float";
}

TEST(Entry, BlankAsZeroOnlyForBlank)
{
    EXPECT_EQ(NumberEntry::fromText(" ").blankAsZero(), 0.0) << "a blank optional quantity counts as nothing";
    EXPECT_EQ(NumberEntry::fromText("4").blankAsZero(), 4.0);
    // blankAsZero gives 0 only for a blank; for text it stays empty rather than becoming zero.
    EXPECT_FALSE(NumberEntry::fromText("4 ft").blankAsZero()) << "text is never nothing";
}

// Each member's type picks the conversion: NumberEntry, SingleEntry, or the box's text as a
// std::string.
struct SampleInputs {
    NumberEntry flow;
    SingleEntry loss;
    std::string choice;
};
// An optional result is written only when it holds a value. A Shown result either leaves its box
// alone or, when made with empty(), clears it.
struct SampleResults {
    std::optional<double> head;
    std::optional<float> rate;
    Shown<double> kept;
    Shown<double> emptied;
};

TEST(Binding, ReadsAndShowsThroughTables)
{
    QLineEdit a, b, c, head, rate, kept, emptied;
    a.setText("100");
    b.setText("x");
    c.setText("Type L");
    for (QLineEdit* box : {&head, &rate, &kept, &emptied}) box->setText("old");

    SampleInputs in;
    // Box b holds "x", so loss becomes NotANumber instead of the read failing.
    readInputs(in, {{&a, &SampleInputs::flow}, {&b, &SampleInputs::loss}, {&c, &SampleInputs::choice}});
    EXPECT_EQ(in.flow.value(), 100.0);
    EXPECT_TRUE(in.loss.isNotANumber());
    EXPECT_EQ(in.choice, "Type L");

    SampleResults r;
    r.head = 1.0 / 3.0;
    r.rate = 1.0f / 3.0f;
    // kept is left as constructed, which leaves its box untouched.
    r.emptied = Shown<double>::empty();
    showResults(r, {{&head, &SampleResults::head},
                    {&rate, &SampleResults::rate},
                    {&kept, &SampleResults::kept},
                    {&emptied, &SampleResults::emptied}});
    EXPECT_EQ(head.text(), "0.333333333333333") << "15 significant digits for a double";
    EXPECT_EQ(rate.text(), "0.3333333") << "7 significant digits for a single";
    EXPECT_EQ(kept.text(), "old") << "a kept result leaves its box";
    EXPECT_EQ(emptied.text(), "") << "an emptied result empties its box";
}

TEST(Binding, NonFiniteValueKeepsTheBox)
{
    QLineEdit box;
    box.setText("old");
    show(&box, std::optional<double>(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(box.text(), "old") << "no inf is ever written";
    // An empty optional, unlike an infinite value, clears the box.
    show(&box, std::optional<double>());
    EXPECT_EQ(box.text(), "");
}

}  // namespace
