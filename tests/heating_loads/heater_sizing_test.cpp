// Building hot water loads: the hourly load, the heater input, kilowatts and
// storage, the totals and the print-preview page's own values.
#include <gtest/gtest.h>

#include <functional>

#include "common/numbers.h"
#include "heating_loads/building_heater_sizing.h"

namespace zorva::building_heater {
namespace {

// Entries as the boxes' texts give them.
SingleEntry single(const char* text) { return SingleEntry::fromText(text); }
// Tests the sizing calculation on its own, with no window. Inputs are built from box texts through
// SingleEntry and NumberEntry fromText, so blanks, empty texts and text that is no number arrive
// as the window gives them. calculate returns Results whose figures are Shown<double>: each holds
// a value, is emptied, or is kept, leaving its box's text alone. hourlyLoad sums the fixture rows,
// pageFigures forms the page's float values, and unreadable names the first input that is no
// number. initialStorage rebuilds the window's opening state, so each case changes only what it
// tests.
NumberEntry number(const char* text) { return NumberEntry::fromText(text); }
FixtureRow row(const char* quantity, const char* rate) { return {single(quantity), single(rate)}; }

// The window's initial inputs: 40 F in, 120 F hot and stored, SF 1.0, DF 1.00,
// 80 percent; all eighteen rows blank, the design rates of the storage mode.
Inputs initialStorage()
{
    Inputs in;
    // The eight left rows have blank quantities and the storage-mode rates, the same rates the
    // saved record holds.
    const char* leftRates[] = {"2", "5", "10", "5", "15", "10", "20", "20"};
    for (int i = 0; i < 8; ++i) in.rows.leftRows[i] = row(" ", leftRates[i]);
    in.rows.whirlpools = {single(" "), number("40")};
    const char* otherRates[] = {"15", "15", "20", "40", " ", " ", " ", " ", "7.5"};
    // The other rows start with empty quantities. Indexes 4 to 7 are user rows with blank rates,
    // and index 8 is the bathroom groups row at 7.5.
    for (int i = 0; i < 9; ++i) in.rows.otherRows[i] = row("", otherRates[i]);
    in.incomingF = number("40");
    in.hotWaterF = number("120");
    in.storageF = number("120");
    in.storageFactor = number("1.0");
    in.demandFactor = number("1.00");
    in.efficiencyPct = number("80");
    // The added kitchen and other values start empty and the two gallon values blank. The worked
    // examples show each total equal to its own figure, so neither adds anything.
    in.kitchenBtuh = in.otherBtuh = in.kitchenKw = in.otherKw = number("");
    in.kitchenGallons = in.otherGallons = number(" ");
    return in;
}

std::string shown(const Shown<double>& w)
{
    // A figure that is not kept shows its formatted value, or an empty string when it has none, so
    // one expected string covers every state.
    if (w.isKept()) return "(kept)";
    return w.value() ? formatDouble(*w.value()) : std::string();
}

TEST(BuildingHeaterSizing, StorageWorkedExamples)
{
    struct Case {
        const char* why;
        const char* hotWater;
        const char* stored;
        std::array<const char*, 9> expected;  // Text16, B, B total, W, W total, V, V total, adjusted flow
    } cases[] = {
        {"10 private lavs at 2 gph: 20 x 8.34 x 80 / 0.8, 166800 x 80 / 3414 / 10, 28.57",
         "120", "120", {"20", "16680", "16680", "3.9", "3.9", "28", "28", "20", "(kept)"}},
        {"hot and stored at 140: 20 x 8.34 x 100 / 0.8, 48.86 -> 4.8, 28.57 x 100 / 100",
         "140", "140", {"20", "20850", "20850", "4.8", "4.8", "28", "28", "20", "(kept)"}},
    };
    for (const auto& c : cases) {
        auto in = initialStorage();
        // Ten private lavs at 2 gph give the 20 gph load each case starts from.
        in.rows.leftRows[0].quantity = single("10");
        in.hotWaterF = number(c.hotWater);
        in.storageF = number(c.stored);
        const auto r = calculate(in);
        EXPECT_EQ(shown(r.hourlyTotal), c.expected[0]) << c.why;
        EXPECT_EQ(shown(r.inputBtuh), c.expected[1]) << c.why;
        EXPECT_EQ(shown(r.totalBtuh), c.expected[2]) << c.why;
        EXPECT_EQ(shown(r.electricKw), c.expected[3]) << c.why;
        EXPECT_EQ(shown(r.totalKw), c.expected[4]) << c.why;
        EXPECT_EQ(shown(r.storageGallons), c.expected[5]) << c.why;
        EXPECT_EQ(shown(r.totalGallons), c.expected[6]) << c.why;
        EXPECT_EQ(shown(r.adjustedFlowGph), c.expected[7]) << c.why;
        // The ninth entry is the fixture units, which storage mode leaves kept.
        EXPECT_EQ(shown(r.fixtureUnits), c.expected[8]) << c.why;
    }
}

TEST(BuildingHeaterSizing, InstantaneousWorkedExample)
{
    // 10 gpm, 98 percent: 10 x 60 x 8.34 x 80 / 0.98 = 408489.8; 4003200 / 3414 = 1172.58.
    auto in = initialStorage();
    // Instantaneous mode uses the design flow in gpm; with every row blank the fixture units come
    // to 0.
    in.instantaneous = true;
    in.designFlowGpm = number("10");
    in.efficiencyPct = number("98");
    const auto r = calculate(in);
    EXPECT_EQ(shown(r.fixtureUnits), "0");
    EXPECT_EQ(shown(r.inputBtuh), "408489");
    EXPECT_EQ(shown(r.totalBtuh), "408489");
    EXPECT_EQ(shown(r.electricKw), "117.2");
    EXPECT_EQ(shown(r.totalKw), "117.2");
    // In instantaneous mode the hourly, storage and adjusted-flow figures are kept rather than
    // calculated.
    for (const Shown<double>* kept : {&r.hourlyTotal, &r.storageGallons, &r.totalGallons, &r.adjustedFlowGph})
        EXPECT_TRUE(kept->isKept());
}

TEST(BuildingHeaterSizing, InstantaneousWithAnEmptyFlowWritesOnlyTheFixtureUnits)
{
    auto in = initialStorage();
    in.instantaneous = true;
    in.rows.leftRows[0] = row("4", "1");
    // The fixture units are 4 x 1 plus 2 x 3, which is 10.
    in.rows.otherRows[8] = row("2", "3");  // bathroom groups
    in.designFlowGpm = number("");
    // The empty flag is set together with the empty text. With it, the heat figures are kept and
    // only the fixture units are written.
    in.designFlowEmpty = true;
    const auto r = calculate(in);
    EXPECT_EQ(shown(r.fixtureUnits), "10");
    for (const Shown<double>* kept : {&r.hourlyTotal, &r.inputBtuh, &r.totalBtuh, &r.electricKw, &r.totalKw})
        EXPECT_TRUE(kept->isKept());
    // Blanks are not empty: the flow is then no number and nothing is formed.
    in.designFlowGpm = number(" ");
    // A blank flow with the flag cleared is read as a number, fails, and leaves the heat figures
    // empty.
    in.designFlowEmpty = false;
    const auto blank = calculate(in);
    EXPECT_EQ(shown(blank.inputBtuh), "");
    EXPECT_EQ(shown(blank.totalBtuh), "");
    EXPECT_EQ(shown(blank.electricKw), "");
}

TEST(BuildingHeaterSizing, HourlyLoadOfEveryRowKind)
{
    struct Case {
        const char* why;
        std::function<void(FixtureRows&)> set;
        const char* load;  // "" = missing
    } cases[] = {
        {"all rows blank", [](FixtureRows&) {}, "0"},
        {"whirlpool 2 x 40", [](FixtureRows& r) { r.whirlpools.quantity = single("2"); }, "80"},
        {"whirlpool rate emptied, quantity blank",
         [](FixtureRows& r) { r.whirlpools.rate = number(""); }, ""},
        {"every left row once: 2+5+10+5+15+10+20+20",
         [](FixtureRows& r) { for (auto& row : r.leftRows) row.quantity = single("1"); }, "87"},
        {"user row 3 x 12.5 and bathroom 2 x 7.5",
         [](FixtureRows& r) { r.otherRows[4] = row("3", "12.5"); r.otherRows[8].quantity = single("2"); }, "52.5"},
        {"0.1 x 3 rounded once to single: 0.3f widened",
         [](FixtureRows& r) { r.leftRows[0] = row("3", "0.1"); }, "0.300000011920929"},
        {"quantity zero with a user rate left blank adds nothing",
         [](FixtureRows& r) { r.otherRows[4].quantity = single("0"); }, "0"},
        {"a typed quantity that is no number", [](FixtureRows& r) { r.leftRows[2].quantity = single("1O"); }, ""},
        {"a user row with a quantity and a blank rate adds nothing",
         [](FixtureRows& r) { r.otherRows[5].quantity = single("4"); r.leftRows[0].quantity = single("1"); }, "2"},
        {"a user row with a quantity and a rate that is no number",
         [](FixtureRows& r) { r.otherRows[5] = row("4", "2 gph"); }, ""},
        {"negative quantity counts as typed", [](FixtureRows& r) { r.leftRows[1].quantity = single("-2"); }, "-10"},
    };
    // Each case starts from the opening rows. The 0.1 case shows the product is formed in single
    // precision and then widened, giving 0.300000011920929 instead of 0.3.
    for (const auto& c : cases) {
        auto in = initialStorage();
        c.set(in.rows);
        // hourlyLoad reads the rows alone and returns no value when a needed entry is no number.
        const auto q = hourlyLoad(in.rows);
        EXPECT_EQ(q ? formatDouble(*q) : std::string(), c.load) << c.why;
    }
}

TEST(BuildingHeaterSizing, MissingLoadEmptiesEveryFigure)
{
    // The Whirlpools rate emptied: no load, so no input, kilowatts, storage or
    // adjusted flow, and no totals built on them.
    auto in = initialStorage();
    in.rows.leftRows[0].quantity = single("10");
    in.rows.whirlpools.rate = number("");
    in.kitchenBtuh = number("1000");
    // The kitchen value does not help: with no load, every figure, totals included, is emptied.
    const auto r = calculate(in);
    for (const Shown<double>* w : {&r.hourlyTotal, &r.inputBtuh, &r.totalBtuh, &r.electricKw, &r.totalKw,
                                   &r.storageGallons, &r.totalGallons, &r.adjustedFlowGph})
        EXPECT_TRUE(w->isEmptied());
}

TEST(BuildingHeaterSizing, FailuresOfTheDesignInputs)
{
    struct Case {
        const char* why;
        std::function<void(Inputs&)> set;
        const char* btuh;
        const char* btuhTotal;
        const char* kw;
        const char* gallons;
        const char* gallonsTotal;
        const char* adjusted;
    } cases[] = {
        {"efficiency 0: division by zero; kilowatts still formed",
         [](auto& in) { in.efficiencyPct = number("0"); }, "", "", "3.9", "28", "28", "20"},
        {"storage temperature equal to incoming", [](auto& in) { in.storageF = number("40"); },
         "16680", "16680", "3.9", "", "", "20"},
        {"demand factor no number: the adjusted flow keeps its text",
         [](auto& in) { in.demandFactor = number("x"); }, "", "", "", "", "", "(kept)"},
        {"hot water equal to incoming: a rise of 0 is no failure",
         [](auto& in) { in.hotWaterF = number("40"); }, "0", "0", "0", "0", "0", "20"},
        {"hot water below incoming: negative, cut downwards (-1668 / 0.8; -4.89 to -5 tenths; -3.57 to -4)",
         [](auto& in) { in.hotWaterF = number("30"); }, "-2085", "-2085", "-0.5", "-4", "-4", "20"},
        {"kitchen and other added to the totals",
         [](auto& in) { in.kitchenBtuh = number("1000"); in.otherBtuh = number(" 20 "); in.kitchenKw = number("1.5");
                        // Totals add the extra values: 16680 + 1000 + 20 = 17700 Btu/h and 28 + 50
                        // + 7 = 85 gallons, with the padded " 20 " reading as 20.
                        in.kitchenGallons = number("50"); in.otherGallons = number("7"); },
         "16680", "17700", "3.9", "28", "85", "20"},
        {"a kitchen value that is no number leaves its total without a value",
         [](auto& in) { in.kitchenBtuh = number("abc"); in.otherGallons = number("--"); },
         "16680", "", "3.9", "28", "", "20"},
    };
    // By the table, efficiency 0 empties only the Btu/h figures, while a temperature rise of 0
    // gives zeros rather than failures.
    for (const auto& c : cases) {
        auto in = initialStorage();
        // Each case starts from the 20 gph load of the storage example.
        in.rows.leftRows[0].quantity = single("10");
        c.set(in);
        const auto r = calculate(in);
        EXPECT_EQ(shown(r.inputBtuh), c.btuh) << c.why;
        EXPECT_EQ(shown(r.totalBtuh), c.btuhTotal) << c.why;
        EXPECT_EQ(shown(r.electricKw), c.kw) << c.why;
        EXPECT_EQ(shown(r.storageGallons), c.gallons) << c.why;
        EXPECT_EQ(shown(r.totalGallons), c.gallonsTotal) << c.why;
        EXPECT_EQ(shown(r.adjustedFlowGph), c.adjusted) << c.why;
    }
}

TEST(BuildingHeaterSizing, PageValues)
{
    struct Case {
        const char* why;
        std::optional<float> q, df, sf;
        const char* adjusted;
        const char* storage;
    } cases[] = {
        {"125 x 0.75 = 93.75; 93.75 / 0.7 = 133.9", 125.0f, 0.75f, 1.0f, "93", "133"},
        {"0.7 held below its decimal value: 99.99999", 100.0f, 1.0f, 0.7f, "100", "99"},
        {"no total", std::nullopt, 1.0f, 1.0f, "", ""},
        {"no demand factor", 100.0f, std::nullopt, 1.0f, "", ""},
        {"no storage factor", 100.0f, 1.0f, std::nullopt, "100", ""},
        {"a product beyond single precision; none of it stored", 3e38f, 3e38f, 0.0f, "", "0"},
    };
    // In the last case 3e38 x 3e38 exceeds single precision, so no adjusted demand is formed,
    // while the zero storage factor still gives storage 0.
    for (const auto& c : cases) {
        // A missing value becomes a blank entry, which pageFigures forms no figure from.
        const auto entry = [](std::optional<float> v) { return v ? SingleEntry::number(*v) : SingleEntry::blank(); };
        const PageFigures f = pageFigures({entry(c.q), entry(c.df), entry(c.sf)});
        const auto& a = f.adjustedDemand;
        const auto& s = f.buildingStorage;
        // The adjusted demand is formatted as a float and the storage as a double.
        EXPECT_EQ(a ? formatFloat(*a) : std::string(), c.adjusted) << c.why;
        EXPECT_EQ(s ? formatDouble(*s) : std::string(), c.storage) << c.why;
    }
}

// Which input the calculation names when it meets boxes that hold no number:
// the first in the order the window reads them, where that input is needed.
TEST(BuildingHeaterSizing, FirstUnreadableInputInTheOrderTheWindowReadsThem)
{
    using Change = std::function<void(Inputs&)>;
    using Noted = std::function<const void*(const Inputs&)>;
    // none marks a case that expects no unreadable input.
    const Noted none = [](const Inputs&) -> const void* { return nullptr; };
    // Switches a case to instantaneous mode with a readable 10 gpm flow, so only the change under
    // test can be unreadable.
    const auto instantaneous = [](Inputs& in) {
        in.instantaneous = true;
        in.designFlowGpm = number("10");
    };
    struct Case {
        const char* why;
        Change change;
        Noted noted;
    } cases[] = {
        {"the window as it opens: blank quantities, blank rates, blank added values",
         [](Inputs&) {}, none},
        {"the first quantity of the left column before a user row's",
         [](Inputs& in) {
             in.rows.leftRows[0].quantity = single("ten");
             in.rows.otherRows[7].quantity = single("x");
         },
         [](const Inputs& in) -> const void* { return &in.rows.leftRows[0].quantity; }},
        {"the other storage is read after the quantities, before the rates",
         [](Inputs& in) {
             // The left rate x is read after otherGallons, so the gallons are noted first even
             // though the row comes earlier.
             in.rows.leftRows[0] = row("10", "x");
             in.otherGallons = number("y");
         },
         [](const Inputs& in) -> const void* { return &in.otherGallons; }},
        {"the storage temperature is read before the bathroom groups",
         [](Inputs& in) {
             in.rows.otherRows[8].quantity = single("two");
             in.storageF = number("hot");
         },
         [](const Inputs& in) -> const void* { return &in.storageF; }},
        {"the bathroom groups before the first user row's rate",
         [](Inputs& in) {
             // A single blank rate on a user row with a quantity adds nothing and is not noted, so
             // the bathroom quantity is the first unreadable input.
             in.rows.otherRows[4] = row("3", " ");
             in.rows.otherRows[8].quantity = single("two");
         },
         [](const Inputs& in) -> const void* { return &in.rows.otherRows[8].quantity; }},
        {"the first user row's rate after the second's",
         [](Inputs& in) {
             // Both user rates are text; the second row's rate is read first, so it is the one
             // noted.
             in.rows.otherRows[4] = row("3", "x");
             in.rows.otherRows[5] = row("2", "y");
         },
         [](const Inputs& in) -> const void* { return &in.rows.otherRows[5].rate; }},
        {"a blank rate of a row with fixtures adds nothing", [](Inputs& in) { in.rows.leftRows[2] = row("1", ""); },
         none},
        {"so does a user row's single blank", [](Inputs& in) { in.rows.otherRows[4] = row("3", " "); }, none},
        {"a rate that is text is noted on a row with no fixtures too",
         [](Inputs& in) { in.rows.leftRows[2] = row(" ", "ten"); },
         [](const Inputs& in) -> const void* { return &in.rows.leftRows[2].rate; }},
        {"the Whirlpools rate is needed without whirlpools",
         [](Inputs& in) { in.rows.whirlpools.rate = number(""); },
         [](const Inputs& in) -> const void* { return &in.rows.whirlpools.rate; }},
        {"the incoming temperature before the efficiency",
         [](Inputs& in) {
             in.incomingF = number("x");
             in.efficiencyPct = number("y");
         },
         [](const Inputs& in) -> const void* { return &in.incomingF; }},
        {"the kitchen kilowatts, text", [](Inputs& in) { in.kitchenKw = number("5 kW"); },
         [](const Inputs& in) -> const void* { return &in.kitchenKw; }},
        {"instantaneous: the storage inputs are not needed",
         [&](Inputs& in) {
             // In instantaneous mode the storage temperature, storage factor and kitchen gallons
             // are not read, so their bad texts are not noted.
             instantaneous(in);
             in.storageF = number("x");
             in.storageFactor = number("y");
             in.kitchenGallons = number("z");
         },
         none},
        {"instantaneous with an empty total: nothing after the rows is needed",
         [&](Inputs& in) {
             instantaneous(in);
             in.designFlowGpm = number("");
             in.designFlowEmpty = true;
             // With an empty flow the later inputs, here the incoming temperature, are not read.
             in.incomingF = number("x");
         },
         none},
        {"instantaneous with blanks in the total: the flow is needed",
         [&](Inputs& in) {
             instantaneous(in);
             in.designFlowGpm = number("  ");
         },
         [](const Inputs& in) -> const void* { return &in.designFlowGpm; }},
        {"instantaneous: the design flow after the design inputs, before the added values",
         [&](Inputs& in) {
             instantaneous(in);
             in.designFlowGpm = number("x");
             in.kitchenBtuh = number("y");
         },
         [](const Inputs& in) -> const void* { return &in.designFlowGpm; }},
        {"instantaneous: the hidden demand factor is still needed",
         [&](Inputs& in) {
             instantaneous(in);
             // The demand factor is read in instantaneous mode even though its box is hidden
             // there.
             in.demandFactor = number("");
         },
         [](const Inputs& in) -> const void* { return &in.demandFactor; }},
    };
    for (const auto& c : cases) {
        auto in = initialStorage();
        c.change(in);
        const Results r = calculate(in);
        // input() gives the address of the noted entry inside in, so noted is called on the same
        // in for the pointers to match; nullptr means nothing was noted.
        EXPECT_EQ(r.unreadable.input(), c.noted(in)) << c.why;
    }
}

TEST(BuildingHeaterSizing, PageNamesTextButNotBlanks)
{
    PageInputs in{single("abc"), single("x"), single("y")};
    // The total is read first, so its text is noted before the other two.
    EXPECT_TRUE(pageFigures(in).unreadable.is(in.total));
    in.total = single("");  // a window not yet calculated
    // An empty total is not noted, so the demand factor is the next input read.
    EXPECT_TRUE(pageFigures(in).unreadable.is(in.demandFactor));
    in.demandFactor = single(" ");
    // A blank demand factor is not noted either, so the storage factor comes next.
    EXPECT_TRUE(pageFigures(in).unreadable.is(in.storageFactor));
    in.storageShown = false;  // the instantaneous page has no storage line
    // Without the storage line the storage factor is not read, and unreadable tests false when
    // nothing is noted.
    EXPECT_FALSE(pageFigures(in).unreadable);
}

TEST(BuildingHeaterSizing, ModeDefaultsAreNumbersInTheOrderTheModeWritesThem)
{
    // Fifteen defaults, with Private Lavs first, Bathroom Grp. at index 13 and the efficiency
    // last.
    ASSERT_EQ(kModeDefaults.size(), 15u);
    EXPECT_STREQ(kModeDefaults.front().row, "Private Lavs");
    EXPECT_STREQ(kModeDefaults[13].row, "Bathroom Grp.");
    EXPECT_STREQ(kModeDefaults.back().row, "Water Heater Efficiency");
    for (const ModeDefault& m : kModeDefaults)
        for (const char* text : {m.storage, m.instantaneous}) {
            // Both the storage and instantaneous texts of each default must parse as numbers above
            // zero.
            const auto v = parseDouble(text);
            ASSERT_TRUE(v) << m.row;
            EXPECT_GT(*v, 0.0) << m.row;
        }
    // The instantaneous demand factor text reads as exactly 1.
    EXPECT_EQ(parseDouble(kInstantaneousDemandFactor), 1.0);
}

}  // namespace
}  // namespace zorva::building_heater
