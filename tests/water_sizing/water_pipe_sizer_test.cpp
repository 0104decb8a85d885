// The water pipe sizer's engine: one press of "Calculate" and one press of a
// fixture button, from the entries as the boxes hold them.
#include <gtest/gtest.h>

#include <string>

#include "common/numbers.h"
#include "water_sizing/water_pipe_sizer.h"

using namespace zorva;
using namespace zorva::water_pipe_sizer;

namespace {

// Fills Inputs in order: friction, flush type, section, additional units both parsed and as typed,
// then running total. The typed units matter because the total caption repeats them verbatim when
// there is no running total, as "10.0" shows.
Inputs inputs(const char* friction, FlushType flush, const char* section, const char* added, const char* running)
{
    return {NumberEntry::fromText(friction), flush, NumberEntry::fromText(section), NumberEntry::fromText(added),
            added, NumberEntry::fromText(running)};
}

// Shows "kept" for a result that leaves its box alone, otherwise the number as the box would get
// it.
std::string shown(const Shown<double>& s) { return s.isKept() ? "kept" : formatDouble(*s.value()); }
std::string shown(const Shown<float>& s) { return s.isKept() ? "kept" : formatFloat(*s.value()); }

constexpr FlushType kValves = FlushType::FlushValves;
constexpr FlushType kTanks = FlushType::FlushTanksOrHotWater;

TEST(WaterPipeSizer, SizedSections)
{
    struct Case {
        Inputs in;
        const char* section;
        const char* total;
        const char* size;
        const char* percent;
        const char* why;
    };
    // The size is the first row whose cell is at least the total, and percent is total / cell *
    // 100 cut to two decimals toward minus infinity. With 10 units at 4 psi on valves, the cell is
    // 105 at 2 in, and 9.5238 becomes 9.52. With 105.01 units, the 105 cell is passed and the 350
    // cell at 2.5 in gives 30.003, which becomes 30. The section written is the entry plus one.
    const Case cases[] = {
        {inputs("4", kValves, "1", "10", "0"), "2", "10", "2", "9.52", "worked example: 10 / 105 = 9.5238"},
        {inputs("4", kValves, "1", "105", "0"), "2", "105", "2", "100", "a total equal to a cell takes its row"},
        {inputs("4", kValves, "1", "105.01", "0"), "2", "105.01", "2.5", "30", "just above: 105.01 / 350 = 30.003"},
        {inputs("4", kTanks, "3", "100", "0"), "4", "100", "2", "92.59", "flush tanks 100 / 108 = 92.592"},
        {inputs("5", kValves, "1", "-4", "0"), "2", "-4", "1.5", "-44.45", "-4 / 9 = -44.44.. cut downwards"},
        {inputs("3", kValves, "1", "6000", "0"), "2", "6000", "8", "40", "6000 / 15000"},
        {inputs("2", kTanks, "1", "99.99", "0"), "2", "99.99", "2", "99.98", "99.99 / 100 cut to 99.98"},
        {inputs("4", kValves, "7", "2.7", "10"), "8", "12.7", "2", "12.09", "running total 10 + 2.7; 12.7 / 105"},
        {inputs("4", kValves, "1", "", "15000"), "2", "15000", "8", "100", "blank units: the running total alone"},
        {inputs(" 3.0", kValves, "1", "10", "0"), "2", "10", "2", "14.28", "3.0 with a blank is 3 psi; 10 / 70"},
        {inputs("4", kValves, "abc", "10", "0"), "kept", "10", "2", "9.52", "a section that is no number stays"},
        {inputs("4", kValves, "1", "10.0", ""), "2", "10.0", "2", "9.52", "no running total: the units as typed"},
    };
    for (const Case& c : cases) {
        const Results r = calculate(c.in);
        // A Stop of None means every output was decided, so the fields below are meaningful.
        ASSERT_EQ(r.stop, Stop::None) << c.why;
        EXPECT_EQ(shown(r.sectionNumber), c.section) << c.why;
        EXPECT_EQ(r.totalText, c.total) << c.why;
        EXPECT_EQ(r.sizeWritten, c.size) << c.why;
        EXPECT_EQ(shown(r.percentLoaded), c.percent) << c.why;
    }
}

TEST(WaterPipeSizer, PressesThatStopBeforeWriting)
{
    struct Case {
        Inputs in;
        Stop stop;
        const char* why;
    };
    // The checks run in this order: friction must be one of the table's columns, then the units
    // must read, then the total must exist and not pass 15000. A missing total or one that
    // overflows also counts as OverLimit.
    const Case cases[] = {
        {inputs("6", kValves, "1", "10", "0"), Stop::FrictionNotInTable, "no 6 psi column"},
        {inputs("2.5", kValves, "1", "10", "0"), Stop::FrictionNotInTable, "no 2.5 psi column"},
        {inputs(" ", kValves, "1", "10", "0"), Stop::FrictionNotInTable, "blank friction"},
        {inputs("abc", kValves, "1", "1O", "0"), Stop::FrictionNotInTable, "the friction is checked first"},
        {inputs("4", kValves, "1", "1O", "0"), Stop::AdditionalUnitsNotANumber, "units mistyped: nothing changes"},
        {inputs("4", kValves, "1", "15001", "0"), Stop::OverLimit, "one unit above 15000"},
        {inputs("4", kValves, "1", "1", "15000"), Stop::OverLimit, "running total 15000 + 1"},
        {inputs("4", kValves, "1", "", ""), Stop::OverLimit, "no running total and no units: no total"},
        {inputs("4", kValves, "1", "1e308", "1e308"), Stop::OverLimit, "a total that overflows"},
    };
    for (const Case& c : cases) EXPECT_EQ(calculate(c.in).stop, c.stop) << c.why;
}

TEST(WaterPipeSizer, FirstUnreadableInputInReadingOrder)
{
    enum class Noted { None, Section, Units };
    struct Case {
        Inputs in;
        Noted noted;
        const char* why;
    };
    const Case cases[] = {
        {inputs("4", kValves, "1", "10", "0"), Noted::None, "every box a number"},
        {inputs("4", kValves, "1", "", "0"), Noted::None, "blank units add nothing, silently"},
        {inputs("4", kValves, "1", "10", ""), Noted::None, "the hidden running total counts as none"},
        {inputs("4", kValves, "1", "1O", "0"), Noted::Units, "units mistyped"},
        {inputs("4", kValves, "A1", "10", "0"), Noted::None, "a section label is carried as typed, silently"},
        {inputs("4", kValves, " ", "10", "0"), Noted::None, "so is a blank section number"},
        {inputs("4", kValves, "A1", "1O", "0"), Noted::Units, "beside a label, mistyped units are still named"},
        {inputs("abc", kValves, "abc", "1O", "0"), Noted::None, "a friction loss not in the table stops first"},
    };
    for (const Case& c : cases) {
        const Results r = calculate(c.in);
        // unreadable is checked against each entry of this press's inputs. In these cases the
        // section is never named: text that is not a number there is carried over silently.
        EXPECT_EQ(r.unreadable.is(c.in.sectionNumber), c.noted == Noted::Section) << c.why;
        EXPECT_EQ(r.unreadable.is(c.in.additionalSfu), c.noted == Noted::Units) << c.why;
        EXPECT_EQ(static_cast<bool>(r.unreadable), c.noted != Noted::None) << c.why;
    }
}

TEST(WaterPipeSizer, PercentThatCannotBeHeldIsKept)
{
    // -1e308 / 9 x 100 overflows double: the percent box keeps its text, the
    // section is still sized (1.5 in, the first row).
    const Results r = calculate(inputs("5", kValves, "1", "", "-1e308"));
    // The section is still sized even though its percent cannot be held.
    ASSERT_EQ(r.stop, Stop::None);
    EXPECT_EQ(r.sizeWritten, "1.5");
    EXPECT_TRUE(r.percentLoaded.isKept());
}

// Looks a fixture up by its caption. A misspelt caption throws, carrying that caption, instead of
// testing some other fixture.
const FixtureAdder& fixture(std::string_view caption)
{
    for (const FixtureAdder& f : water_sizing::kFixtureAdders)
        if (f.caption == caption) return f;
    throw std::out_of_range(std::string(caption));
}

TEST(WaterPipeSizerAdder, OnePressOfAFixtureButton)
{
    struct Case {
        const char* fixture;
        const char* units;
        bool hot;
        const char* after;
        bool unreadable;
        const char* why;
    };
    // A press adds the fixture's cold or hot load to the parsed box, and an empty box counts as 0.
    // From these cases, PRIVATE BATH adds 1.5, BATH GRP TANK adds 2.7 cold and 1.5 hot, and PRIV
    // WC TANK adds 5 (-3 + 5 = 2). A fixture with no hot load, pressed on hot, neither reads nor
    // writes the box, so letters there are not reported.
    const Case cases[] = {
        {"PRIVATE BATH", "", false, "1.5", false, "PRIVATE BATH on cold from an empty box"},
        {"BATH GRP TANK", "1.5", false, "4.2", false, "then BATH GRP TANK: 1.5 + 2.7"},
        {"BATH GRP TANK", "", true, "1.5", false, "BATH GRP TANK on hot"},
        {"URINAL", "10", false, "15", false, "URINAL adds 5"},
        {"WALL HYDR.", "10", false, "15", false, "WALL HYDR. adds 5"},
        {"PRIV WC TANK", "-3", false, "2", false, "PRIV WC TANK on -3"},
        {"PRIVATE SHW", "0", true, "2", false, "PRIVATE SHW on hot after Clear"},
        {"URINAL", "", true, "kept", false, "URINAL has no hot load: an empty box stays empty"},
        {"DRINKING FOUN.", "4", true, "kept", false, "DRINKING FOUN. has no hot load"},
        {"URINAL", "abc", true, "kept", false, "no hot load: the box is not read, so nothing to tell"},
        {"PRIV LAV", " ", false, "kept", true, "one blank is no number, and not empty"},
        {"PRIV LAV", "abc", false, "kept", true, "letters"},
    };
    for (const Case& c : cases) {
        // in is kept as a named local because unreadable is later checked against its
        // additionalSfuText member.
        const AdderInputs in{c.units, c.hot};
        const AdderResults r = addFixture(fixture(c.fixture), in);
        EXPECT_EQ(shown(r.additionalSfu), c.after) << c.why;
        EXPECT_EQ(r.unreadable.is(in.additionalSfuText), c.unreadable) << c.why;
        EXPECT_EQ(static_cast<bool>(r.unreadable), c.unreadable) << c.why;
    }
}

}  // namespace
