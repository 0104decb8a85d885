// The standpipe friction engine: section losses by Hazen-Williams on Q / C,
// and the total that no section with inputs but no loss may lower.
#include <gtest/gtest.h>

#include "fire_protection/standpipe_friction.h"

using namespace zorva;
using namespace zorva::standpipe_friction;

namespace {

// Shorthand for an entry that holds a readable number.
NumberEntry n(double v) { return NumberEntry::number(v); }

// Builds Inputs with every section blank, then fills the leading sections from the list in order.
// Fittings percent defaults to 50 and C to 120.
Inputs run(std::initializer_list<Section> sections, double fittings = 50, double c = 120)
{
    Inputs in;
    for (Section& s : in.sections) s = {NumberEntry::blank(), NumberEntry::blank(), NumberEntry::blank()};
    std::size_t i = 0;
    for (const Section& s : sections) in.sections[i++] = s;
    in.fittingsPercent = n(fittings);
    in.cValue = n(c);
    return in;
}

TEST(StandpipeFriction, SectionsAndTotal)
{
    struct Case {
        Inputs in;
        std::optional<double> first, second, total;
        const char* why;
    };
    // Each case gives the first two section losses and the total. A loss is a number, 0.0 for an
    // unused section, or nullopt where it cannot be worked out. Any section in use without a loss
    // empties the total, so no total is reported that leaves out a section with inputs.
    const Case cases[] = {
        {run({{n(500), n(100), n(4)}, {n(250), n(50), n(2.5)}}), 11.267, 15.343, 26.61,
         "worked example: 11.2675 and 15.3436 cut to three decimals, summed"},
        {run({{n(500), n(100), n(4)}}, 0), 7.511, 0.0, 7.511,
         "no fittings allowance: 0.0751168 psi/ft x 100 ft = 7.5117"},
        {run({{n(500), n(100), n(4)}, {n(0), n(0), n(0)}}), 11.267, 0.0, 11.267,
         "a section of zeros is unused and adds nothing"},
        {run({{n(500), n(100), n(4)}, {n(250), NumberEntry::blank(), n(2.5)}}), 11.267, std::nullopt, std::nullopt,
         "a section with a flow but no length: no total that is too low"},
        {run({{n(500), n(100), n(4)}, {n(250), n(50), NumberEntry::notANumber()}}), 11.267, std::nullopt,
         std::nullopt, "a diameter that is not a number"},
        {run({{n(-500), n(100), n(4)}}), std::nullopt, 0.0, std::nullopt, "negative flow: no power"},
        {run({}), 0.0, 0.0, 0.0, "nothing entered: every section unused, a run of nothing"},
        {run({}, 50, 0), 0.0, 0.0, 0.0, "C = 0 with no section in use"},
        {run({{n(500), n(100), n(4)}}, 50, 0), std::nullopt, 0.0, std::nullopt, "C = 0"},
    };
    for (const Case& c : cases) {
        const Results r = calculate(c.in);
        EXPECT_EQ(r.lossPsi[0], c.first) << c.why;
        EXPECT_EQ(r.lossPsi[1], c.second) << c.why;
        EXPECT_EQ(r.totalPsi, c.total) << c.why;
    }
    // With C not a number, the section in use has no loss and the run has no total.
    Inputs noC = run({{n(500), n(100), n(4)}});
    noC.cValue = NumberEntry::notANumber();
    EXPECT_FALSE(calculate(noC).lossPsi[0]);
    EXPECT_FALSE(calculate(noC).totalPsi);
}

TEST(StandpipeFriction, FirstInputWithoutANumberIsNoted)
{
    // Read in the order fittings, C, then each used section's flow, length and
    // diameter; an unused section (blank or 0 throughout) is silent, and so are
    // the fittings and C when no section is in use.
    const NumberEntry blank = NumberEntry::blank(), text = NumberEntry::notANumber();
    // Fittings are set to text and C is left blank. No section is in use, so neither value is
    // read.
    Inputs in = run({}, 50, 120);
    in.fittingsPercent = text;
    in.cValue = blank;
    EXPECT_FALSE(calculate(in).unreadable) << "nothing in use needs the fittings or C";

    in = run({{n(500), n(100), n(4)}, {n(0), blank, n(0)}});
    EXPECT_FALSE(calculate(in).unreadable) << "a used section and an unused one, every value there";

    in = run({{text, n(100), n(4)}});
    in.cValue = blank;
    // The result identifies the entry itself, checked with is against the same Inputs member. C is
    // named even though section 1's flow is also text, because C is read first.
    EXPECT_TRUE(calculate(in).unreadable.is(in.cValue)) << "C is read before the grid";

    in = run({{n(500), n(100), text}, {n(250), blank, n(2.5)}});
    // Section 1's text diameter is named ahead of section 2's blank length.
    EXPECT_TRUE(calculate(in).unreadable.is(in.sections[0].diameterIn)) << "section 1 before section 2";

    in = run({{n(500), n(100), n(4)}, {blank, blank, text}});
    // The text diameter alone marks section 2 as in use, so its blank flow becomes the first entry
    // without a number.
    EXPECT_TRUE(calculate(in).unreadable.is(in.sections[1].flowGpm))
        << "text makes a section used; its blank flow comes first";

    in = run({{n(500), n(100), n(4)}}, 50, 0);
    EXPECT_FALSE(calculate(in).unreadable) << "C = 0 is a number: no loss, but nothing to name";
}

}  // namespace
