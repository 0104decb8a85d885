// The medical gas flow calculator window: its design, the adders and gas
// options, the flow of each gas at each probability, the transfer into the
// medical gas pipe sizer, the clears, the chart pages and the standard buttons.
#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QTest>

#include "common/help_form.h"
#include "common/tabulation_form.h"
#include "gas_piping/flow_chart_form.h"
#include "gas_piping/frmMEDADD.h"
#include "gas_piping/frmMed.h"
#include "support/help_text.h"
#include "support/window_test.h"

using namespace zorva;
using namespace zorva::test;

namespace {

// Tests the medical gas flow calculator window from its designed layout through its arithmetic to
// its links with other windows. The MedFlow fixture opens a fresh window for each test. Its
// helpers fill the six count boxes, show a pipe sizer with fixed inputs, and read the sizer's
// result boxes. Calculate (Command1) derives a total and unit from the checked gas and
// probability, then hands the total to the pipe sizer, creating it hidden when none exists. The
// transfer is withheld when a shown sizer's gas disagrees or the sizer's flow calculator frame is
// closed. The remaining tests cover the clears, the chart and help pages that open only once, and
// the adders. kAgree is the text of the gas-disagreement warning.
const QString kAgree = QStringLiteral("PROGRAM GAS TYPES MUST AGREE!");

class MedFlow : public WindowTest {
protected:
    frmMEDADD* w = nullptr;
    void SetUp() override
    {
        WindowTest::SetUp();
        // Each test starts from the window's designed defaults: oxygen and 97.5 %.
        w = open<frmMEDADD>();
    }
    void counts(const char* a, const char* b = "0", const char* c = "0", const char* d = "0", const char* e = "0",
                const char* vents = "0")
    {
        // The order is A, B, C, D, E, then ventilators. Any count left out is typed as "0", so no
        // earlier value lingers.
        type(w, "Text1", a);
        type(w, "Text2", b);
        type(w, "Text3(0)", c);
        type(w, "Text4", d);
        type(w, "Text5", e);
        type(w, "Text12", vents);
    }
    // The pipe sizer shown with the inputs of its oxygen worked example
    // (100 ft, 20 % fittings, 5 psi loss, 50 psig), flow calculator open.
    frmMed* shownSizer(const char* gasOption = "Option2")
    {
        // Only the gas, run length, loss and pressure are typed; the fittings come from the
        // sizer's own defaults.
        auto* sizer = open<frmMed>();
        click(sizer, gasOption);
        type(sizer, "Text4", "100");
        type(sizer, "Text6", "5");
        type(sizer, "Text15", "50");
        return sizer;
    }
    QStringList sizerResults(frmMed* s) const
    {
        // The seven boxes in a fixed order, so whole result sets can be compared at once and a
        // transfer that writes nothing is easy to spot.
        return {s->Text10->text(), s->Text11->text(), s->Text12->text(), s->Text1->text(), s->Text18->text(),
                s->Text13->text(), s->Text17->text()};
    }
    int topLevelsNamed(const QString& name) const
    {
        int n = 0;
        // Counts top-level widgets with one objectName, to prove that repeated clicks reuse a page
        // instead of stacking copies.
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == name) ++n;
        return n;
    }
};

// ---------------------------------------------------------------- the window as designed

TEST_F(MedFlow, FreshWindow)
{
    EXPECT_EQ(w->windowTitle(), "Medical Gas Flow Calculator");
    // Design sizes are in twips; twipsToPixels converts them so the check holds on any screen
    // resolution.
    EXPECT_EQ(w->size(), QSize(twipsToPixels(5565), twipsToPixels(8790)));
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"Label9(1)", "Medical Gas Flow Calculator"}, {"Frame6", "Job Information"}, {"Label12", "Date:"},
        {"Text7", ""}, {"Label13(0)", "Projet Number:"}, {"Text8", ""}, {"Label14", "Project Name:"}, {"Text9", ""},
        {"Label15", "Pump Label:"}, {"Text10", " "}, {"Label16", "Run no. "}, {"Text11", ""},
        {"Frame1", "Gas Type"}, {"Option1", "Oxygen"}, {"Option2", "Med. Air"}, {"Option3", "Med. Vacuum/WAGD"},
        {"Option4", "Nitrous Oxide"}, {"Option5", "Nitrogen"}, {"Option6", "Carbon Dioxide"}, {"Option10", "WAGD"},
        {"Frame2", "Flow Calculator"}, {"Label18", "Catagory"}, {"Label8", "Adder Buttons"},
        {"Label1", "\"A\""}, {"Label2", "\"B\""}, {"Label3", "\"C\" "}, {"Label4", "\"D\" "}, {"Label5", "\"E\" "},
        {"Label17", "Ventilators:"}, {"Text1", "0"}, {"Text2", "0"}, {"Text3(0)", "0"}, {"Text4", "0"},
        {"Text5", "0"}, {"Text12", "0"}, {"Command5", "+ 1"}, {"Command6", "+5"}, {"Command7", "+ 1"},
        {"Command8", "+ 5"}, {"Command9", "+ 1"}, {"Command10", "+ 5"}, {"Command11", "+ 1"}, {"Command12", "+ 5"},
        {"Command13", "+ 1"}, {"Command14", "+5"}, {"Command17", "+1"}, {"Command18", "+5"},
        {"Label10", "Operating Rm. Flow:"}, {"Combo1", "3.5"}, {"Label11", "SCFM"},
        {"Command1", "Calculate Flow/Transfer Results"}, {"Command3", "Help"}, {"Command4", "Clear Inputs"},
        {"Command15", "Get Chart"}, {"Command2", " Clear All"}, {"Command16", "Print"}, {"CmdOpen", "Open"},
        {"CmdSaveAs", "SaveAs"}, {"Command19", "Med Pipe Sizer"}, {"Command20", "Calculator"},
        {"Frame5", "Satisfactory Performance Probability"}, {"Option7", "95%"}, {"Option8", "97.5%"},
        {"Option9", "99%"}, {"Frame3", "Results"}, {"Label6", "Total Flow:"}, {"Text6", ""}, {"Label7", ""},
    };
    // Captions are compared exactly as designed, including their blanks; Text10 starts as a single
    // blank.
    for (const auto& c : cases) EXPECT_EQ(text(w, c.name), QString::fromUtf8(c.text)) << c.name;

    QStringList items;
    for (int i = 0; i < w->Combo1->count(); ++i) items << w->Combo1->itemText(i);
    // Eleven fixed flows from 1.0 to 6.0 in steps of 0.5.
    EXPECT_EQ(items, QStringList({"1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0", "5.5", "6.0"}));

    QStringList selected;
    for (QRadioButton* o : w->findChildren<QRadioButton*>())
        if (o->isChecked()) selected << o->objectName();
    selected.sort();
    // Oxygen and 97.5 % are checked at start. Oxygen hides the operating room row and shows the
    // ventilator row, as the next two loops confirm.
    EXPECT_EQ(selected, QStringList({"Option1", "Option8"}));
    for (const char* hidden : {"Label10", "Combo1", "Label11"})
        EXPECT_TRUE(control<QWidget>(w, hidden)->isHidden()) << hidden;
    for (const char* shown : {"Label17", "Text12", "Command17", "Command18", "Text1", "Text5"})
        EXPECT_FALSE(control<QWidget>(w, shown)->isHidden()) << shown;
    // Command1 starts as the default button, so Enter calculates first.
    EXPECT_EQ(w->defaultButton(), w->Command1);
    EXPECT_EQ(w->findChild<QWidget*>("Command3")->parentWidget(), w->Frame2);
}

TEST_F(MedFlow, ControlsAtTheirPlaces)
{
    struct Case {
        const char* name;
        const char* frame;   // the container, nullptr for the window
        Twips r;
    };
    const Case cases[] = {
        {"Frame4", nullptr, {0, 0, 5535, 615}},          {"Label9(1)", "Frame4", {960, 120, 3735, 375}},
        {"Frame6", nullptr, {0, 480, 5535, 1695}},       {"Text7", "Frame6", {1560, 360, 1575, 285}},
        {"Text8", "Frame6", {1560, 720, 1575, 285}},     {"Text9", "Frame6", {1560, 1080, 3615, 285}},
        {"Text10", "Frame6", {4200, 360, 975, 285}},     {"Text11", "Frame6", {4200, 720, 975, 285}},
        {"Frame1", nullptr, {0, 2040, 5535, 1095}},      {"Frame2", nullptr, {0, 3000, 5535, 4695}},
        {"Text1", "Frame2", {1440, 600, 615, 285}},      {"Command5", "Frame2", {2160, 600, 615, 255}},
        {"Command6", "Frame2", {2880, 600, 615, 255}},   {"Text3(0)", "Frame2", {1440, 1320, 615, 285}},
        {"Text5", "Frame2", {1440, 2040, 615, 285}},     {"Command14", "Frame2", {2880, 2040, 615, 255}},
        {"Text12", "Frame2", {1440, 2400, 615, 285}},    {"Command18", "Frame2", {2880, 2400, 615, 255}},
        {"Label10", "Frame2", {480, 2880, 1455, 375}},   {"Command1", "Frame2", {600, 3600, 2895, 375}},
        {"Command3", "Frame2", {3840, 240, 1575, 375}},  {"Command4", "Frame2", {3840, 720, 1575, 375}},
        {"Command15", "Frame2", {3840, 1200, 1575, 375}}, {"Command2", "Frame2", {3840, 1680, 1575, 375}},
        {"Command16", "Frame2", {3840, 2160, 1575, 375}}, {"CmdOpen", "Frame2", {3840, 2640, 1575, 375}},
        {"CmdSaveAs", "Frame2", {3840, 3120, 1575, 375}}, {"Command19", "Frame2", {3840, 3600, 1575, 375}},
        {"Command20", "Frame2", {3840, 4080, 1575, 375}}, {"Frame5", nullptr, {0, 7560, 5535, 615}},
        {"Frame3", nullptr, {0, 8040, 5535, 735}},       {"Text6", "Frame3", {2160, 240, 855, 285}},
        {"Label7", "Frame3", {3120, 240, 975, 255}},
    };
    for (const auto& c : cases) {
        QWidget* widget = control<QWidget>(w, c.name);
        ASSERT_NE(widget, nullptr);
        // Controls placed directly on the window report the window's own objectName as their
        // parent's name.
        EXPECT_EQ(widget->parentWidget()->objectName(), c.frame ? c.frame : "frmMEDADD") << c.name;
        EXPECT_EQ(widget->geometry(), twipsRect(c.r.left, c.r.top, c.r.width, c.r.height)) << c.name;
    }
    // Lefts and tops where the window gives no size.
    struct Corner {
        const char* name;
        int left, top;
    };
    const Corner corners[] = {
        {"Label12", 120, 360}, {"Label13(0)", 120, 720}, {"Label14", 120, 1080}, {"Label15", 3240, 360},
        {"Label16", 3240, 720}, {"Option1", 240, 240}, {"Option2", 240, 600}, {"Option3", 1320, 240},
        {"Option4", 1320, 600}, {"Option5", 3240, 240}, {"Option6", 3240, 600}, {"Option10", 4320, 240},
        {"Label18", 600, 240}, {"Label8", 2280, 240}, {"Label1", 960, 600}, {"Label5", 960, 2040},
        {"Label17", 480, 2400}, {"Label11", 3000, 3120}, {"Option7", 600, 240}, {"Option8", 2400, 240},
        {"Option9", 4200, 240}, {"Label6", 1320, 240},
    };
    for (const auto& c : corners)
        EXPECT_EQ(control<QWidget>(w, c.name)->pos(), QPoint(twipsToPixels(c.left), twipsToPixels(c.top))) << c.name;
    // Combo1's height comes from its font; its place and width are designed.
    EXPECT_EQ(w->Combo1->pos(), QPoint(twipsToPixels(2040), twipsToPixels(3120)));
    // Only the width is compared, because the style sizes the combo's height from its font.
    EXPECT_EQ(w->Combo1->width(), twipsRect(2040, 3120, 855, 315).width());
}

TEST_F(MedFlow, FontsOfTheWindow)
{
    const QFont title = w->Label9[1]->font();
    EXPECT_EQ(title.family(), "MS Sans Serif");
    EXPECT_DOUBLE_EQ(title.pointSizeF(), 13.5);
    for (QWidget* c : w->findChildren<QWidget*>()) {
        // Unnamed widgets and Qt's internal qt_ children take the style's fonts, so only designed
        // controls are checked.
        if (c == w->Label9[1] || c->objectName().isEmpty() || c->objectName().startsWith("qt_")) continue;
        EXPECT_EQ(c->font().family(), "MS Sans Serif") << c->objectName().toStdString();
        EXPECT_DOUBLE_EQ(c->font().pointSizeF(), 8) << c->objectName().toStdString();
    }
}

// Within each frame no two controls overlap (the frames themselves overlap a
// little, as designed), and every caption fits its control, also the two
// long captions of the operating room row.
TEST_F(MedFlow, LayoutHoldsEveryCaption)
{
    for (QGroupBox* frame : {w->Frame4, w->Frame6, w->Frame1, w->Frame2, w->Frame5, w->Frame3}) {
        QList<QWidget*> kids;
        for (QObject* o : frame->children())
            if (auto* k = qobject_cast<QWidget*>(o); k && !k->objectName().isEmpty()) kids << k;
        for (int i = 0; i < kids.size(); ++i)
            for (int j = i + 1; j < kids.size(); ++j)
                EXPECT_FALSE(kids[i]->geometry().intersects(kids[j]->geometry()))
                    << kids[i]->objectName().toStdString() << " overlaps " << kids[j]->objectName().toStdString();
        // Each control must lie wholly inside its frame, or part of it would be clipped.
        for (QWidget* k : kids)
            EXPECT_TRUE(frame->rect().contains(k->geometry())) << k->objectName().toStdString();
    }

    const auto captionFits = [](QWidget* c) {
        const QFontMetrics fm(c->font());
        const QString caption = textOf(c);
        if (auto* l = qobject_cast<QLabel*>(c)) {
            // A label showing a picture has no caption to measure.
            if (!l->pixmap().isNull()) return true;
            if (l->wordWrap())
                return fm.boundingRect(QRect(0, 0, l->width(), 10000), Qt::TextWordWrap, caption).height() <=
                       l->height();
            return fm.horizontalAdvance(caption) <= l->width();
        }
        if (auto* r = qobject_cast<QRadioButton*>(c)) {
            // A radio button needs room for its indicator and the gap after it as well as the
            // text.
            const int indicator = r->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, r) +
                                  r->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, r);
            return indicator + fm.horizontalAdvance(caption) <= r->width() && fm.height() <= r->height();
        }
        if (auto* b = qobject_cast<QPushButton*>(c))
            return fm.horizontalAdvance(caption) + 4 <= b->width() && fm.height() <= b->height();
        return true;
    };
    for (QWidget* c : w->findChildren<QWidget*>())
        EXPECT_TRUE(captionFits(c)) << c->objectName().toStdString() << " \"" << textOf(c).toStdString() << "\"";
    // The vacuum and WAGD options replace Label10's caption with longer text, so those are
    // measured after selecting them.
    click(w, "Option3");
    EXPECT_TRUE(captionFits(w->Label10)) << "vacuum caption";
    EXPECT_LE(w->Label10->geometry().bottom(), w->Command1->geometry().top()) << "the grown caption stays above";
    click(w, "Option10");
    EXPECT_TRUE(captionFits(w->Label10)) << "WAGD caption";
}

TEST_F(MedFlow, EnterCalculatesFirstThenClearsInputs)
{
    // Oxygen at 97.5 %: A 2 × 40 = 80, B 3 × 20 = 60, C 8 outlets × 20 = 160, D 6 × 15 = 90, one
    // ventilator 180, for a total of 570.
    counts("2", "3", "10", "10", "0", "1");
    w->Text1->setFocus();
    QTest::keyClick(w->Text1, Qt::Key_Return);
    EXPECT_EQ(w->Text6->text(), "570") << "Enter pressed \"Calculate Flow/Transfer Results\"";
    // After a calculation the default moves to Clear Inputs, so a second Enter clears the counts
    // and leaves the result.
    EXPECT_EQ(w->defaultButton(), w->Command4);
    type(w, "Text2", "7");
    QTest::keyClick(w->Text2, Qt::Key_Return);
    EXPECT_EQ(w->Text2->text(), "0") << "Enter now presses \"Clear Inputs\"";
    EXPECT_EQ(w->Text6->text(), "570");
}

// ---------------------------------------------------------------- adders and gases

TEST_F(MedFlow, AddersAddOneOrFive)
{
    struct Case {
        const char* button;
        const char* box;
        const char* before;
        const char* after;
    };
    // Typed text is read as a number before adding. " 9 " becomes 10, "-5" plus five becomes 0,
    // and "1e3" plus five becomes 1005.
    const Case cases[] = {
        {"Command5", "Text1", "0", "1"},      {"Command6", "Text1", "0", "5"},
        {"Command7", "Text2", "2.5", "3.5"},  {"Command8", "Text2", "2.5", "7.5"},
        {"Command9", "Text3(0)", "4", "5"},   {"Command10", "Text3(0)", "4", "9"},
        {"Command11", "Text4", " 9 ", "10"},  {"Command12", "Text4", "-5", "0"},
        {"Command13", "Text5", "0.1", "1.1"}, {"Command14", "Text5", "1e3", "1005"},
        {"Command17", "Text12", "0", "1"},    {"Command18", "Text12", "2", "7"},
        // No number: the box stays as it is, and the engineer is told which.
        {"Command5", "Text1", "", ""},        {"Command8", "Text2", " ", " "},
        {"Command18", "Text12", "two", "two"},
    };
    for (const auto& c : cases) {
        type(w, c.box, c.before);
        fake().reset();
        click(w, c.button);
        EXPECT_EQ(text(w, c.box), c.after) << c.button << " on \"" << c.before << "\"";
        // Only A, B and ventilators get no-number cases, so the empty caption for the other boxes
        // is never used in a message.
        const QString caption = c.box == std::string("Text1")    ? "\"A\""
                                : c.box == std::string("Text2")  ? "\"B\""
                                : c.box == std::string("Text12") ? "Ventilators"
                                                                 : "";
        // A case counts as no-number exactly when the box is expected to keep its text.
        const bool noNumber = std::string(c.before) == c.after;
        EXPECT_EQ(fake().messageTexts(),
                  noNumber ? QStringList{QStringLiteral("Please enter a number in the %1 box!").arg(caption)}
                           : QStringList())
            << c.button << " on \"" << c.before << "\"";
    }
    // An adder only changes its own box; the total stays as the fresh window left it.
    EXPECT_EQ(w->Text6->text(), "") << "an adder changes nothing else";
}

TEST_F(MedFlow, GasOptionsShowTheirRows)
{
    struct Case {
        const char* option;
        bool operatingRoom;
        bool ventilators;
    };
    const Case cases[] = {
        {"Option4", false, false}, {"Option3", true, false}, {"Option1", false, true}, {"Option10", true, false},
        {"Option5", false, false}, {"Option2", false, true}, {"Option6", false, false},
    };
    for (const auto& c : cases) {
        click(w, c.option);
        for (const char* name : {"Label10", "Combo1", "Label11"})
            EXPECT_EQ(!control<QWidget>(w, name)->isHidden(), c.operatingRoom) << c.option << " " << name;
        for (const char* name : {"Label17", "Text12", "Command17", "Command18"})
            EXPECT_EQ(!control<QWidget>(w, name)->isHidden(), c.ventilators) << c.option << " " << name;
        for (const char* name : {"Label1", "Text1", "Label5", "Text5", "Command14"})
            EXPECT_FALSE(control<QWidget>(w, name)->isHidden()) << c.option << " " << name;
    }
}

TEST_F(MedFlow, VacuumAndWagdSetTheOperatingRoomRow)
{
    const QString vacuumCaption = "Operating Rm. Flow: (include WAGD flow if applicable)";
    // 39 blanks plus the ten characters of "WAGD Flow:" give 49. The blanks push the short caption
    // to the right end of its label.
    const QString wagdCaption = QString(39, ' ') + "WAGD Flow:";
    ASSERT_EQ(wagdCaption.size(), 49);

    type(w, "Combo1", "4.5");
    click(w, "Option3");
    // Selecting vacuum resets the flow to 3.5, discarding the typed 4.5; WAGD resets it to 2.0.
    EXPECT_EQ(text(w, "Combo1"), "3.5");
    EXPECT_EQ(text(w, "Label10"), vacuumCaption);
    click(w, "Option10");
    EXPECT_EQ(text(w, "Combo1"), "2.0");
    EXPECT_EQ(text(w, "Label10"), wagdCaption);
    click(w, "Option1");
    EXPECT_TRUE(w->Label10->isHidden());
    // Leaving for another gas only hides the row. Its caption and value stay until vacuum or WAGD
    // is selected again.
    EXPECT_EQ(text(w, "Label10"), wagdCaption) << "other gases leave the caption";
    EXPECT_EQ(text(w, "Combo1"), "2.0");
    type(w, "Combo1", "5.5");
    click(w, "Option3");
    EXPECT_EQ(text(w, "Label10"), vacuumCaption);
    EXPECT_EQ(text(w, "Combo1"), "3.5");
    EXPECT_EQ(w->Combo1->count(), 11) << "the list never changes";
}

// ---------------------------------------------------------------- the flow of each gas

struct FlowCase {
    const char* why;
    const char* gas;
    // With nullptr, Option8 is unchecked so no probability is checked and z is 0.
    const char* spp;   // option, or nullptr for none selected
    // In the order A, B, C, D, E, ventilators, the same as the counts helper.
    const char* counts[6];
    const char* roomFlow;
    const char* total;
    const char* unit;
};

TEST_F(MedFlow, WorkedFlowsOfEveryGasAndProbability)
{
    // N = n p + z sqrt(n p (1 - p)), rounded up and never above n; z 1.65,
    // 1.96, 2.33, or 0 with no probability selected.
    const FlowCase cases[] = {
        // Oxygen, A 2 (80) + B 3 (60) + C 10 at p .45 + D 10 at p .25 + 1 ventilator (180).
        {"C N 7.10 -> 8 (160), D N 4.76 -> 5 (75)", "Option1", "Option7", {"2", "3", "10", "10", "0", "1"}, nullptr,
         "555", "LPM"},
        {"the worked example: C 8 (160), D 6 (90)", "Option1", "Option8", {"2", "3", "10", "10", "0", "1"}, nullptr,
         "570", "LPM"},
        {"C N 8.17 -> 9 (180), D N 5.69 -> 6 (90)", "Option1", "Option9", {"2", "3", "10", "10", "0", "1"}, nullptr,
         "590", "LPM"},
        {"C N 4.5 -> 5 (100), D N 2.5 -> 3, 45 below 60", "Option1", nullptr, {"2", "3", "10", "10", "0", "1"},
         nullptr, "480", "LPM"},
        {"oxygen ignores category E", "Option1", "Option8", {"0", "1", "0", "0", "50", "0"}, nullptr, "20", "LPM"},
        // Medical air, A 3 (1.5) + B 10 at .34 (x2) + C 10 at .2 (x0.5) + D 10 at .34 + E 20 at .075 (x0.5) + 6.
        {"B 5.87 -> 6, C 4.09 -> 5, D 6, E 3.44 -> 4", "Option2", "Option7", {"3", "10", "10", "10", "20", "1"},
         nullptr, "30", "SCFM"},
        {"the worked example: 1.5 + 14 + 2.5 + 7 + 2 + 6", "Option2", "Option8", {"3", "10", "10", "10", "20", "1"},
         nullptr, "33", "SCFM"},
        {"B 6.89 -> 7, C 4.95 -> 5, D 7, E 4.24 -> 5", "Option2", "Option9", {"3", "10", "10", "10", "20", "1"},
         nullptr, "33.5", "SCFM"},
        {"B 3.4 -> 4, C 2 whole -> 3, D 4, E 1.5 -> 2", "Option2", nullptr, {"3", "10", "10", "10", "20", "1"},
         nullptr, "22", "SCFM"},
        {"z = 0, B 50: N = 17 whole -> 18, 36", "Option2", nullptr, {"0", "50", "0", "0", "0", "0"}, nullptr, "36",
         "SCFM"},
        {"one room of A: two decimals", "Option2", "Option8", {"1", "0", "0", "0", "0", "0"}, nullptr, "0.5", "SCFM"},
        // Vacuum at 3.5 SCFM per operating room: A 2 (7) + B 4 at .5 (x2) + C 3 (3) + D 10 at .5 + E 20 at .1.
        {"B 3.65 -> 4, D 7.61 -> 8, E 4.21 -> 5", "Option3", "Option7", {"2", "4", "3", "10", "20", "0"}, "3.5", "31",
         "SCFM"},
        {"the worked example: 7 + 8 + 3 + 9 + 5", "Option3", "Option8", {"2", "4", "3", "10", "20", "0"}, "3.5", "32",
         "SCFM"},
        {"B 4.33 -> 4, D 8.68 -> 9, E 5.13 -> 6", "Option3", "Option9", {"2", "4", "3", "10", "20", "0"}, "3.5", "33",
         "SCFM"},
        {"B 2 whole -> 3, D 5 -> 6, E 2 -> 3", "Option3", nullptr, {"2", "4", "3", "10", "20", "0"}, "3.5", "25",
         "SCFM"},
        {"4 rooms at 3.24: 12.96 cut to 12.9", "Option3", "Option8", {"4", "0", "0", "0", "0", "0"}, "3.24", "12.9",
         "SCFM"},
        {"vacuum ignores ventilators", "Option3", "Option8", {"0", "0", "1", "0", "0", "9"}, "3.5", "1", "SCFM"},
    };
    // Each case starts from a fresh window so that no gas, probability or sizer carries over.
    // Trace at 95 %: C has np = 4.5 and sqrt(10 × .45 × .55) = 1.573, so N = 4.5 + 1.65 × 1.573 =
    // 7.10, rounded up to 8. Eight outlets at 20 LPM give 160.
    for (const auto& c : cases) {
        discardAllWindows();
        w = open<frmMEDADD>();
        click(w, c.gas);
        if (c.spp)
            click(w, c.spp);
        else
            CalculatorWindow::setOption(w->Option8, false);
        counts(c.counts[0], c.counts[1], c.counts[2], c.counts[3], c.counts[4], c.counts[5]);
        if (c.roomFlow) type(w, "Combo1", c.roomFlow);
        click(w, "Command1");
        EXPECT_EQ(w->Text6->text(), c.total) << c.why;
        EXPECT_EQ(w->Label7->text(), c.unit) << c.why;
        // Calculate creates the sizer when none exists and writes the same total into its Text17.
        ASSERT_NE(find<frmMed>(), nullptr) << c.why;
        EXPECT_EQ(find<frmMed>()->Text17->text(), c.total) << c.why;
    }
}

TEST_F(MedFlow, SingleCategoryGasesAtEveryProbability)
{
    struct Case {
        const char* gas;
        const char* outlets;
        const char* roomFlow;
        const char* total;
        const char* unit;
        const char* why;
    };
    const Case cases[] = {
        {"Option4", "1", nullptr, "30", "LPM", "nitrous oxide: 30 for one outlet"},
        {"Option4", "3", nullptr, "70", "LPM", "nitrous oxide: 30 + 20 x 2"},
        {"Option4", "2.5", nullptr, "60", "LPM", "nitrous oxide: 30 + 20 x 1.5"},
        {"Option5", "2", nullptr, "30", "SCFM", "nitrogen: 15 x 2"},
        {"Option6", "3", nullptr, "3", "SCFM", "carbon dioxide: 1 x 3"},
        {"Option10", "3", "2.0", "6", "SCFM", "WAGD: 3 x 2.0"},
        {"Option10", "3", "2.5", "7.5", "SCFM", "WAGD: 3 x 2.5"},
    };
    for (const auto& c : cases) {
        // The total must be identical at every probability and with none, showing that these gases
        // apply no probability.
        for (const char* spp : {"Option7", "Option8", "Option9", static_cast<const char*>(nullptr)}) {
            discardAllWindows();
            w = open<frmMEDADD>();
            click(w, c.gas);
            if (spp)
                click(w, spp);
            else
                CalculatorWindow::setOption(w->Option8, false);
            // Every other box is 7, so any use of B to E or ventilators would change the expected
            // total.
            counts(c.outlets, "7", "7", "7", "7", "7");   // B to E and ventilators are not used
            if (c.roomFlow) type(w, "Combo1", c.roomFlow);
            click(w, "Command1");
            EXPECT_EQ(w->Text6->text(), c.total) << c.why << " at " << (spp ? spp : "no SPP");
            EXPECT_EQ(w->Label7->text(), c.unit) << c.why;
        }
    }
}

TEST_F(MedFlow, AllCountsZeroAndBlankCounts)
{
    click(w, "Command1");
    EXPECT_EQ(w->Text6->text(), "0");
    EXPECT_EQ(w->Label7->text(), "LPM");
    // A zero total is still transferred, and the unit defaults to LPM for oxygen.
    EXPECT_EQ(find<frmMed>()->Text17->text(), "0");

    // A blank count box counts as no outlets.
    counts("", "3", " ", "", "", "");
    click(w, "Command1");
    // The blank A, C, D, E and ventilator boxes add nothing; only B 3 × 20 = 60 remains.
    EXPECT_EQ(w->Text6->text(), "60") << "B 3 x 20 LPM";
}

// A count that is text but not a number gives no total and sends nothing: the
// engineer is told which box, the total shows empty (not the total of an
// earlier press), the pipe sizer keeps what it holds.
TEST_F(MedFlow, CountThatIsNoNumberGivesNoTotal)
{
    counts("2", "3", "10", "10", "0", "1");
    click(w, "Command1");
    ASSERT_EQ(w->Text6->text(), "570");
    auto* sizer = find<frmMed>();
    type(sizer, "Text13", "55");
    type(sizer, "Text17", "12");

    struct Case {
        const char* gas;
        const char* box;
        const char* caption;
        const char* why;
    };
    const Case cases[] = {
        {"Option1", "Text3(0)", "\"C\"", "oxygen category C"},
        {"Option1", "Text12", "Ventilators", "oxygen ventilators"},
        {"Option2", "Text5", "\"E\"", "air category E"},
        {"Option3", "Text2", "\"B\"", "vacuum category B"},
        {"Option5", "Text1", "\"A\"", "nitrogen category A"},
    };
    for (const auto& c : cases) {
        click(w, c.gas);
        counts("2", "3", "10", "10", "0", "1");
        // For each gas, the box it reads is spoiled. The message must name that box's caption, and
        // the total must clear instead of keeping the 570.
        type(w, c.box, "ten");
        fake().reset();
        click(w, "Command1");
        EXPECT_EQ(fake().messageTexts(), QStringList{QStringLiteral("Please enter a number in the %1 box!").arg(c.caption)})
            << c.why;
        EXPECT_EQ(w->Text6->text(), "") << c.why;
        EXPECT_EQ(sizer->Text13->text(), "55") << c.why;
        EXPECT_EQ(sizer->Text17->text(), "12") << c.why;
    }
    // A count so large that the flow overflows single precision has no total
    // either (never "inf"); the count itself is a number.
    fake().reset();
    click(w, "Option1");
    // 1e38 B outlets at 20 LPM each exceed the single-precision maximum of about 3.4e38. The total
    // is left empty without a message, because the count itself parses.
    counts("0", "1e38");
    click(w, "Command1");
    EXPECT_EQ(w->Text6->text(), "");
    EXPECT_EQ(sizer->Text17->text(), "12");
    EXPECT_TRUE(fake().messages.empty());
    // A box the gas does not use is not read, nor told of.
    click(w, "Option5");
    // Nitrogen reads only A, so 2 × 15 = 30, and the "x" boxes draw no message.
    counts("2", "x", "x", "x", "x", "x");
    click(w, "Command1");
    EXPECT_EQ(w->Text6->text(), "30");
    EXPECT_TRUE(fake().messages.empty());
    // Vacuum operating rooms with no flow per room add nothing, silently; a
    // flow that is no number gives no total and is named.
    click(w, "Option3");
    counts("2", "0", "3");
    type(w, "Combo1", "");
    // With an empty flow per room the two rooms add 0 and C 3 adds 3, so the total is 3 without a
    // message.
    click(w, "Command1");
    EXPECT_EQ(w->Text6->text(), "3");
    EXPECT_TRUE(fake().messages.empty());
    // Text after the number makes the flow unreadable, and the message names the row's default
    // caption.
    type(w, "Combo1", "3.5 scfm");
    click(w, "Command1");
    EXPECT_EQ(w->Text6->text(), "");
    EXPECT_EQ(fake().messageTexts(), QStringList{"Please enter a number in the Operating Rm. Flow box!"});
}

// ---------------------------------------------------------------- the transfer

TEST_F(MedFlow, TransferIntoAShownSizerSizesASection)
{
    struct Case {
        const char* why;
        const char* sizerGas;
        const char* sizerLoss;
        const char* sizerPressure;
        const char* run;
        const char* gas;
        const char* counts[6];
        // The seven sizer boxes in the order used by sizerResults.
        QStringList results;   // Text10, Text11, Text12, Text1, Text18, Text13, Text17
        QStringList row;
    };
    const Case cases[] = {
        {"10 beds of B x 20 = 200 LPM: the sizer's oxygen example, d 0.5361 on 1/2 in", "Option2", "5", "50", "100",
         "Option1", {"0", "10", "0", "0", "0", "0"}, {"1", "200", "0.5", "1030", "95.68", "200", " "},
         {"1", "200", "200", "0.5", "95.68"}},
        {"4 rooms of A (2) + 53 ventilators (318) = 320 SCFM: the sizer's 4 in air example", "Option3", "1", "5",
         "10", "Option2", {"4", "0", "0", "0", "0", "53"}, {"1", "320", "4", "2947", "73.68", "320", " "},
         {"1", "320", "320", "4", "73.68"}},
    };
    for (const auto& c : cases) {
        discardAllWindows();
        fake().reset();
        auto* sizer = open<frmMed>();
        click(sizer, c.sizerGas);
        type(sizer, "Text4", c.run);
        type(sizer, "Text6", c.sizerLoss);
        type(sizer, "Text15", c.sizerPressure);
        // The expected Text13 equals the transferred flow, not 55 plus it, so a transfer restarts
        // the running total.
        type(sizer, "Text13", "55");   // the running total of an earlier run
        w = open<frmMEDADD>();
        click(w, c.gas);
        counts(c.counts[0], c.counts[1], c.counts[2], c.counts[3], c.counts[4], c.counts[5]);
        click(w, "Command1");
        // The gas pairs here (oxygen with sizer Option2, air with sizer Option3) agree, so no
        // warning appears.
        EXPECT_TRUE(fake().messages.empty()) << c.why;
        EXPECT_EQ(sizerResults(sizer), c.results) << c.why;
        auto* grid = find<frmMedGrid>();
        ASSERT_NE(grid, nullptr);
        QStringList row;
        // Row 1 of the sizer's grid must show the section that the transferred flow produced.
        for (int col = 0; col < 5; ++col) row << grid->cell(1, col);
        EXPECT_EQ(row, c.row) << c.why;
        EXPECT_TRUE(sizer->isVisible());
    }
}

TEST_F(MedFlow, TransferWithoutASizerCreatesItHidden)
{
    ASSERT_EQ(find<frmMed>(), nullptr);
    counts("2", "3", "10", "10", "0", "1");
    click(w, "Command1");
    auto* sizer = find<frmMed>();
    ASSERT_NE(sizer, nullptr);
    // A sizer created by the transfer stays hidden; Text13 is reset and Text17 holds the total,
    // but no section is sized until it is shown.
    EXPECT_FALSE(sizer->isVisible());
    EXPECT_EQ(sizer->Text13->text(), "0");
    EXPECT_EQ(sizer->Text17->text(), "570");
    EXPECT_EQ(sizer->Text10->text(), "0") << "a hidden sizer does not calculate";

    // The values wait there until the engineer shows the sizer.
    click(w, "Command19");
    EXPECT_TRUE(sizer->isVisible());
    EXPECT_EQ(sizer->Text17->text(), "570");
}

TEST_F(MedFlow, HiddenSizerWithAnotherGasTakesTheTotalWithoutAWord)
{
    // The sizer exists but is not shown, and it is set to a gas that disagrees with oxygen.
    auto* sizer = push<frmMed>();
    click(sizer, "Option3");
    type(sizer, "Text13", "55");
    counts("0", "3");
    click(w, "Command1");
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_FALSE(sizer->isVisible());
    // A hidden sizer is not checked for agreement. It takes the B 3 × 20 = 60 total, and its
    // running total restarts at 0.
    EXPECT_EQ(sizer->Text13->text(), "0");
    EXPECT_EQ(sizer->Text17->text(), "60");
    EXPECT_EQ(sizer->Text10->text(), "0");
}

// Mend: a shown pipe sizer with another gas selected warns and then takes
// nothing; the flow is still shown here.
TEST_F(MedFlow, GasesThatDisagreeStopTheTransfer)
{
    auto* sizer = shownSizer("Option3");   // compressed air
    type(sizer, "Text13", "55");
    type(sizer, "Text17", "12");
    counts("2", "3", "10", "10", "0", "1");
    click(w, "Command1");
    ASSERT_EQ(fake().messages.size(), 1u);
    EXPECT_EQ(fake().messages[0].text, kAgree);
    EXPECT_EQ(fake().messages[0].caption, "ZORVA");
    EXPECT_EQ(w->Text6->text(), "570");
    EXPECT_EQ(w->Label7->text(), "LPM");
    // Every sizer box is unchanged, including the " 0" with its leading blank, while this window
    // still shows its own result.
    EXPECT_EQ(sizerResults(sizer), QStringList({"0", "0", "0", " 0", "0", "55", "12"}))
        << "nothing written into the sizer, its Calculate not pressed";
}

TEST_F(MedFlow, EachGasAgreesWithItsOwnSizerOptionOnly)
{
    // This window's option, then the sizer's option that agrees with it.
    const std::pair<const char*, const char*> agreeing[] = {
        {"Option1", "Option2"}, {"Option2", "Option3"}, {"Option3", "Option1"}, {"Option4", "Option5"},
        {"Option5", "Option4"}, {"Option6", "Option6"}, {"Option10", "Option7"},
    };
    const char* sizerOptions[] = {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option7"};
    // Each of the seven gases is tried against all seven sizer options. Exactly one option per
    // gas, its partner, passes without a warning.
    for (const auto& [gas, partner] : agreeing) {
        for (const char* sizerGas : sizerOptions) {
            discardAllWindows();
            fake().reset();
            auto* sizer = open<frmMed>();
            click(sizer, sizerGas);
            w = open<frmMEDADD>();
            click(w, gas);
            click(w, "Command1");
            const bool warned = fake().messageTexts().contains(kAgree);
            EXPECT_EQ(warned, QString(sizerGas) != partner) << gas << " here, " << sizerGas << " on the sizer";
        }
    }
}

// Mend: a sizer whose flow calculator frame is closed does not use the
// transferred flow, so the transfer leaves it alone: its running total,
// flow calculator total and sections stay.
TEST_F(MedFlow, SizerWithItsFlowCalculatorClosedIsLeftAlone)
{
    // Runs once with the sizer shown and once hidden, proving the closed frame is checked before
    // the hidden case's reset.
    for (bool shown : {true, false}) {
        discardAllWindows();
        fake().reset();
        auto* sizer = shownSizer("Option2");
        click(sizer, "Command10");   // Close Calc.
        type(sizer, "Text8", "200");
        // Puts 200 into the running total through the sizer's own button, so any later change by
        // the transfer would show.
        click(sizer, "Command4");    // one section of 200 LPM
        ASSERT_EQ(sizer->Text13->text(), "200");
        if (!shown) sizer->hide();
        const QStringList before = sizerResults(sizer);
        w = open<frmMEDADD>();
        counts("0", "3");
        click(w, "Command1");
        EXPECT_EQ(w->Text6->text(), "60") << (shown ? "shown" : "hidden");
        EXPECT_EQ(sizerResults(sizer), before) << (shown ? "shown" : "hidden");
        EXPECT_TRUE(fake().messages.empty());
    }
}

// ---------------------------------------------------------------- clears

TEST_F(MedFlow, ClearInputsKeepsTheResult)
{
    counts("2", "3", "10", "10", "7", "1");
    type(w, "Text9", "Riverside Clinic");
    click(w, "Command1");
    click(w, "Command4");
    // The six count boxes go back to 0, while the result, unit, job information and gas stay.
    for (const char* box : {"Text1", "Text2", "Text3(0)", "Text4", "Text5", "Text12"}) EXPECT_EQ(text(w, box), "0");
    EXPECT_EQ(w->Text6->text(), "570");
    EXPECT_EQ(w->Label7->text(), "LPM");
    EXPECT_EQ(w->Text9->text(), "Riverside Clinic");
    EXPECT_TRUE(w->Option1->isChecked());
}

TEST_F(MedFlow, ClearAllClearsTheSizersResultsAndRows)
{
    auto* sizer = shownSizer("Option2");
    counts("0", "10");
    click(w, "Command1");   // one section of 200 LPM in the sizer
    ASSERT_EQ(sizer->Text10->text(), "1");
    auto* grid = find<frmMedGrid>();
    ASSERT_NE(grid, nullptr);
    type(grid, "Text2", "Riverside Clinic");
    type(grid, "Text4", "R-2");
    type(sizer, "Text17", "12");
    type(w, "Combo1", "4.5");
    type(w, "Text7", "12/12/2026");

    click(w, "Command2");
    // Clear All also zeroes the total here and blanks the unit to a single space, but it keeps the
    // room flow and job information.
    for (const char* box : {"Text1", "Text2", "Text3(0)", "Text4", "Text5", "Text12", "Text6"})
        EXPECT_EQ(text(w, box), "0") << box;
    EXPECT_EQ(w->Label7->text(), " ");
    EXPECT_EQ(w->Combo1->currentText(), "4.5");
    EXPECT_EQ(w->Text7->text(), "12/12/2026");
    // Section, total flow, pipe size, velocity, percent loaded and the counter
    // are "0"; the running total and flow calculator total stay.
    EXPECT_EQ(sizerResults(sizer), QStringList({"0", "0", "0", "0", "0", "200", "12"}));
    EXPECT_EQ(sizer->Text14->text(), "0");
    EXPECT_EQ(sizer->Text4->text(), "100") << "the sizer's inputs stay";
    // Grid rows 1 to 29 are blanked; row 0, the title row, keeps its headings.
    for (int row = 1; row <= 29; ++row)
        for (int col = 0; col < 5; ++col) EXPECT_EQ(grid->cell(row, col), " ") << row << "," << col;
    EXPECT_EQ(grid->cell(0, 1), "New Flow") << "the title row stays";
    EXPECT_EQ(grid->Text4->text(), " ");
    EXPECT_EQ(grid->Text2->text(), "Riverside Clinic");
}

TEST_F(MedFlow, ClearAllBeforeTheSizerWasOpenedCreatesItHidden)
{
    // With no sizer yet, Clear All creates the sizer and its grid hidden so their boxes can be
    // zeroed.
    click(w, "Command2");
    auto* sizer = find<frmMed>();
    ASSERT_NE(sizer, nullptr);
    ASSERT_NE(find<frmMedGrid>(), nullptr);
    EXPECT_FALSE(sizer->isVisible());
    EXPECT_FALSE(find<frmMedGrid>()->isVisible());
    click(w, "Command19");   // Med Pipe Sizer
    EXPECT_TRUE(sizer->isVisible());
    for (const char* box : {"Text10", "Text11", "Text12", "Text1", "Text18", "Text14"})
        EXPECT_EQ(text(sizer, box), "0") << box;
}

// ---------------------------------------------------------------- charts, help, standard buttons

TEST_F(MedFlow, GetChartShowsThePageOfTheSelectedGasOnce)
{
    struct Case {
        const char* option;
        const char* page;
    };
    const Case cases[] = {
        {"Option1", "OXYGASFLOW"},    {"Option2", "AirGasFlow"},      {"Option3", "VacGasFlow"},
        {"Option4", "NitroxGasFlow"}, {"Option5", "NitrogenGasFlow"}, {"Option6", "CarbonGasFlow"},
        {"Option10", "WAGDGasFlow"},
    };
    for (const auto& c : cases) {
        click(w, c.option);
        click(w, "Command15");
        // Each gas has its own chart page, found by objectName.
        auto* page = dynamic_cast<FlowChartForm*>(findWindow(c.page));
        ASSERT_NE(page, nullptr) << c.page;
        EXPECT_TRUE(page->isVisible()) << c.page;
        EXPECT_EQ(page->windowTitle(), "Medical Gas Flow Chart");
        // Typed text survives the second click, proving that the same page is raised rather than
        // rebuilt.
        page->Text1->appendPlainText("typed by the engineer");
        click(w, "Command15");
        EXPECT_EQ(findWindow(c.page), page) << c.page;
        EXPECT_EQ(topLevelsNamed(c.page), 1) << c.page;
        EXPECT_TRUE(page->Text1->toPlainText().endsWith("typed by the engineer")) << c.page;
    }
    // One page per gas, none twice.
    for (const auto& c : cases) EXPECT_EQ(topLevelsNamed(c.page), 1) << c.page;
}

TEST_F(MedFlow, ClosedChartShowsItsTextAfresh)
{
    click(w, "Command15");
    auto* page = dynamic_cast<FlowChartForm*>(findWindow("OXYGASFLOW"));
    ASSERT_NE(page, nullptr);
    const QString chart = page->Text1->toPlainText();
    page->Text1->setPlainText("scribbled over");
    page->close();
    // Runs pending deferred deletions so that a page which deletes itself on close is gone before
    // the lookup.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(findWindow("OXYGASFLOW"), nullptr);
    EXPECT_TRUE(w->isVisible()) << "closing a page affects no other window";
    click(w, "Command15");
    page = dynamic_cast<FlowChartForm*>(findWindow("OXYGASFLOW"));
    ASSERT_NE(page, nullptr);
    // A page rebuilt after closing shows the original chart text, not the scribble.
    EXPECT_EQ(page->Text1->toPlainText(), chart);
}

TEST_F(MedFlow, GetChartWithNoGasSelectedShowsNoPage)
{
    // Unchecking oxygen leaves no gas option checked, so Get Chart has no page to pick.
    CalculatorWindow::setOption(w->Option1, false);
    click(w, "Command15");
    for (const char* page : {"OXYGASFLOW", "AirGasFlow", "VacGasFlow", "NitroxGasFlow", "NitrogenGasFlow",
                             "CarbonGasFlow", "WAGDGasFlow"})
        EXPECT_EQ(findWindow(page), nullptr) << page;
}

TEST_F(MedFlow, NoGasSelectedCalculatesOxygen)
{
    // With no gas checked Calculate still uses oxygen's categories and unit: 570 LPM, as in the
    // worked example.
    CalculatorWindow::setOption(w->Option1, false);
    counts("2", "3", "10", "10", "0", "1");
    click(w, "Command1");
    EXPECT_EQ(w->Text6->text(), "570");
    EXPECT_EQ(w->Label7->text(), "LPM");
}

TEST_F(MedFlow, HelpShowsTheFlowHelpPage)
{
    click(w, "Command3");
    // The second click must reuse the help page, so exactly one window of that name exists.
    click(w, "Command3");
    EXPECT_EQ(topLevelsNamed("frmMedAddText"), 1);
    QWidget* page = findWindow("frmMedAddText");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->windowTitle(), "Medical Gas Flow Help Form");
    EXPECT_EQ(page->size(), QSize(twipsToPixels(9210), twipsToPixels(4740)));
    // The help text must contain these phrases in this order, spelled as the page spells them.
    expectInOrder(helpText(page, 0),
                  {"gas flow of one section", "probability of use", "Gas Type:", "WAGD", "Vacuum/WAGD",
                   "Flow Calculator:", "Get Chart", "Operating Room Flow:", "vacuum option",
                   "Satisfactory Performance Probablitiy (SPP):", "95%", "5%", "Results:", "total maximum flow"});
}

TEST_F(MedFlow, MedPipeSizerAndNoCloseAll)
{
    click(w, "Command19");
    ASSERT_NE(find<frmMed>(), nullptr);
    EXPECT_TRUE(find<frmMed>()->isVisible());
    EXPECT_EQ(w->findChild<QWidget*>("Command3") != nullptr, true);
    // Every push button's caption is checked, so adding a Close ALL button anywhere in the window
    // fails this test.
    for (QPushButton* b : w->findChildren<QPushButton*>())
        EXPECT_NE(b->text(), "Close ALL") << "the window has no Close ALL";
}

}  // namespace
