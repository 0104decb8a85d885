// The end of the tabulation grid in the six section sizers: what a Calculate
// does with the row counter at and beyond the last data row of its grid. The
// census warning near the end is shown, a section that finds no row says so
// every time ("The tabulation form is full ..."), no row is ever written over,
// and the sizer still sizes, counts and totals the section.
//
// One row a sizer: how a fresh sizer is set up and a section entered, then its
// presses in order. A fresh press starts from a new sizer whose grid already
// holds an earlier section in every data row, so that a row written where none
// should be shows; a press that is not fresh goes on from the one before, as an
// engineer's run does. The expected rows and messages follow the end-of-grid
// rule of SectionTabulation::place: the counter c read at the start of the
// press writes data row c + 1 while that row exists, and the census warnings
// come at their counters. How the counter steps past the end, and how a
// counter that is not a whole number is read, is each sizer's own: the water
// and drain counters stop at 31, the gas ones round a fraction half to even
// and read text as 0, the rainwater one keeps a counter that is no number.
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "common/tabulation_form.h"
#include "gas_piping/frmGas.h"
#include "gas_piping/frmMed.h"
#include "sanitary/frmsanSizer.h"
#include "storm/SiteSTorm.h"
#include "storm/frmStorm2.h"
#include "support/window_test.h"
#include "water_sizing/frmPSizer.h"

namespace zorva::test {
namespace {

// A cell of an expected row that the case does not pin.
const QString kAnyCell;
// An expected cell "=Text18" is the text the sizer shows in its box Text18
// after the press: the row holds what the sizer shows.
QString shownIn(const char* box) { return QStringLiteral("=") + QString::fromLatin1(box); }

// The census warnings, as each grid's census gives them.
const QString kWaterWarning = QStringLiteral("Out of spaces, record values and continue");       // counter 28
const QString kDrainWarning = QStringLiteral("Out of spaces. Record values and continue");       // counter 28
const QString kMedWarning = QStringLiteral("Out of space, save results and proceed");            // counter 29
const QString kFuelWarning = QStringLiteral("Out of spaces, record results and continue");       // counter 28
const QString kRoofWarning = QStringLiteral("Out of spaces. Record Results and continue.");      // counter 28
const QString kRoofLastWarning = QStringLiteral("Out of space, save results and proceed");       // counter 29
const QString kSewerWarning = QStringLiteral("Out of spaces. Record results and continue.");     // counter 18
const QString kFull = kTabulationFullMessage;

struct BoxText {
    const char* box;
    const char* text;
};

// One or more presses of Calculate with the same section, and what they leave.
struct Press {
    bool fresh = true;               // on a fresh sizer (see above), or on the sizer as the press before left it
    const char* counter = nullptr;   // typed into the row counter box first; nullptr: left as it is
    const char* section = nullptr;   // the section's load or area; nullptr: the sizer's own section
    int times = 1;                   // presses of that section, one after another
    QStringList messages = {};       // every message of these presses, in order
    int row = 0;                     // the data row the last press writes, 0 for none; a run of presses
                                     // writes the rows up to it, one a press
    std::optional<QStringList> cells = std::nullopt;  // columns 1 .. of that row; nullopt: the sizer's section row
    const char* counterAfter = "";   // the row counter box after the presses
    std::vector<BoxText> boxes = {}; // further boxes of the sizer after the presses
    const char* why = "";
};

template <typename W>
QWidget* openSizer()
{
    return open<W>();
}
template <typename G>
TabulationForm* gridOf()
{
    return push<G>();  // created hidden if need be
}

struct Sizer {
    const char* name;
    QWidget* (*open)();                     // a fresh sizer
    TabulationForm* (*grid)();              // its tabulation window
    std::vector<const char*> clicks = {};   // pressed on a fresh sizer first (an option, closing a helper)
    std::vector<BoxText> design = {};       // then typed: the design values
    std::vector<BoxText> eachSection = {};  // typed before each section
    const char* sectionBox;                 // the new load or area of a section
    const char* calculate;                  // the Calculate button
    const char* counterBox;                 // the hidden row counter
    const char* section;                    // the section most presses enter
    QStringList titles;                     // row 0 as Calculate writes it
    // Columns 1 .. of the row that section writes on a fresh sizer; columns
    // past the list are not pinned.
    QStringList sectionCells = {};
    // A box that shows that section on a fresh sizer whether or not it gets a
    // row, and its text, checked after each fresh press of the section.
    std::optional<BoxText> shown = std::nullopt;
    std::vector<Press> presses = {};
};

std::vector<Sizer> sizers()
{
    return {
        {
            .name = "water pipe sizer frmPSizer (30 rows)",
            .open = openSizer<frmPSizer>, .grid = gridOf<frmWtrGrid>,
            .sectionBox = "Text5", .calculate = "Command1", .counterBox = "Text3(0)", .section = "10",
            .titles = {"Section", "New S.F.U.", "Total S.F.U", "Diameter", "% Loaded"},
            // 10 S.F.U. of flush tanks at 4 psi/100 ft: 2 in, which carries 105: 10/105 = 9.52 %.
            .sectionCells = {"10", "10", "2", "9.52"},
            .shown = BoxText{"Text6", "10"},
            .presses =
                {
                    {.counter = "27", .row = 28, .counterAfter = "28", .why = "row 28, no message"},
                    {.counter = "28", .messages = {kWaterWarning}, .row = 29, .counterAfter = "29",
                     .why = "warning, then the last row"},
                    {.counter = "29", .messages = {kFull}, .counterAfter = "30", .why = "no row 30: said so"},
                    {.counter = "30", .messages = {kFull}, .counterAfter = "31", .why = "no row 31: said so"},
                    {.counter = "31", .messages = {kFull}, .counterAfter = "31", .why = "counter stops at 31"},
                },
        },
        {
            .name = "sanitary drain sizer frmsanSizer (30 rows)",
            .open = openSizer<frmsanSizer>, .grid = gridOf<frmSanGrid>,
            .sectionBox = "Text5", .calculate = "Command1", .counterBox = "Text3(0)", .section = "1",
            .titles = {"Section", "New D.F.U.", "Total D.F.U", "Slope(In/Ft)", "Diameter", "% Loaded"},
            .presses =
                {
                    {.row = 1, .counterAfter = "1", .why = "a first section"},
                    {.fresh = false, .counter = "27", .row = 28, .counterAfter = "28", .why = "row 28, no message"},
                    // Three sections of 1 D.F.U. at 1/8 in/ft: 3 in, which carries 36: 3/36 = 8.33 %.
                    {.fresh = false, .messages = {kDrainWarning}, .row = 29,
                     .cells = QStringList{"1", "3", "1/8", "3", "8.33"}, .counterAfter = "29",
                     .why = "the warning, then row 29 is still written"},
                    {.fresh = false, .messages = {kFull}, .counterAfter = "30",
                     .why = "no row 30: said so, the counter counts on"},
                    {.fresh = false, .messages = {kFull}, .counterAfter = "31", .why = "said again"},
                    {.fresh = false, .messages = {kFull}, .counterAfter = "31",
                     .boxes = {{"Text6", "6"}, {"Text1", "7"}},
                     .why = "the counter stops at 31; the six sections are still totalled and numbered"},
                },
        },
        {
            .name = "medical gas sizer frmMed (30 rows)",
            .open = openSizer<frmMed>, .grid = gridOf<frmMedGrid>,
            // Compressed air, the flow calculator closed; 100 ft, 5 psi at 50 psig; a use factor of 100 %.
            .clicks = {"Option3", "Command10"},
            .design = {{"Text4", "100"}, {"Text6", "5"}, {"Text15", "50"}},
            .eachSection = {{"Text5", "100"}},
            .sectionBox = "Text8", .calculate = "Command4", .counterBox = "Text14", .section = "10",
            .titles = {"Section", "New Flow", "Tot.Flow", "Pipe Size", "% Loaded"},
            // 10 SCFM of air: Pm = 62.2, S = 0.01, d = 0.0507 (600^1.857 / 0.01 / 62.2)^0.2 = 0.600: 3/4 in.
            .sectionCells = {"10", "10", "0.75", shownIn("Text18")},
            .shown = BoxText{"Text11", "10"},
            .presses =
                {
                    {.counter = "0", .row = 1, .counterAfter = "1", .why = "first row"},
                    {.counter = "27", .row = 28, .counterAfter = "28", .why = "row 28"},
                    {.counter = "28", .row = 29, .counterAfter = "29", .why = "the last row, no message"},
                    {.counter = "29", .messages = {kMedWarning}, .counterAfter = "30",
                     .why = "the grid's warning; no row"},
                    {.counter = "30", .messages = {kFull}, .counterAfter = "31", .why = "no row 31: said so"},
                    {.counter = "31", .messages = {kFull}, .counterAfter = "32", .why = "and again, the counter goes on"},
                    {.counter = "-1", .messages = {kFull}, .counterAfter = "0",
                     .why = "below 0: no row, said so; counts on to 0"},
                    {.counter = "2.5", .row = 3, .counterAfter = "3", .why = "2.5 counts as 2, half to even"},
                    {.counter = "3.5", .row = 5, .counterAfter = "5", .why = "3.5 counts as 4"},
                    {.counter = "abc", .row = 1, .counterAfter = "1", .why = "no number counts as 0"},
                    {.counter = "", .row = 1, .counterAfter = "1", .why = "empty counts as 0"},
                    {.counter = "40000", .row = 1, .counterAfter = "1", .why = "out of the 16-bit range counts as 0"},
                    {.counter = "32767", .messages = {kFull}, .counterAfter = "32767",
                     .why = "the largest counter stays"},
                    // A run that fills the grid and goes past it.
                    {.section = "1", .times = 29, .row = 29, .cells = QStringList{}, .counterAfter = "29",
                     .why = "29 sections fill the grid without a message"},
                    {.fresh = false, .section = "1", .times = 2, .messages = {kMedWarning, kFull},
                     .counterAfter = "31", .boxes = {{"Text10", "31"}},
                     .why = "two more: the warning, then said so; the first row is not written over"},
                },
        },
        {
            .name = "fuel gas sizer frmGas (30 rows)",
            .open = openSizer<frmGas>, .grid = gridOf<frmGasGrid>,
            // A low-pressure section: 100 ft, 20 % fittings, 0.5 in w.c. drop, gravity 0.65.
            .eachSection = {{"Text4", "100"}, {"Combo1", "20"}, {"Text6", "0.5"}, {"Text7", "0.65"}},
            .sectionBox = "Text8", .calculate = "Command4", .counterBox = "Text14", .section = "500",
            .titles = {"Section", "New Flow", "Tot.Flow", "Pipe Size", "% Loaded"},
            // The low pressure steel worked example: 500 cfh on 1-1/2 in, 79.92 % loaded.
            .sectionCells = {"500", "500", "1.5", "79.92"},
            .shown = BoxText{"Text10", "1"},
            .presses =
                {
                    {.counter = "0", .row = 1, .counterAfter = "1", .why = "first row"},
                    {.counter = "27", .row = 28, .counterAfter = "28", .why = "last row before the warning"},
                    {.counter = "28", .messages = {kFuelWarning}, .row = 29, .counterAfter = "29",
                     .why = "warning, then the last row"},
                    {.counter = "29", .messages = {kFull}, .counterAfter = "30",
                     .why = "past the end: no row, and said so"},
                    {.counter = "40", .messages = {kFull}, .counterAfter = "41", .why = "far past the end"},
                    {.counter = "-1", .messages = {kFull}, .counterAfter = "0",
                     .why = "a negative counter names no row"},
                    {.counter = "2.5", .row = 3, .counterAfter = "3", .why = "a half goes to the even neighbour"},
                    {.counter = " 3.5 ", .row = 5, .counterAfter = "5",
                     .why = "blanks ignored, a half to the even neighbour"},
                    {.counter = "abc", .row = 1, .counterAfter = "1", .why = "no number counts as 0"},
                    {.counter = "4294967296", .row = 1, .counterAfter = "1", .why = "beyond 32 bits counts as 0"},
                    {.counter = "2147483647", .messages = {kFull}, .counterAfter = "2147483647",
                     .why = "the largest counter does not move"},
                    // A run of 1 cfh sections that fills the grid and goes past it.
                    {.section = "1", .times = 28, .row = 28, .cells = QStringList{kAnyCell, "28"},
                     .counterAfter = "28", .why = "28 sections without a message"},
                    {.fresh = false, .section = "1", .messages = {kFuelWarning}, .row = 29,
                     .cells = QStringList{kAnyCell, "29"}, .counterAfter = "29",
                     .why = "the 29th section warns and takes the last row"},
                    {.fresh = false, .section = "2", .messages = {kFull}, .counterAfter = "30",
                     .why = "every later section is told"},
                    {.fresh = false, .section = "3", .messages = {kFull}, .counterAfter = "31",
                     .boxes = {{"Text13", "34"}},
                     .why = "and again; the sections are still totalled: 28 + 1 + 2 + 3 cfh"},
                },
        },
        {
            .name = "rainwater conductor sizer frmStorm2 (30 rows)",
            .open = openSizer<frmStorm2>, .grid = gridOf<frmStmGrid>,
            // Rainfall 4 in/h at slope 1.04 % and n = .0145, as the worked examples.
            .design = {{"Text4", "4"}, {"Combo1", "1.04"}, {"Text12", ".0145"}},
            .sectionBox = "Text6", .calculate = "Command4", .counterBox = "Text14", .section = "1000",
            .titles = {"Section", "SLOPE (%)", "Flow(CFS)", "Total(CFS)", "Area(S.F.)", "Total (S.F.)", "Size (Inch)",
                       "% Loaded"},
            .presses =
                {
                    {.counter = "27", .row = 28, .counterAfter = "28", .why = "row 28, no message"},
                    {.fresh = false, .messages = {kRoofWarning}, .row = 29,
                     .cells = QStringList{kAnyCell, kAnyCell, kAnyCell, "1000"}, .counterAfter = "29",
                     .why = "counter 28: warning, then the last row"},
                    {.fresh = false, .messages = {kRoofLastWarning}, .counterAfter = "30", .boxes = {{"Text7", "30"}},
                     .why = "counter 29: the grid is full and its second warning says so"},
                    {.fresh = false, .times = 2, .messages = {kFull, kFull}, .counterAfter = "32",
                     .boxes = {{"Text7", "32"}, {"Text8", "5000"}},
                     .why = "counter 30 and on: each section without a row says so; the sections still "
                            "accumulate and the last row keeps its section"},
                    {.counter = "abc", .section = "10000", .messages = {kFull}, .counterAfter = "abc",
                     .boxes = {{"Text7", " "}, {"Text8", "10000"}},
                     .why = "a counter that is no number keeps its boxes and tabulates nothing"},
                },
        },
        {
            .name = "storm sewer sizer SiteSTorm (20 rows)",
            .open = openSizer<SiteSTorm>, .grid = gridOf<frmSITGrid>,
            // Rainfall 4 in/h, runoff coefficient 1.0, slope 1 %, n = .0145.
            .design = {{"Text1", "4"}, {"Text4", "1.0"}, {"Text14", "1"}, {"Text15", ".0145"}},
            .sectionBox = "Text2", .calculate = "Command5", .counterBox = "Text17", .section = "1000",
            .titles = {"Section", "SLOPE (%)", "Flow(CFS)", "Total(CFS)", "Size(In.)", "% Loaded"},
            .presses =
                {
                    {.counter = "17", .row = 18, .counterAfter = "18", .why = "row 18, no message"},
                    {.fresh = false, .messages = {kSewerWarning}, .row = 19, .counterAfter = "19",
                     .why = "counter 18: the warning, then the last row"},
                    {.fresh = false, .times = 2, .messages = {kFull, kFull}, .counterAfter = "21",
                     .boxes = {{"Text5", "21"}},
                     .why = "counter 19 and on: each section without a row says so; the last row keeps its "
                            "section"},
                },
        },
    };
}

QStringList gridRow(const TabulationForm* grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid->columns(); ++c) cells << grid->cell(row, c);
    return cells;
}

// The row a press is expected to write: its number, then the pinned cells,
// the others as they stand.
QStringList expectedRow(QWidget* sizer, int row, const QStringList& pinned, const QStringList& actual)
{
    QStringList expected{QString::number(row)};
    for (int c = 1; c < actual.size(); ++c) {
        const QString pin = c - 1 < pinned.size() ? pinned[c - 1] : kAnyCell;
        if (pin.isNull())
            expected << actual[c];
        else if (pin.startsWith('='))
            expected << text(sizer, pin.mid(1).toLatin1().constData());
        else
            expected << pin;
    }
    return expected;
}

class TabulationEnd : public WindowTest {};

TEST_F(TabulationEnd, EverySectionSizerAtAndBeyondItsLastRow)
{
    for (const Sizer& s : sizers()) {
        QWidget* w = nullptr;
        for (const Press& p : s.presses) {
            SCOPED_TRACE(std::string(s.name) + ": counter " + (p.counter ? p.counter : "as left") + ", " + p.why);
            if (p.fresh) {
                discardAllWindows();
                w = s.open();
                for (const char* button : s.clicks) click(w, button);
                for (const BoxText& b : s.design) type(w, b.box, QString::fromLatin1(b.text));
                TabulationForm* grid = s.grid();
                for (int r = 1; r <= grid->lastDataRow(); ++r) {
                    grid->setCell(r, 0, QString::number(r));
                    grid->setCell(r, 1, QStringLiteral("earlier"));
                }
            }
            ASSERT_NE(w, nullptr) << "a run starts on a fresh sizer";
            fake().reset();
            if (p.counter) type(w, s.counterBox, QString::fromLatin1(p.counter));
            TabulationForm* grid = s.grid();
            std::vector<QStringList> before;
            for (int r = 0; r <= grid->lastDataRow(); ++r) before.push_back(gridRow(grid, r));

            const char* section = p.section ? p.section : s.section;
            for (int i = 0; i < p.times; ++i) {
                for (const BoxText& b : s.eachSection) type(w, b.box, QString::fromLatin1(b.text));
                type(w, s.sectionBox, QString::fromLatin1(section));
                click(w, s.calculate);
            }

            EXPECT_EQ(fake().messageTexts(), p.messages);
            EXPECT_EQ(text(w, s.counterBox), QString::fromLatin1(p.counterAfter));
            EXPECT_EQ(gridRow(grid, 0), s.titles) << "the titles on every completed press";
            const int firstWritten = p.row ? p.row - p.times + 1 : 0;
            for (int r = 1; r <= grid->lastDataRow(); ++r) {
                const QStringList row = gridRow(grid, r);
                if (r == p.row) {
                    EXPECT_EQ(row, expectedRow(w, r, p.cells.value_or(s.sectionCells), row)) << "row " << r;
                } else if (r < firstWritten || r > p.row) {
                    EXPECT_EQ(row, before[static_cast<std::size_t>(r)]) << "row " << r << " is not written over";
                }
            }
            if (p.fresh && p.times == 1 && !p.section && s.shown) {
                EXPECT_EQ(text(w, s.shown->box), QString::fromLatin1(s.shown->text))
                    << "the sizer shows the section in any case";
            }
            for (const BoxText& b : p.boxes) EXPECT_EQ(text(w, b.box), QString::fromLatin1(b.text)) << b.box;
        }
    }
}

}  // namespace
}  // namespace zorva::test
