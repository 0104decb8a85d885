// The domestic water booster pump window: its design, Calculate, Clear, the
// print-preview page, the data file, the standard buttons, and the copy that
// the street pressure analysis sends into it.
#include <QComboBox>
#include <QLineEdit>

#include "common/print_preview_form.h"
#include "water_demand/Street2.h"
#include "water_demand/booster_pages.h"
#include "water_demand/booster_window_fixture.h"
#include "water_demand/frmBooster3.h"
#include "water_demand/frmHorsepower.h"

namespace zorva::test {
namespace {

// Each test gets a fresh booster window from the fixture. typeBaseCase types only five boxes and
// relies on the design texts for the rest, so a test that has changed a combo or a zero box must
// type it back before reusing the base case.
class BoosterWindow : public BoosterWindowTest<frmBooster3> {
protected:
    // The worked example: the initial texts with Q 100, Ps 60, L 100, Hf 60 and
    // Lr 300 filled in (Pt 2, Pf 0, Hp 0, d 4, C 120, Po 4, Pi 0, Pb 12, A 50,
    // Pmin 15, Pk 0, Pv 5, Ra 5).
    void typeBaseCase() { typeAll({{"Text4", "100"}, {"Text5", "60"}, {"Text8", "100"}, {"Text10", "60"}, {"Text11", "300"}}); }
};

constexpr const char* kResults[] = {"Text13", "Text18", "Text14", "Text19", "Text15",
                                    "Text20", "Text16", "Text17", "Text23", "Text24"};

TEST_F(BoosterWindow, OpensInItsDesignState)
{
    EXPECT_EQ(w->windowTitle(), "Domestic Water Booster Pump");
    // Sizes and positions are compared after the same twips-to-pixels conversion the window uses.
    EXPECT_EQ(w->size(), QSize(twipsToPixels(11160), twipsToPixels(7920)));
    EXPECT_EQ(text(w, "Label1"), "Domestic Water Booster Pump");
    // The initial texts tell a single blank from empty: the inputs and most results start as " ",
    // while Text22, Text23 and Text24 start empty; later tests use that difference to tell a box
    // left alone from one emptied by Calculate.
    expectTexts(w, {{"Text1(0)", " "}, {"Text2", " "}, {"Text3", " "}, {"Text21", " "}, {"Text22", ""},
                    {"Text4", " "}, {"Text5", " "}, {"Combo1", "2"}, {"Text6", "0"}, {"Text7", "0"}, {"Combo2", "4"},
                    {"Combo3", "120"}, {"Text8", " "}, {"Combo4", "4"}, {"Text9", "0"}, {"Combo5", "12"},
                    {"Text10", " "}, {"Text11", " "}, {"Combo6", "50"}, {"Combo7", "15"}, {"Text12", "0"},
                    {"Combo8", "5"}, {"Combo9", "5"}, {"Text13", " "}, {"Text18", " "}, {"Text14", " "},
                    {"Text19", " "}, {"Text15", " "}, {"Text20", " "}, {"Text16", " "}, {"Text17", " "},
                    {"Text23", ""}, {"Text24", ""}});
    // Each list is compared item by item in order, so a reordered or missing choice fails.
    const std::pair<QComboBox*, QStringList> lists[] = {
        {w->Combo1, {"2", "3", "4", "5", "6", "7"}},
        {w->Combo2, {"2", "2.5", "3", "3.5", "4", "5", "6", "8", "10", "12"}},
        {w->Combo3, {"80", "100", "110", "120", "140", "150"}},
        {w->Combo4, {"3", "4", "5", "6", "8"}},
        {w->Combo5, {"5", "6", "8", "10", "12", "13", "14", "15"}},
        {w->Combo6, {"5", "10", "15", "20", "30", "40", "50"}},
        {w->Combo7, {"8", "10", "15", "25", "35"}},
        {w->Combo8, {"2", "3", "4", "5", "6", "7", "8"}},
        {w->Combo9, {"2", "3", "4", "5"}},
    };
    for (const auto& [combo, items] : lists) {
        QStringList actual;
        for (int i = 0; i < combo->count(); ++i) actual << combo->itemText(i);
        EXPECT_EQ(actual, items) << combo->objectName().toStdString();
    }
    // Command7 is the default button, which is why Return in an input box calculates.
    EXPECT_EQ(w->defaultButton(), w->Command7);
    EXPECT_EQ(text(w, "Command1"), " Help");
    EXPECT_EQ(text(w, "Command8"), "Estimate Horsepower");
    EXPECT_EQ(w->Command8->geometry(), twipsRect(9960, 5280, 1095, 735));
    // Combo4 and Text24 sit inside frames, so their geometry is relative to the frame, not the
    // window.
    EXPECT_EQ(w->Combo4->parentWidget(), w->Frame3);
    EXPECT_EQ(w->Combo4->geometry(), twipsRect(3000, 3120, 855, 288));
    EXPECT_EQ(w->Text24->parentWidget(), w->Frame4);
    EXPECT_EQ(w->Text24->geometry(), twipsRect(4680, 240, 972, 288));
}

TEST_F(BoosterWindow, WorkedExamplesThroughTheWindow)
{
    struct Case {
        const char* why;
        std::initializer_list<std::pair<const char*, const char*>> change;
        std::initializer_list<std::pair<const char*, const char*>> expected;
    };
    const Case cases[] = {
        {"base case: Psuc 41.6228, Pdis 68.4740, T 26.8513; entering 41.62 + 0 + 12",
         {},
         {{"Text13", "41.62"}, {"Text18", "96.14"}, {"Text14", "68.47"}, {"Text19", "158.17"}, {"Text15", "26.85"},
          {"Text20", "62.02"}, {"Text16", "2.55"}, {"Text17", "0.87"}, {"Text23", "53.62"}, {"Text24", "123.86"}}},
        {"Ps 10: Psuc -8.3772 cut to -8.38",
         {{"Text5", "10"}},
         {{"Text13", "-8.38"}, {"Text18", "-19.36"}, {"Text15", "76.85"}, {"Text20", "177.52"}, {"Text23", "3.62"},
          {"Text24", "8.36"}}},
        {"Q 0: no friction, no velocity",
         {{"Text4", "0"}},
         {{"Text16", "0"}, {"Text17", "0"}, {"Text13", "42"}, {"Text18", "97.02"}, {"Text15", "26.47"},
          {"Text20", "61.15"}, {"Text23", "54"}}},
        {"Pi 3.5 and Pb 10: the entering pressure adds back the two losses",
         {{"Text9", "3.5"}, {"Combo5", "10"}},
         {{"Text13", "40.12"}, {"Text23", "53.62"}}},
        {"Q 150 through a 2 inch service",
         {{"Text4", "150"}, {"Combo2", "2"}},
         {{"Text16", "15.32"}, {"Text17", "53.95"}, {"Text13", "18.64"}, {"Text15", "49.83"}}},
        {"Hf 61: head 27.28 psi and 63.02 ft from the uncut head",
         {{"Text10", "61"}},
         {{"Text15", "27.28"}, {"Text20", "63.02"}}},
        {"suction losses inside the building left blank count as none",
         {{"Text9", ""}},
         {{"Text13", "41.62"}, {"Text23", "53.62"}}},
    };
    // Clear resets the inputs but leaves the combos, so Combo2 and Combo5 are typed back to 4 and
    // 12 before each case; otherwise one case's pipe size or backflow loss would carry into the
    // next.
    for (const Case& c : cases) {
        click(w, "Command2");
        typeAll({{"Combo2", "4"}, {"Combo5", "12"}});
        typeBaseCase();
        for (auto [name, value] : c.change) type(w, name, QString::fromLatin1(value));
        w->Command7->click();
        // Only the boxes a case names are compared; the rest go unchecked in that case.
        expectTexts(w, c.expected, c.why);
    }
}

TEST_F(BoosterWindow, NoFigureFromMissingInputs)
{
    // The demand blank: no suction pressure, head or entering pressure; the
    // discharge side stands; the velocity and rate keep their texts.
    typeBaseCase();
    // A first Calculate fills every result so the second press shows which boxes it empties and
    // which it keeps.
    w->Command7->click();
    type(w, "Text4", " ");
    // Text typed into the velocity box survives the second press: with no demand the velocity and
    // rate keep their boxes, the rate holding the first press's 0.87.
    type(w, "Text16", "typed");
    w->Command7->click();
    // An emptied figure becomes "" rather than the design " ", which is how a box with no figure
    // is told from one the press did not touch.
    expectTexts(w, {{"Text13", ""}, {"Text18", ""}, {"Text15", ""}, {"Text20", ""}, {"Text14", "68.47"},
                    {"Text19", "158.17"}, {"Text16", "typed"}, {"Text17", "0.87"}, {"Text23", ""}, {"Text24", ""}});

    // The longest run blank: the suction side stands, the discharge side and head have no figure.
    typeBaseCase();
    type(w, "Text11", "");
    w->Command7->click();
    // The entering pressure needs only the suction side, so 53.62 and 123.86 remain though the
    // discharge side and head are gone.
    expectTexts(w, {{"Text13", "41.62"}, {"Text18", "96.14"}, {"Text14", ""}, {"Text19", ""}, {"Text15", ""},
                    {"Text20", ""}, {"Text23", "53.62"}, {"Text24", "123.86"}});

    // A pipe size of 0: nothing on the suction side; velocity and rate keep their texts.
    typeBaseCase();
    w->Command7->click();
    // A pipe size of 0 is a number, so no message shows; the suction side is emptied while
    // velocity and rate keep the first press's 2.55 and 0.87.
    type(w, "Combo2", "0");
    w->Command7->click();
    expectTexts(w, {{"Text13", ""}, {"Text18", ""}, {"Text15", ""}, {"Text20", ""}, {"Text16", "2.55"},
                    {"Text17", "0.87"}, {"Text14", "68.47"}});
}

TEST_F(BoosterWindow, SuctionLossesThatAreNotNumbersGiveNoSuctionFigures)
{
    // A blank loss box is no loss: Pb blank adds the base case's 12 psi back,
    // Psuc 41.6228 + 12 = 53.6228, T 26.8513 - 12 = 14.8513.
    typeBaseCase();
    // Emptying Combo5 removes the 12 psi backflow loss: Psuc rises to 41.62 + 12 = 53.62, the head
    // falls to 14.85, and with Pb now none the entering pressure is still 53.62.
    type(w, "Combo5", "");
    w->Command7->click();
    expectTexts(w, {{"Text13", "53.62"}, {"Text15", "14.85"}, {"Text14", "68.47"}, {"Text23", "53.62"}});

    // Text that is not a number is never "no loss": the suction pressure, the head
    // and the pressure entering the building have no figure; the discharge side,
    // velocity and service friction do not depend on it and stand.
    EXPECT_TRUE(fake().messages.empty());   // a blank loss is no loss: nothing to correct
    const struct {
        const char* box;
        const char* typed;
        const char* caption;
    } notNumbers[] = {{"Text9", "3 psi", "Suction Friction Losses Inside Bldg"},
                      {"Combo5", "12O", "Backflow Preventer Friction Losses"}};
    for (auto [box, typed, caption] : notNumbers) {
        typeBaseCase();
        // Each pass first restores Pi 0 and Pb 12, since the previous pass left text in one of
        // them, and calculates the base case so every result holds a figure before the text is
        // typed.
        typeAll({{"Text9", "0"}, {"Combo5", "12"}});
        w->Command7->click();
        type(w, box, QString::fromLatin1(typed));
        // Messages are cleared between the two presses so only the second press's message is
        // compared.
        fake().reset();
        w->Command7->click();
        expectTexts(w, {{"Text13", ""}, {"Text18", ""}, {"Text15", ""}, {"Text20", ""}, {"Text23", ""},
                        {"Text24", ""}, {"Text14", "68.47"}, {"Text19", "158.17"}, {"Text16", "2.55"},
                        {"Text17", "0.87"}},
                    box);
        // Exactly one message, naming the box by its caption.
        EXPECT_EQ(fake().messageTexts(), QStringList{QStringLiteral("Please enter a number in the %1 box!").arg(caption)})
            << box;
    }
}

TEST_F(BoosterWindow, CalculateAsTheWindowOpens)
{
    // Five blank inputs: no figure anywhere; the velocity and rate keep " ".
    w->Command7->click();
    // Each of these results turns from the design " " to "", the sign of a box emptied for want of
    // a figure.
    for (const char* box : {"Text13", "Text14", "Text15", "Text18", "Text19", "Text20", "Text23", "Text24"})
        EXPECT_EQ(text(w, box), "") << box;
    // Without Q the velocity and rate boxes are kept, so they still hold the design's single
    // blank.
    expectTexts(w, {{"Text16", " "}, {"Text17", " "}});
}

TEST_F(BoosterWindow, CalculateWritesOnlyTheResults)
{
    typeBaseCase();
    typeAll({{"Text1(0)", "12/12/2026"}, {"Text3", "P-9"}, {"Text2", "Harbour Hall"}, {"Text21", "BP-1"},
             {"Text22", "100"}, {"Combo1", "8"}});
    w->Command7->click();
    // Every input and project box reads back exactly as typed, so Calculate writes only result
    // boxes; Combo1 keeps 8 although its list stops at 7.
    expectTexts(w, {{"Text1(0)", "12/12/2026"}, {"Text3", "P-9"}, {"Text2", "Harbour Hall"}, {"Text21", "BP-1"},
                    {"Text22", "100"}, {"Text4", "100"}, {"Text5", "60"}, {"Combo1", "8"}, {"Text6", "0"},
                    {"Text7", "0"}, {"Combo2", "4"}, {"Combo3", "120"}, {"Text8", "100"}, {"Combo4", "4"},
                    {"Text9", "0"}, {"Combo5", "12"}, {"Text10", "60"}, {"Text11", "300"}, {"Combo6", "50"},
                    {"Combo7", "15"}, {"Text12", "0"}, {"Combo8", "5"}, {"Combo9", "5"}});
}

TEST_F(BoosterWindow, EnterInABoxCalculates)
{
    typeBaseCase();
    // Return in Text11 reaches the default button, which calculates the base case's head of 26.85.
    QTest::keyClick(w->Text11, Qt::Key_Return);
    EXPECT_EQ(text(w, "Text15"), "26.85");
}

TEST_F(BoosterWindow, ClearResetsInputsAndResultsButNotCombosOrProject)
{
    typeBaseCase();
    typeAll({{"Text1(0)", "12/12/2026"}, {"Text3", "P-9"}, {"Text2", "Harbour Hall"}, {"Text21", "BP-1"},
             {"Text22", "100"}, {"Text6", "5"}, {"Text7", "10"}, {"Text9", "2"}, {"Text12", "1"}, {"Combo1", "3"},
             {"Combo9", "4"}});
    w->Command7->click();
    click(w, "Command2");
    // Clear sets the inputs back to their design texts, " " or "0", the results to " " except
    // Text23 and Text24, which become "", and Text21 to " ".
    expectTexts(w, {{"Text4", " "}, {"Text5", " "}, {"Text6", "0"}, {"Text7", "0"}, {"Text8", " "}, {"Text9", "0"},
                    {"Text10", " "}, {"Text11", " "}, {"Text12", "0"}, {"Text15", " "}, {"Text20", " "},
                    {"Text14", " "}, {"Text19", " "}, {"Text13", " "}, {"Text18", " "}, {"Text16", " "},
                    {"Text17", " "}, {"Text21", " "}, {"Text23", ""}, {"Text24", ""}});
    // The project boxes, Text22 and the combos checked here keep their texts through Clear.
    expectTexts(w, {{"Text1(0)", "12/12/2026"}, {"Text3", "P-9"}, {"Text2", "Harbour Hall"}, {"Text22", "100"},
                    {"Combo1", "3"}, {"Combo9", "4"}, {"Combo6", "50"}});
}

TEST_F(BoosterWindow, TabGoesThroughTheProjectBoxesThenTheInputs)
{
    // The project boxes and Text21 come first, then the 18 inputs in the same order Q, Ps, Pt ...
    // Ra as the calculation reads them.
    expectTabOrder(w, {"Text1(0)", "Text3",  "Text2",  "Text21", "Text4",  "Text5",  "Combo1",
                           "Text6",    "Text7",  "Combo2", "Combo3", "Text8",  "Combo4", "Text9",
                           "Combo5",   "Text10", "Text11", "Combo6", "Combo7", "Text12", "Combo8",
                           "Combo9"});
}

// ---------------------------------------------------------------- the page

TEST_F(BoosterWindow, PrintPreviewOfTheBaseCase)
{
    typeBaseCase();
    typeAll({{"Text1(0)", "12/12/2026"}, {"Text3", "P-9"}, {"Text2", "Harbour Hall"}, {"Text21", "BP-1"},
             {"Text22", "120"}, {"Text9", "1"}});
    w->Command7->click();
    // Command10 opens the preview; the page copies the boxes and adds figures of its own.
    click(w, "Command10");
    PrintPreviewForm* page = findPage(boosterPumpPage());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->windowTitle(), "Domestic Water Booster Pump Print Preview");
    // Copies, then E = 1.5 x 300 = 450, F = 5 x 300 x 1.5 / 100 = 22.5, and the
    // head in feet from the shown 27.85 psi: 27.85 x 2.31 = 64.3335 (Pi 1 lowers
    // the suction pressure to 40.62 and raises the head by 1).
    const std::pair<const char*, const char*> expected[] = {
        {"Text31", "120"},    {"Text30", "BP-1"},  {"Text22", "P-9"},   {"Text12", "Harbour Hall"},
        {"Text23", "12/12/2026"}, {"Text29", "100"}, {"Text1", "60"},   {"Text2", "2"},
        {"Text3", "0"},       {"Text4", "0"},      {"Text5", "4"},      {"Text6", "120"},
        {"Text7", "100"},     {"Text8", "4"},      {"Text9", "1"},      {"Text10", "12"},
        {"Text27", "60"},     {"Text13", "300"},   {"Text14", "50"},    {"Text15", "15"},
        {"Text16", "0"},      {"Text17", "5"},     {"Text18", "5"},     {"Text19", "450"},
        {"Text20", "22.5"},   {"Text11", "40.62"}, {"Text21", "68.47"}, {"Text24", "68.47"},
        {"Text25", "40.62"},  {"Text26", "27.85"}, {"Text28", "64.33"},
    };
    // Text11 and Text25 both repeat the suction pressure and Text21 and Text24 the discharge
    // pressure, each as the window shows it.
    for (auto [box, value] : expected) EXPECT_EQ(page->text(box), value) << box;
    // The preview alone sends nothing to the printer.
    EXPECT_TRUE(fake().printedImages.empty());
}

TEST_F(BoosterWindow, PageHeadInFeetComesFromTheShownHead)
{
    // Hf 61: the window shows 27.28 psi and 63.02 ft (from the uncut head); the
    // page works 27.28 x 2.31 = 63.0168 out to 63.01.
    typeBaseCase();
    type(w, "Text10", "61");
    w->Command7->click();
    // The window's own feet figure must be the uncut 63.02, since the page's 63.01 shows the
    // difference only against it.
    ASSERT_EQ(text(w, "Text20"), "63.02");
    click(w, "Command10");
    PrintPreviewForm* page = findPage(boosterPumpPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->text("Text26"), "27.28");
    EXPECT_EQ(page->text("Text28"), "63.01");

    // A 12.5 and Lr 200 with Ra 4: E = 1.125 x 200 = 225, F = 4 x 200 x 1.125 / 100 = 9.
    typeAll({{"Combo6", "12.5"}, {"Text11", "200"}, {"Combo9", "4"}});
    click(w, "Command10");
    EXPECT_EQ(page->text("Text19"), "225");
    EXPECT_EQ(page->text("Text20"), "9");
}

TEST_F(BoosterWindow, PageFromTheWindowAsItOpensAndAfterClear)
{
    // The page is filled even with no calculation: copies carry the design's blanks, and Text31
    // the empty Text22.
    click(w, "Command10");
    PrintPreviewForm* page = findPage(boosterPumpPage());
    ASSERT_NE(page, nullptr);
    const std::pair<const char*, const char*> opening[] = {
        {"Text31", ""},   {"Text30", " "},  {"Text22", " "},  {"Text12", " "},  {"Text23", " "}, {"Text29", " "},
        {"Text1", " "},   {"Text2", "2"},   {"Text3", "0"},   {"Text4", "0"},   {"Text5", "4"},  {"Text6", "120"},
        {"Text7", " "},   {"Text8", "4"},   {"Text9", "0"},   {"Text10", "12"}, {"Text27", " "}, {"Text13", " "},
        {"Text14", "50"}, {"Text15", "15"}, {"Text16", "0"},  {"Text17", "5"},  {"Text18", "5"}, {"Text11", " "},
        {"Text21", " "},  {"Text24", " "},  {"Text25", " "},  {"Text26", " "},
        // No longest run and no head: no equivalent length, friction or head in feet.
        {"Text19", ""},   {"Text20", ""},   {"Text28", ""},
    };
    for (auto [box, value] : opening) EXPECT_EQ(page->text(box), value) << box;

    typeBaseCase();
    w->Command7->click();
    click(w, "Command2");
    click(w, "Command9");  // "Print" refills the shown page
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(fake().printedImages.size(), 1u);
    // After Clear the result boxes hold " ", which the page copies; the head in feet is "" because
    // " " holds no number.
    for (const char* box : {"Text11", "Text21", "Text24", "Text25", "Text26"}) EXPECT_EQ(page->text(box), " ") << box;
    EXPECT_EQ(page->text("Text28"), "");
}

TEST_F(BoosterWindow, PrintFillsTheHiddenPage)
{
    typeBaseCase();
    w->Command7->click();
    // Print without a visible preview fills the page while it stays hidden, then prints it once.
    click(w, "Command9");
    PrintPreviewForm* page = findPage(boosterPumpPage());
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isVisible());
    ASSERT_EQ(fake().printedImages.size(), 1u);
    EXPECT_EQ(page->text("Text26"), "26.85");
    EXPECT_EQ(page->text("Text28"), "62.02");
    click(w, "Command10");
    click(w, "Command10");
    // A second press finds the same page instead of opening another.
    EXPECT_EQ(findPage(boosterPumpPage()), page);
    EXPECT_TRUE(page->isVisible());

    // A printer that fails is reported and the program goes on.
    fake().printFailure = QStringLiteral("No printer is installed.");
    // With printFailure set, Print shows one message starting "Printing failed." and the page
    // stays open.
    click(w, "Command9");
    EXPECT_EQ(fake().messageTexts(), QStringList{"Printing failed. No printer is installed."});
    EXPECT_TRUE(page->isVisible());
}

// ---------------------------------------------------------------- data file

TEST_F(BoosterWindow, SaveAsWritesThe394ByteRecord)
{
    typeBaseCase();
    typeAll({{"Text1(0)", "12/12/2026"}, {"Text3", "P-9"}, {"Text2", "Harbour Hall"}, {"Text21", "BP-1"},
             {"Text22", "100"}});
    w->Command7->click();
    saveAs(path("booster.dat"));
    EXPECT_TRUE(fake().messages.empty());
    // The record is fixed width: 20 + 60 + 20 bytes of project text, 26 eight-byte fields for the
    // 18 inputs and 8 results, 40 reserved, then 20 + 10 + 8 + 8 for Text21, Text22 and the
    // entering pressure in psi and feet: 100 + 208 + 40 + 46 = 394.
    QByteArray expected = field("12/12/2026", 20) + field("Harbour Hall", 60) + field("P-9", 20);
    // The results follow the inputs in the order Psuc, Pdis, head, velocity, rate, then the three
    // feet figures.
    for (const char* value : {"100", "60", "2", "0", "0", "4", "120", "100", "4", "0", "12", "60", "300", "50", "15",
                              "0", "5", "5", "41.62", "68.47", "26.85", "2.55", "0.87", "96.14", "158.17", "62.02"})
        expected += field(value, 8);
    expected += QByteArray(40, ' ');  // the two reserved fields
    expected += field("BP-1", 20) + field("100", 10) + field("53.62", 8) + field("123.86", 8);
    const QByteArray bytes = fileBytes(path("booster.dat"));
    EXPECT_EQ(bytes.size(), 394);
    EXPECT_EQ(bytes, expected);
}

TEST_F(BoosterWindow, OpenRestoresEveryControlCutToItsField)
{
    typeBaseCase();
    // Each text is longer than its field: Text2 60, Text21 20, Text22 10 and Text1(0) 20 bytes,
    // all checked after Open.
    typeAll({{"Text2", "A project name longer than sixty characters is cut to sixty on save"},
             {"Text21", "Booster pump number one"}, {"Text22", "123456789012"}, {"Text1(0)", "the twelfth of December"},
             {"Combo2", "1.5"}});
    w->Command7->click();
    // A hand-typed entering pressure is saved as it stands: "-1234.567" has nine characters and
    // the 8-byte field keeps "-1234.56".
    type(w, "Text23", "-1234.567");  // typed over by hand: kept as shown, cut at 8
    const QString head = text(w, "Text15");
    saveAs(path("booster.dat"));

    // Clear and three changed boxes make sure Open overwrites them: Combo9 returns to the saved 5,
    // and Text3, saved as a blank field, comes back empty after trimming.
    click(w, "Command2");
    typeAll({{"Combo2", "4"}, {"Combo9", "2"}, {"Text3", "x"}});
    openFile(path("booster.dat"));
    EXPECT_TRUE(fake().messages.empty());
    // Cut at the field's width, then trimmed of the blanks at both ends.
    expectTexts(w, {{"Text2", "A project name longer than sixty characters is cut to sixty"},
                    {"Text21", "Booster pump number"}, {"Text22", "1234567890"},
                    {"Text1(0)", "the twelfth of Decem"}, {"Text3", ""}, {"Combo2", "1.5"}, {"Combo9", "5"},
                    {"Text4", "100"}, {"Text11", "300"}, {"Text23", "-1234.56"}});
    // The head box is restored from the file and must match the figure saved, not be empty.
    EXPECT_EQ(text(w, "Text15"), head);
    EXPECT_FALSE(head.trimmed().isEmpty());
}

TEST_F(BoosterWindow, ReservedFieldsAreBlanksEvenAfterOpeningAnotherFile)
{
    // A file whose reserved bytes hold something else: they are not carried into
    // the next Save As.
    QByteArray other(394, ' ');
    // Offset 100 is the first input field, Text4, after the 100 bytes of project text; offsets 308
    // to 347 are the 40 reserved bytes.
    other.replace(100, 8, field("75", 8));
    other.replace(308, 40, QByteArray(40, 'Z'));
    ASSERT_TRUE(writeFile(path("other.dat"), other));
    openFile(path("other.dat"));
    ASSERT_EQ(text(w, "Text4"), "75");
    saveAs(path("again.dat"));
    const QByteArray bytes = fileBytes(path("again.dat"));
    ASSERT_EQ(bytes.size(), 394);
    // The Zs read from the other file are not kept: Save As writes blanks there.
    EXPECT_EQ(bytes.mid(308, 40), QByteArray(40, ' '));
}

TEST_F(BoosterWindow, FailedOpenAndSaveAs)
{
    typeBaseCase();
    click(w, "Command5");  // cancelled
    EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"});
    // A file one byte short of 394 leaves the window unchanged, so the base case's 100 is still in
    // Text4.
    ASSERT_TRUE(writeFile(path("short.dat"), QByteArray(393, ' ')));
    openFile(path("short.dat"));
    EXPECT_EQ(text(w, "Text4"), "100");
    // Messages are cleared so only the Save As cancel message is compared.
    fake().messages.clear();
    click(w, "Command6");  // cancelled
    EXPECT_EQ(fake().messageTexts(), QStringList{"You didn't save anything!"});
}

// ---------------------------------------------------------------- other buttons

TEST_F(BoosterWindow, HelpPagesAndHorsepower)
{
    click(w, "Command1");
    auto* help = dynamic_cast<HelpForm*>(findWindow("BOOSTTEXT"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), "Domestic Water Booster Pump Help");
    // The fragments are listed in the order they must appear in the first help window's text.
    expectInOrder(helpText(help, 0),
                  {"total dynamic head required", "Input:", "HVAC and irrigation", "water utility",
                   "2 P.S.I. is generally acceptable", "lawn sprinkling", "10 P.S.I. if in doubt",
                   "between the tap and the booster pump", "pipe manufacturer", "level distance", "default value",
                   "strainers", "pump's discharge", "to the highest fixture", "furthest fixture"});
    ASSERT_NE(help->Command1, nullptr);
    // The help window's Command1 opens the continued help page.
    help->Command1->click();
    QWidget* second = findWindow("Boosttext2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->windowTitle(), "Domestic Water Booster Pump Help (continued)");
    expectInOrder(helpText(second, 0), {"in percent", "upper floor", "water softener", "Results:", "pump flange",
                                        "system requires", "minimum head", "15 feet per second", "8 to 10 feet",
                                        "10 feet of head per 100 feet"});

    // Command8 opens the horsepower window and shows it.
    click(w, "Command8");
    QWidget* horsepower = findWindow(frmHorsepower::kName);
    ASSERT_NE(horsepower, nullptr);
    EXPECT_TRUE(horsepower->isVisible());
}

// ---------------------------------------------------------------- from the street pressure analysis

class StreetToBooster : public WindowTest {};

TEST_F(StreetToBooster, InputDataCopiesTheInputsAsTheyStand)
{
    auto* street = open<Street2>();
    // From the street window as it opens: the meter drop "5" goes into the
    // booster's outside losses and the fittings "20" replaces the booster's "50".
    click(street, "Command8");
    auto* booster = find<frmBooster3>();
    ASSERT_NE(booster, nullptr);
    EXPECT_TRUE(booster->isVisible());
    const std::pair<const char*, const char*> opening[] = {
        {"Text4", " "}, {"Text5", " "}, {"Combo1", "2"}, {"Text6", "0"},  {"Text7", "0"},   {"Combo2", "4"},
        {"Combo3", "120"}, {"Text8", " "}, {"Combo4", "5"}, {"Text9", "0"}, {"Combo5", "12"}, {"Text10", " "},
        {"Text11", " "}, {"Combo6", "20"}, {"Combo7", "15"}, {"Text12", "0"}, {"Text1(0)", " "}, {"Text3", " "},
        {"Text2", " "},
    };
    for (auto [name, value] : opening) EXPECT_EQ(text(booster, name), value) << name;
}

TEST_F(StreetToBooster, OverwritesTheOpenBoosterAndLeavesItsOwnBoxes)
{
    auto* booster = open<frmBooster3>();
    // These booster boxes have no counterpart in the street window, so after the copy they must
    // still hold what is typed here; Text4's 10 is there to be overwritten.
    for (auto [name, value] : {std::pair{"Combo8", "7"}, {"Combo9", "3"}, {"Text21", "BP-2"}, {"Text22", "80"},
                               {"Text13", "41.62"}, {"Text23", "53.62"}, {"Text4", "10"}})
        type(booster, name, value);
    auto* street = open<Street2>();
    for (auto [name, value] : {std::pair{"Text1(0)", "12/12/2026"}, {"Text4(0)", "P-9"}, {"Text2", "Harbour Hall"},
                               {"Text5", "100"}, {"Text6", "60"}, {"Combo1", "8"}, {"Combo2", "10"}, {"Text7", "12"},
                               {"Combo3", "1.5"}, {"Combo4", "140"}, {"Text8", "250"}, {"Combo5", "7"},
                               {"Text9", "1"}, {"Combo6", "4"}, {"Text10", "45"}, {"Text11", "400"},
                               {"Combo7", "30"}, {"Combo8", "25"}, {"Text12", "3"}})
        type(street, name, value);
    // The street window calculates first so its available-pressure figure can be recorded and
    // shown unchanged after the copy.
    click(street, "Command7");
    const QString available = text(street, "Text13");
    click(street, "Command8");
    EXPECT_EQ(find<frmBooster3>(), booster);
    // The copy renames boxes: street Text5 and Text6 go to Text4 and Text5, Combo2 (10) to Text6,
    // Combo3 (1.5) to Combo2, Combo4 (140) to Combo3, Combo5 (7) to Combo4, Combo6 (4) to Combo5,
    // Combo7 and Combo8 to Combo6 and Combo7, and Text4(0) to Text3.
    const std::pair<const char*, const char*> copied[] = {
        {"Text4", "100"}, {"Text5", "60"},   {"Combo1", "8"},  {"Text6", "10"},  {"Text7", "12"},
        {"Combo2", "1.5"}, {"Combo3", "140"}, {"Text8", "250"}, {"Combo4", "7"},  {"Text9", "1"},
        {"Combo5", "4"},  {"Text10", "45"},  {"Text11", "400"}, {"Combo6", "30"}, {"Combo7", "25"},
        {"Text12", "3"},  {"Text1(0)", "12/12/2026"}, {"Text3", "P-9"}, {"Text2", "Harbour Hall"},
        // Not copied: the booster's own inputs and its results.
        {"Combo8", "7"},  {"Combo9", "3"},   {"Text21", "BP-2"}, {"Text22", "80"}, {"Text13", "41.62"},
        {"Text23", "53.62"},
    };
    // Text4 held 10 before the copy and now shows 100, so the copy overwrites inputs already typed
    // in the open booster.
    for (auto [name, value] : copied) EXPECT_EQ(text(booster, name), value) << name;
    // Nothing runs in the booster window and the street window is unchanged.
    EXPECT_EQ(text(street, "Text13"), available);
    EXPECT_EQ(text(street, "Combo2"), "10");
}

}  // namespace
}  // namespace zorva::test
