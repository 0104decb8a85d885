// The one rule of the six sizers that keep a running total and tabulate their
// sections: a new load or area that is text but no number shows one message
// naming its box and changes nothing (no section, row, counter step or total);
// a blank box is a section that adds nothing. Played on the real windows, after
// one good section, with the text an engineer mistypes.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>

#include "common/tabulation_form.h"
#include "gas_piping/frmGas.h"
#include "gas_piping/frmMed.h"
#include "sanitary/frmsanSizer.h"
#include "storm/SiteSTorm.h"
#include "storm/frmStorm2.h"
#include "support/window_test.h"
#include "water_sizing/frmPSizer.h"

namespace zorva {
namespace {

using test::fake;

struct Sizer {
    const char* name;
    std::function<QWidget*()> open;
    std::function<TabulationForm*()> grid;
    std::vector<std::pair<const char*, const char*>> design;   // box, text: one good section
    const char* calculate;
    const char* loadBox;
    const char* message;
    const char* counter;        // the hidden row counter
    const char* runningTotal;   // the hidden running total
};

template <typename W, typename G>
Sizer sizer(const char* name, std::vector<std::pair<const char*, const char*>> design, const char* calculate,
            const char* loadBox, const char* message, const char* counter, const char* runningTotal)
{
    return {name,    [] { return static_cast<QWidget*>(open<W>()); },
            [] { return static_cast<TabulationForm*>(find<G>()); },
            std::move(design), calculate, loadBox, message, counter, runningTotal};
}

std::vector<Sizer> sizers()
{
    return {
        sizer<frmPSizer, frmWtrGrid>("water", {{"Text5", "10"}}, "Command1", "Text5",
                                     "Please enter a number in the Additional Supply Fixture Units box!",
                                     "Text3(0)", "Text2"),
        sizer<frmsanSizer, frmSanGrid>("sanitary", {{"Text5", "20"}}, "Command1", "Text5",
                                       "Please enter a number in the Additional Supply Fixture Units box!",
                                       "Text3(0)", "Text2"),
        sizer<frmMed, frmMedGrid>("medical gas",
                                  {{"Text4", "100"}, {"Combo1", "20"}, {"Text6", "5"}, {"Text15", "50"},
                                   {"Text8", "200"}, {"Text5", "100"}},
                                  "Command4", "Text8", "Please enter a number in the Additional Gas Flow box!",
                                  "Text14", "Text13"),
        sizer<frmGas, frmGasGrid>("fuel gas",
                                  {{"Text4", "100"}, {"Combo1", "20"}, {"Text6", "0.5"}, {"Text7", "0.65"},
                                   {"Text8", "500"}},
                                  "Command4", "Text8", "Please enter a number in the New Gas Load on Section box!",
                                  "Text14", "Text13"),
        sizer<frmStorm2, frmStmGrid>("rainwater",
                                     {{"Text4", "4"}, {"Combo1", "1.04"}, {"Text12", ".0145"}, {"Text6", "10000"}},
                                     "Command4", "Text6", "Please enter a number in the Addition Roof Area box!",
                                     "Text14", "Text15"),
        sizer<SiteSTorm, frmSITGrid>("storm sewer",
                                     {{"Text1", "4"}, {"Text4", "1.0"}, {"Text14", "1"}, {"Text15", ".0145"},
                                      {"Text2", "10000"}},
                                     "Command5", "Text2", "Please enter a number in the Area Drained box!",
                                     "Text17", "Text6"),
    };
}

// Every text the sizer and its tabulation hold: boxes, combos, captions, cells.
QStringList everything(QWidget* window, const TabulationForm* grid)
{
    QStringList all;
    for (const QLineEdit* e : window->findChildren<QLineEdit*>()) all << e->objectName() + "=" + e->text();
    for (const QComboBox* c : window->findChildren<QComboBox*>()) all << c->objectName() + "=" + c->currentText();
    for (const QLabel* l : window->findChildren<QLabel*>()) all << l->objectName() + "=" + l->text();
    if (grid)
        for (int r = 0; r < grid->rows(); ++r)
            for (int c = 0; c < grid->columns(); ++c) all << grid->cell(r, c);
    return all;
}

class RunningTotalRule : public test::WindowTest {
protected:
    // Opens the sizer and calculates its first, good section.
    QWidget* firstSection(const Sizer& s)
    {
        test::discardAllWindows();
        fake().reset();
        QWidget* w = s.open();
        // The medical gas sizer takes its new flow from the additional flow box
        // with its flow calculator closed.
        if (s.name == std::string("medical gas")) test::click(w, "Command10");
        for (const auto& [box, text] : s.design) test::type(w, box, QString::fromLatin1(text));
        test::click(w, s.calculate);
        EXPECT_EQ(fake().messageTexts(), QStringList{}) << s.name;
        EXPECT_EQ(test::text(w, s.counter), "1") << s.name;
        return w;
    }
};

TEST_F(RunningTotalRule, ANewLoadThatIsNotANumberIsRefusedWithOneMessageAndChangesNothing)
{
    // A letter O for a zero, digit grouping, a unit typed in, a stray letter.
    const char* typos[] = {"1O000", "10,000", "3 psi", "12a"};
    for (const Sizer& s : sizers()) {
        for (const char* typo : typos) {
            QWidget* w = firstSection(s);
            test::type(w, s.loadBox, QString::fromLatin1(typo));
            const QStringList before = everything(w, s.grid());
            fake().reset();
            test::click(w, s.calculate);
            EXPECT_EQ(fake().messageTexts(), QStringList{QString::fromLatin1(s.message)}) << s.name << ": " << typo;
            EXPECT_EQ(everything(w, s.grid()), before) << s.name << ": " << typo;
        }
    }
}

TEST_F(RunningTotalRule, ABlankBoxIsASectionThatAddsNothing)
{
    for (const Sizer& s : sizers()) {
        for (const char* blank : {"", " "}) {
            QWidget* w = firstSection(s);
            const QString total = test::text(w, s.runningTotal);
            test::type(w, s.loadBox, QString::fromLatin1(blank));
            fake().reset();
            test::click(w, s.calculate);
            EXPECT_TRUE(fake().messageTexts().isEmpty()) << s.name;
            EXPECT_EQ(test::text(w, s.counter), "2") << s.name << ": the section is counted";
            EXPECT_EQ(test::text(w, s.runningTotal), total) << s.name << ": and adds nothing";
            ASSERT_NE(s.grid(), nullptr);
            EXPECT_EQ(s.grid()->cell(2, 0), "2") << s.name << ": and is tabulated";
        }
    }
}

TEST_F(RunningTotalRule, ARunningTotalThatIsNotKnownIsRefused)
{
    // The hidden running total of the four sizers whose Parts leave it to us
    // (the water and sanitary sizers count a damaged one as nothing, as theirs
    // say): a press on it would size from a made-up total.
    for (const Sizer& s : sizers()) {
        const std::string name = s.name;
        if (name == "water" || name == "sanitary") continue;
        QWidget* w = firstSection(s);
        test::type(w, s.runningTotal, QStringLiteral("lost"));
        test::type(w, s.loadBox, QStringLiteral("100"));
        const QStringList before = everything(w, s.grid());
        fake().reset();
        test::click(w, s.calculate);
        EXPECT_EQ(fake().messageTexts(),
                  QStringList{"The running total of this run is not known. Press Clear to start the run again!"})
            << s.name;
        EXPECT_EQ(everything(w, s.grid()), before) << s.name;
    }
}

TEST(EnterNumberMessage, NamesTheBox)
{
    EXPECT_EQ(enterNumberMessage(QStringLiteral("Area Drained")), "Please enter a number in the Area Drained box!");
}

}  // namespace
}  // namespace zorva
