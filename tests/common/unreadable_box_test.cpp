// Telling the engineer which box holds no number: the engine's note of the
// first unreadable input, the window's sources of its inputs, the caption of a
// box, and one message per press.
#include "common/binding.h"
#include "support/window_test.h"

using namespace zorva;
using namespace zorva::test;

namespace {

// ---------------------------------------------------------------- the engine's note

struct Inputs {
    NumberEntry flow;
    NumberEntry extra;
    SingleEntry size;
    std::string text;
};

TEST(Unreadable, KeepsTheFirstInputThatHeldNoNumberWhereOneWasNeeded)
{
    Inputs in{NumberEntry::fromText("10"), NumberEntry::blank(), SingleEntry::fromText("x"), "N/A"};
    Unreadable u;
    EXPECT_EQ(u.need(in.flow), 10.0);
    EXPECT_EQ(u.blankAsZero(in.extra), 0.0);  // an optional quantity left blank is nothing
    EXPECT_FALSE(u);
    EXPECT_EQ(u.need(in.size), std::nullopt);
    EXPECT_TRUE(u.is(in.size));
    u.note(in.text);           // a later miss is not kept
    EXPECT_TRUE(u.is(in.size));
    EXPECT_FALSE(u.is(in.text));
}

TEST(Unreadable, BlankIsNoNumberWhereRequiredAndNothingWhereOptional)
{
    struct Case {
        const char* text;
        bool required;
        bool noted;
        const char* why;
    };
    const Case cases[] = {
        {"", true, true, "an empty required box"},
        {" \t", true, true, "blanks and tabs are no number"},
        {"", false, false, "an empty optional quantity counts as nothing"},
        {"1O", false, true, "text is never nothing"},
        {" 2.5 ", true, false, "blanks around a number are allowed"},
        {"1e999", true, true, "a number out of range is no number"},
    };
    for (const Case& c : cases) {
        const NumberEntry e = NumberEntry::fromText(c.text);
        Unreadable u;
        if (c.required)
            u.need(e);
        else
            u.blankAsZero(e);
        EXPECT_EQ(u.is(e), c.noted) << c.why;
    }
}

TEST(Unreadable, TakesTheFirstOfAnotherCalculationOnlyWhenItHasNone)
{
    const NumberEntry a = NumberEntry::notANumber(), b = NumberEntry::notANumber();
    Unreadable first, second;
    second.note(b);
    first.take(second);
    EXPECT_TRUE(first.is(b));
    Unreadable third;
    third.note(a);
    third.take(second);
    EXPECT_TRUE(third.is(a));
}

TEST(Unreadable, AChoiceOffItsListIsNotedAsSuchAndOnlyFirst)
{
    const NumberEntry flow = NumberEntry::notANumber();
    const std::string material = "copper";
    Unreadable offList;
    offList.noteOffList(material);
    offList.note(flow);
    EXPECT_TRUE(offList.is(material));
    EXPECT_TRUE(offList.isOffList());
    Unreadable number;
    number.note(flow);
    number.noteOffList(material);
    EXPECT_TRUE(number.is(flow));
    EXPECT_FALSE(number.isOffList()) << "the number noted first is told as a number";
    Unreadable taken;
    taken.take(offList);
    EXPECT_TRUE(taken.is(material));
    EXPECT_TRUE(taken.isOffList()) << "taken with its kind";
}

// ---------------------------------------------------------------- captions

TEST(CaptionText, ALabelAsTheBoxIsNamed)
{
    struct Case {
        const char* label;
        const char* caption;
    };
    const Case cases[] = {
        {"Flow:", "Flow"},
        {"Pipe Section No. :", "Pipe Section No."},
        {" Percent Loaded:", "Percent Loaded"},
        {"Developed Length of\nPiping", "Developed Length of Piping"},
        {"U.Factor: (Percent)", "U.Factor: (Percent)"},  // only a colon at the end goes
        {"Roughness Coefficent ", "Roughness Coefficent"},
        {"6\"", "6\""},
    };
    for (const Case& c : cases) EXPECT_EQ(captionText(QString::fromUtf8(c.label)), QString::fromUtf8(c.caption));
}

// A window laid out as the calculators are: labels left of their boxes, unit
// labels right of them, a column heading, tall labels of stacked rows that
// reach under the box beside them, and a box the label of which lies elsewhere.
class CaptionWindow : public CalculatorWindow {
public:
    static constexpr const char* kName = "Volume";
    CaptionWindow() : CalculatorWindow(kName)
    {
        Frame1 = frameBox("Frame1", {0, 0, 6000, 6000}, "Input");
        label("Label1", {240, 480, 612, 252}, "Flow:", Frame1);
        Flow = box("Flow", {1440, 480, 1092, 288}, " ", Frame1);
        label("Label2", {2640, 480, 612, 252}, "G.P.M.", Frame1);
        // Rows 360 twips apart whose size labels are taller than the step and
        // run on under the length boxes.
        label("Size1", {240, 1080, 555, 420}, "1/2\"", Frame1);
        Half = box("Half", {720, 1020, 852, 315}, "0", Frame1);
        label("Size2", {240, 1440, 555, 420}, "3/4\"", Frame1);
        ThreeQuarter = box("ThreeQuarter", {720, 1380, 852, 315}, "0", Frame1);
        // A grid: a heading above, row names on the left.
        Heading = label("Heading", {3000, 2000, 1000, 255}, "Length", Frame1);
        Row = label("Row", {1800, 2400, 1000, 255}, "Section 1", Frame1);
        Cell = box("Cell", {3000, 2400, 1000, 285}, "", Frame1);
        Lone = box("Lone", {3000, 3000, 1000, 285}, "", Frame1);
        Hidden = label("Hidden", {1800, 4000, 1000, 255}, "Hidden:", Frame1);
        Hidden->hide();
        BehindHidden = box("BehindHidden", {3000, 4000, 1000, 285}, "", Frame1);
        Picture = label("Picture", {1800, 4600, 1000, 255}, "", Frame1);
        BehindPicture = box("BehindPicture", {3000, 4600, 1000, 285}, "", Frame1);
        // A user row: a name box where a named row has its caption.
        UserName = box("UserName", {240, 5000, 1000, 285}, "", Frame1);
        UserRate = box("UserRate", {1440, 5000, 1000, 285}, "", Frame1);
        label("Label3", {2640, 5000, 1500, 255}, "Material of Pipe", Frame1);
        Material = combo("Material", {4200, 5000, 1200, 315}, {"Copper", "Steel"}, "Copper", Frame1);
        Command1 = calculateButton("Command1", {100, 5400, 1200, 400}, "Calculate", Frame1);
        onClick(Command1, [this] { press(); });
    }
    QGroupBox* Frame1;
    QLineEdit *Flow, *Half, *ThreeQuarter, *Cell, *Lone, *BehindHidden, *BehindPicture, *UserName, *UserRate;
    QComboBox* Material;
    QLabel *Heading, *Row, *Hidden, *Picture;
    QPushButton* Command1;

    // A press that runs two calculations, each finding its flow unreadable.
    void press()
    {
        Inputs first, second;
        InputSources sources = readInputs(first, {{Flow, &Inputs::flow}});
        sources.append(readInputs(second, {{Half, &Inputs::flow}}));
        Unreadable a, b;
        a.need(first.flow);
        b.need(second.flow);
        tellUnreadable(sources, a);
        tellUnreadable(sources, b);
    }
};

class UnreadableBox : public WindowTest {};

TEST_F(UnreadableBox, CaptionIsTheLabelOnTheBoxsLineOrAboveIt)
{
    auto* w = open<CaptionWindow>();
    EXPECT_EQ(nearestCaption(w->Flow), "Flow");              // not the unit on its right
    EXPECT_EQ(nearestCaption(w->Half), "1/2\"");             // the label runs on under the box
    EXPECT_EQ(nearestCaption(w->ThreeQuarter), "3/4\"");     // not the tall label of the row above
    EXPECT_EQ(nearestCaption(w->Cell), "Section 1");         // the row name before the heading
    EXPECT_EQ(nearestCaption(w->Lone), "Length");            // nothing on its line: the label above the column
    EXPECT_EQ(nearestCaption(w->BehindHidden), "Length");    // a hidden label is not seen; the heading above is
    EXPECT_EQ(nearestCaption(w->BehindPicture), "Length");   // a label with no text is a picture
}

TEST_F(UnreadableBox, CaptionSetByTheWindowIsReadWhenTheMessageIsShown)
{
    auto* w = open<CaptionWindow>();
    w->captionBy(w->Lone, QStringLiteral("Maximum Velocity"));
    w->captionBy(w->BehindPicture, w->Heading);
    w->captionBy(w->Cell, w->Heading, w->Row);
    w->Heading->setText("Length:");  // a caption rewritten after the window was built
    EXPECT_EQ(w->enterNumberMessageFor(w->Lone), "Please enter a number in the Maximum Velocity box!");
    EXPECT_EQ(w->enterNumberMessageFor(w->BehindPicture), "Please enter a number in the Length box!");
    EXPECT_EQ(w->enterNumberMessageFor(w->Cell), "Please enter a number in the Length box of Section 1!");
    EXPECT_EQ(w->enterNumberMessageFor(w->Flow), "Please enter a number in the Flow box!");
}

TEST_F(UnreadableBox, AUserRowIsNamedByTheNameTypedElseByItsPlace)
{
    auto* w = open<CaptionWindow>();
    w->captionBy(w->UserRate, [name = w->UserName] { return userRowName(name, "user row 1") + " rate"; });
    w->captionBy(w->Cell, w->Heading, [name = w->UserName] { return userRowName(name, "user row 1"); });
    struct Case {
        const char* typed;
        const char* rate;
        const char* cell;
    };
    const Case cases[] = {
        {"", "user row 1 rate", "Length box of user row 1"},
        {"   ", "user row 1 rate", "Length box of user row 1"},
        {"Bar sink", "Bar sink rate", "Length box of Bar sink"},
        {" Bar  sink: ", "Bar sink rate", "Length box of Bar sink"},
    };
    for (const Case& c : cases) {
        w->UserName->setText(c.typed);  // typed after the window was built
        EXPECT_EQ(w->enterNumberMessageFor(w->UserRate), QString("Please enter a number in the %1 box!").arg(c.rate))
            << c.typed;
        EXPECT_EQ(w->enterNumberMessageFor(w->Cell), QString("Please enter a number in the %1!").arg(c.cell))
            << c.typed;
    }
}

TEST_F(UnreadableBox, AChoiceOffItsListIsAskedForFromTheList)
{
    auto* w = open<CaptionWindow>();
    Inputs in;
    w->Material->setEditText("copper");
    const InputSources sources = readInputs(in, {{w->Material, &Inputs::text}, {w->Flow, &Inputs::flow}});
    Unreadable u;
    u.noteOffList(in.text);
    u.need(in.flow);
    EXPECT_TRUE(w->tellUnreadable(sources, u));
    EXPECT_EQ(fake().messageTexts(), QStringList{"Please choose the Material of Pipe from its list!"});
}

TEST_F(UnreadableBox, OneMessagePerPressNamingTheFirstBox)
{
    auto* w = open<CaptionWindow>();
    w->Flow->setText("sixty");
    w->Half->setText("x");
    click(w, "Command1");
    EXPECT_EQ(fake().messageTexts(), QStringList{"Please enter a number in the Flow box!"});
    // The next press tells again.
    click(w, "Command1");
    EXPECT_EQ(fake().messages.size(), 2u);
    // A readable first box: the second calculation's box is named.
    fake().reset();
    w->Flow->setText("60");
    click(w, "Command1");
    EXPECT_EQ(fake().messageTexts(), QStringList{"Please enter a number in the 1/2\" box!"});
}

TEST_F(UnreadableBox, OutsideAPressEachCallTells)
{
    // A handler called from code (another window's push, a test) is no press
    // of this window: nothing it tells is held back.
    auto* w = open<CaptionWindow>();
    w->Flow->setText("sixty");
    w->Half->setText("x");
    w->press();
    EXPECT_EQ(fake().messageTexts(),
              QStringList({"Please enter a number in the Flow box!", "Please enter a number in the 1/2\" box!"}));
}

TEST_F(UnreadableBox, NothingUnreadableShowsNothing)
{
    auto* w = open<CaptionWindow>();
    InputSources sources;
    EXPECT_FALSE(w->tellUnreadable(sources, Unreadable{}));
    EXPECT_TRUE(fake().messages.empty());
}

TEST(InputSources, EachInputKnowsItsBox)
{
    QWidget a, b;
    Inputs in;
    InputSources s;
    s.add(in.flow, &a);
    s.add(in.text, &b);
    EXPECT_EQ(s.boxOf(&in.flow), &a);
    EXPECT_EQ(s.boxOf(&in.text), &b);
    EXPECT_EQ(s.boxOf(&in.extra), nullptr);
}

}  // namespace
