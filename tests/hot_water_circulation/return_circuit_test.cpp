/*
 * Tests the complex return circuit, in which each of fourteen sections takes a length, flow and
 * pipe size and gets a friction loss and a rate per 100 ft, plus a total head that includes the
 * valve loss. The frmcircuit window is driven through its section box arrays and the Command2
 * calculate button, and the return_circuit engine is called directly on Sections. Both check when
 * a section counts as unused, when it gets no figure, and when the total is withheld. The tests
 * also check the first box that is not a number, clearing, the data file record, and the help
 * page. Messages are collected in fake(), which the table tests reset before each case.
 */
#include <QTest>

#include "hot_water_circulation/frmcircuit.h"
#include "hot_water_circulation/return_circuit.h"
#include "support/data_files.h"
#include "support/help_text.h"
#include "support/window_test.h"

using namespace zorva;
using namespace zorva::test;

namespace {

// The head is psi x 2.31 cut, not rounded, to two decimals: 7.5 x 2.31 = 17.325 shows 17.32.
TEST(ReturnCircuitValve, ListedValvesInFeet)
{
    // psi x 2.31 cut to two decimals.
    const std::pair<double, double> cases[] = {{0, 0},     {5, 11.55}, {10, 23.1},  {15, 34.65},
                                               {20, 46.2}, {25, 57.75}, {30, 69.3}, {7.5, 17.32}};
    for (const auto& [psi, feet] : cases) EXPECT_DOUBLE_EQ(return_circuit::valveHeadFt(psi), feet) << psi;
}

class CircuitWindow : public DataFileWindowTest<frmcircuit> {
protected:
    // Sections are counted from 1 here and from 0 in the window's box arrays.
    void section(int k, const char* length, const char* flow, const char* size)
    {
        setTextOf(w->sectionLength[k - 1], length);
        setTextOf(w->sectionFlow[k - 1], flow);
        setTextOf(w->sectionSize[k - 1], size);
    }
    QString friction(int k) { return w->sectionFriction[k - 1]->text(); }
    QString rate(int k) { return w->sectionRate[k - 1]->text(); }
};

// The box arrays are bound to controls whose names do not follow section order, so a few of them
// are pinned. The C-factor opens at 140 and the fittings allowance at 50.
TEST_F(CircuitWindow, DesignValues)
{
    EXPECT_EQ(w->windowTitle(), "Complex Return Circuit ");
    EXPECT_EQ(text(w, "Label9(1)"), " Complex Hot Water Return Circuit  ");
    EXPECT_EQ(w->sectionLength[2]->objectName(), "Text3(1)");
    EXPECT_EQ(w->sectionLength[12]->objectName(), "Text25");
    EXPECT_EQ(w->sectionFlow[13]->objectName(), "Text28");
    EXPECT_EQ(w->sectionFriction[13]->objectName(), "Text42");
    EXPECT_EQ(w->sectionRate[0]->objectName(), "Text43");
    EXPECT_EQ(text(w, "Combo14"), "0");
    EXPECT_EQ(text(w, "Combo16"), "140");
    EXPECT_EQ(text(w, "Combo15"), "50");
    EXPECT_EQ(w->defaultButton(), control<QPushButton>(w, "Command2"));
}

TEST_F(CircuitWindow, WorkedSections)
{
    // With every section at 0, no section gets a friction or rate. The total is then the valve
    // loss alone, which the window opens at 0.
    click(w, "Command2");  // a new window: unused sections, the valve loss alone
    EXPECT_EQ(friction(1), "");
    EXPECT_EQ(rate(1), "");
    EXPECT_EQ(text(w, "Text58"), "0");

    section(1, "100", "2", "0.75");
    section(2, "50", "1", "0.5");
    type(w, "Combo17", "5");
    click(w, "Command2");
    // The rate is the friction per 100 ft of the section, cut to one decimal: 1.96 / 100 x 100 =
    // 1.96 shows 1.9. Section 2 gives 1.61 / 50 x 100 = 3.22, shown as 3.2.
    EXPECT_EQ(friction(1), "1.96");
    EXPECT_EQ(rate(1), "1.9") << "19.6 tenths cut";
    EXPECT_EQ(friction(2), "1.61");
    EXPECT_EQ(rate(2), "3.2");
    EXPECT_EQ(text(w, "Text58"), "15.12") << "1.96 + 1.61 + 11.55";

    // The 0.5 inch size takes the 0.545 bore, which raises the friction at the same length and
    // flow to 11.61.
    section(1, "100", "2", "0.5");
    click(w, "Command2");
    EXPECT_EQ(friction(1), "11.61");
    EXPECT_EQ(rate(1), "11.6");
    // A length of 0 beside a flow and size still counts as a used section, giving 0 friction and a
    // 0 rate.
    section(1, "0", "2", "0.5");
    click(w, "Command2");
    EXPECT_EQ(friction(1), "0") << "no length, no friction";
    EXPECT_EQ(rate(1), "0");
    EXPECT_TRUE(fake().messages.empty());
}

TEST_F(CircuitWindow, SizesAndMissingInputs)
{
    // 1, 1.0 and 1.025 are all read to the same bore. The size 3 is still worked, as a bore with a
    // friction figure.
    section(1, "100", "2", "1");
    section(2, "100", "2", "1.0");
    section(3, "100", "2", "3");
    section(4, "100", "2", "1.025");
    click(w, "Command2");
    EXPECT_EQ(friction(1), friction(2)) << "1 and 1.0 are one size";
    EXPECT_EQ(friction(1), friction(4)) << "1 takes the 1.025 bore";
    EXPECT_NE(friction(3), "");

    // Each of these three sections gets neither friction nor rate: a blank length, a negative
    // flow, or a size that is not a number.
    section(1, " ", "2", "1");     // blank length
    section(2, "100", "-2", "1");  // negative flow
    section(3, "100", "2", "1/2"); // size that is no number
    click(w, "Command2");
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(friction(k), "") << k;
        EXPECT_EQ(rate(k), "") << k;
    }

    // Without a C-factor no section is worked and there is no total. An unreadable valve loss, by
    // contrast, leaves the sections worked and empties only the total.
    type(w, "Combo16", "");
    click(w, "Command2");
    EXPECT_EQ(friction(4), "");
    EXPECT_EQ(text(w, "Text58"), "") << "no C-factor, no head";
    type(w, "Combo16", "140");
    type(w, "Combo17", "x");
    click(w, "Command2");
    EXPECT_NE(friction(4), "");
    EXPECT_EQ(text(w, "Text58"), "");
}

TEST_F(CircuitWindow, SectionWithInputsButNoFrictionLeavesNoTotal)
{
    // The worked total 15.12 = 1.96 + 1.61 + 11.55 with a third section beside it;
    // a box of a used section without a number is named by its column and section.
    struct Case {
        const char *length, *flow, *size, *total;
        QString message;
        const char* why;
    };
    const Case cases[] = {
        {"0", "0", "0", "15.12", {}, "an unused section as the window opens adds nothing"},
        {" ", " ", " ", "15.12", {}, "a wholly blank section adds nothing"},
        {"0", " ", "0", "15.12", {}, "blank and 0 mixed: still unused"},
        {"100", "2", "0", "", {}, "a size of 0 has no bore beside a length and flow"},
        {"100", " ", "0.75", "", "Please enter a number in the Total flow in section 3 box!",
         "a blank flow beside filled boxes"},
        {" ", "2", "0.75", "", "Please enter a number in the Length of section 3 box!",
         "a blank length beside filled boxes"},
        {"100", "2", "1/2", "", "Please enter a number in the Pipe Size of section 3 box!",
         "a size that is not a number"},
        {"100", "-2", "0.75", "", {}, "a negative flow cannot be worked out"},
        {"100", "2", "0.5", "26.73", {}, "a third worked section: 1.96 + 1.61 + 11.61 + 11.55"},
    };
    // Sections 1 and 2 hold the worked values in every case, and only section 3 changes. A section
    // that is used but gets no friction empties the total. Only a box that is blank or not a
    // number among filled boxes gives a message.
    for (const Case& c : cases) {
        section(1, "100", "2", "0.75");
        section(2, "50", "1", "0.5");
        section(3, c.length, c.flow, c.size);
        type(w, "Combo17", "5");
        fake().reset();
        click(w, "Command2");
        EXPECT_EQ(friction(1), "1.96") << c.why;
        EXPECT_EQ(friction(2), "1.61") << c.why;
        EXPECT_EQ(text(w, "Text58"), c.total) << c.why;
        EXPECT_EQ(fake().messageTexts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message}) << c.why;
    }
}

TEST_F(CircuitWindow, ClearAndDataFile)
{
    type(w, "Text59", "12/12/2026");
    type(w, "Text62", "HWCP-10abc");  // ten characters
    // The ten-character tag and the nine-character length are each stored in an eight-byte field,
    // which keeps only their first eight characters.
    section(1, "123.45678", "2", "0.75");
    section(14, "20", "0.5", "3");
    click(w, "Command2");
    saveAs(path("circuit.dat"));
    const QByteArray bytes = fileBytes(path("circuit.dat"));
    ASSERT_EQ(bytes.size(), frmcircuit::kRecordLength);
    EXPECT_EQ(bytes.mid(124, 8), QByteArray("HWCP-10a"));
    EXPECT_EQ(bytes.mid(140, 8), QByteArray("123.4567"));
    EXPECT_EQ(bytes.mid(660 + 16, 8), field("3", 8));
    // The record is written as 78 fields.
    EXPECT_EQ(w->record().fieldCount(), 78);

    // Clearing puts the section lengths and size combos back to 0 and the results and tag to a
    // single blank. The date stays.
    click(w, "Command1(2)");
    for (int k = 1; k <= 14; ++k) {
        EXPECT_EQ(w->sectionLength[k - 1]->text(), "0");
        EXPECT_EQ(w->sectionSize[k - 1]->currentText(), "0");
        EXPECT_EQ(friction(k), " ");
    }
    EXPECT_EQ(text(w, "Text62"), " ");
    EXPECT_EQ(text(w, "Text59"), "12/12/2026");

    openFile(path("circuit.dat"));
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_EQ(text(w, "Text62"), "HWCP-10a");
    EXPECT_EQ(w->sectionLength[0]->text(), "123.4567");
    EXPECT_EQ(w->sectionSize[13]->currentText(), "3");
    // The friction comes back from the file without a new calculation, as the message below
    // confirms.
    EXPECT_FALSE(friction(1).trimmed().isEmpty()) << "results come back without a new calculation";

    fake().messages.clear();
    // Clicking SaveAs at this point ends with the message that nothing was saved.
    click(w, "SaveAs");
    EXPECT_EQ(fake().messageTexts(), QStringList{"You didn't save anything!"});
}

TEST_F(CircuitWindow, HelpPage)
{
    click(w, "Command5");
    QWidget* help = findWindow("Complextext");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), "Complex Return Help Form");
    expectInOrder(helpText(help, 0), {"primary branch", "one-half gpm", "5 to 10 feet", "Allowance for Fittings:",
                                      "CRITICAL", "Total Friction Loss:"});
}

}  // namespace

namespace {

TEST(ReturnCircuitEngine, SectionsAndTotal)
{
    using namespace return_circuit;
    const auto n = [](double v) { return NumberEntry::number(v); };
    const NumberEntry blank = NumberEntry::blank();
    // Every section starts at 0, the first two take the worked values, and the third is the case's
    // section. The settings are C 140, fittings 50 and valve 5 psi.
    const auto inputs = [&](Section third) {
        Inputs in;
        for (Section& s : in.sections) s = {n(0), n(0), n(0)};
        in.sections[0] = {n(100), n(2), n(0.75)};
        in.sections[1] = {n(50), n(1), n(0.5)};
        in.sections[2] = third;
        in.cValue = n(140);
        in.fittingsPercent = n(50);
        in.valvePsi = n(5);
        return in;
    };
    struct Case {
        Section third;
        std::optional<double> friction, rate;
        const char* total;  // as the window writes it
        const char* why;
    };
    const Case cases[] = {
        {{n(0), n(0), n(0)}, std::nullopt, std::nullopt, "15.12", "worked: 1.96 + 1.61 + 11.55 valve head"},
        {{blank, blank, n(0)}, std::nullopt, std::nullopt, "15.12", "blank and 0: unused"},
        {{n(100), n(2), n(0.5)}, 11.61, 11.6, "26.73", "1/2 inch takes the 0.545 bore: + 11.61"},
        {{n(100), n(2), n(0)}, std::nullopt, std::nullopt, "", "a size of 0 beside a length and flow"},
        {{n(100), NumberEntry::notANumber(), n(0.75)}, std::nullopt, std::nullopt, "", "flow not a number"},
        {{n(0), n(2), n(0.5)}, 0, 0, "15.12", "no length, no friction; a length of 0 rates over 1 foot"},
    };
    for (const Case& c : cases) {
        const Results r = calculate(inputs(c.third));
        EXPECT_EQ(r.frictionFt[0], 1.96) << c.why;
        EXPECT_EQ(r.ratePer100Ft[0], 1.9) << c.why;
        EXPECT_EQ(r.frictionFt[1], 1.61) << c.why;
        // An empty optional means the section got no figure, which is different from a figure of
        // 0.
        EXPECT_EQ(r.frictionFt[2], c.friction) << c.why;
        EXPECT_EQ(r.ratePer100Ft[2], c.rate) << c.why;
        // totalFt is formatted as the window writes it, and an empty total is compared as an empty
        // string.
        EXPECT_EQ(r.totalFt ? formatDouble(*r.totalFt) : "", c.total) << c.why;
    }
    // With no valve loss the total is withheld, but each section is still worked.
    Inputs noValve = inputs({n(0), n(0), n(0)});
    noValve.valvePsi = blank;
    EXPECT_FALSE(calculate(noValve).totalFt) << "no valve loss, no head";
    EXPECT_EQ(calculate(noValve).frictionFt[0], 1.96) << "the sections do not need it";
}

}  // namespace

namespace {

// Notes the first box that is not a number, reading every section length, then every flow, then
// every size, then the valve loss, the fittings and the C-factor. A section is skipped when each
// of its boxes is blank or 0.
TEST(ReturnCircuitEngine, FirstBoxWithoutANumberIsNoted)
{
    using namespace return_circuit;
    const auto n = [](double v) { return NumberEntry::number(v); };
    const NumberEntry text = NumberEntry::notANumber(), blank = NumberEntry::blank();
    Inputs in;
    for (Section& s : in.sections) s = {n(0), n(0), n(0)};
    in.sections[0] = {n(100), n(2), n(0.75)};
    in.cValue = n(140);
    in.fittingsPercent = n(50);
    in.valvePsi = n(5);
    EXPECT_FALSE(calculate(in).unreadable) << "every used box has a number; unused sections are all 0";

    in.sections[5] = {blank, blank, blank};
    EXPECT_FALSE(calculate(in).unreadable) << "a wholly blank section is unused, not a box to fill";
    // A blank length counts once the same section has a flow or size.
    in.sections[1] = {blank, n(1), n(0.5)};
    EXPECT_TRUE(calculate(in).unreadable.is(in.sections[1].lengthFt)) << "a blank length of a used section";

    in.sections[1] = {n(50), text, n(0.5)};
    // A text flow in section 2 and a text length in section 10: the length is noted because every
    // length is read before any flow.
    in.sections[9] = {text, n(0), n(0)};
    EXPECT_TRUE(calculate(in).unreadable.is(in.sections[9].lengthFt)) << "every length is read before any flow";

    in.sections[1] = {n(50), n(1), n(0.5)};
    in.sections[9] = {n(0), n(0), n(0)};
    in.fittingsPercent = blank;
    in.cValue = text;
    EXPECT_TRUE(calculate(in).unreadable.is(in.fittingsPercent)) << "the fittings are read before the C-factor";
    in.valvePsi = text;
    EXPECT_TRUE(calculate(in).unreadable.is(in.valvePsi)) << "the valve loss is read before the fittings";
    // A text size in the last section is noted ahead of the unreadable valve loss, fittings and
    // C-factor.
    in.sections[13] = {n(0), n(0), text};
    EXPECT_TRUE(calculate(in).unreadable.is(in.sections[13].sizeIn)) << "the sections are read before the settings";
}

}  // namespace
