/*
 * Tests the calculator-window kit through one small window, KitWindow, which is built from the
 * kit's builders and opened through the WindowTest fixture. Each test opens the window, drives it
 * with keys, clicks and the kit's free functions (num, write, stopMode, SkipMode), then checks
 * widget state and what the fake services recorded: messages, printed images, started programs and
 * end-of-program calls. Windows are looked up by type, so a second open returns the same instance
 * until it is closed or discarded. The last test swaps in the real QtPlatformServices for one
 * print and reinstalls the fakes right after the click.
 */
#include <QFileInfo>
#include <QTimer>

#include "common/numbers.h"
#include "support/pdf_printer.h"
#include "support/window_test.h"

using namespace zorva;
using namespace zorva::test;

namespace {

// A small calculator made with the kit's builders: two inputs, a result, a
// default "Calculate" and the standard buttons.
class KitWindow : public CalculatorWindow {
public:
    // The name the base window is built with. The geometry test expects it back as objectName,
    // together with the title "Water Pipe Sizer" and a 408 x 443 pixel size, none of which are set
    // in this constructor.
    static constexpr const char* kName = "frmPSizer";
    KitWindow() : CalculatorWindow(kName)
    {
        // Rectangles are {left, top, width, height} in twips. Text2's expected QRect(7, 33, 66,
        // 19) matches rounding each edge at 15 twips per pixel: left 100 → 7, top 500 → 33, right
        // 1100 → 73 (width 66), bottom 785 → 52 (height 19).
        Text1 = box("Text1", {100, 100, 1000, 285}, "1");
        Text2 = box("Text2", {100, 500, 1000, 285}, "2");
        Text3 = box("Text3", {100, 900, 1000, 285});
        Combo1 = combo("Combo1", {100, 1300, 1500, 315}, {"International", "Standard"}, "International");
        Frame1 = frameBox("Frame1", {2000, 100, 2000, 1500}, "Options");
        // Option1 and Option2 take Frame1 as their parent, so they form one exclusive group.
        // Option3 has no container argument, sits on the window and is a group of its own.
        Option1 = option("Option1", {100, 300, 1500, 255}, "One", true, Frame1);
        Option2 = option("Option2", {100, 700, 1500, 255}, "Two", false, Frame1);
        Option3 = option("Option3", {2000, 2000, 1500, 255}, "Alone", true);
        // calculateButton makes Command1 the default button that Enter in a box or combo presses.
        Command1 = calculateButton("Command1", {100, 2000, 1200, 400}, "Calculate");
        Command2 = button("Command2", {1400, 2000, 1200, 400}, "Other");
        Command3 = printButton("Command3", {100, 2500, 1200, 400});
        Command4 = closeAllButton("Command4", {1400, 2500, 1200, 400});
        Command7 = calculatorButton("Command7", {2700, 2500, 1200, 400});
        // If num throws StepFailure on text that is not a number, the write is never reached.
        // Text3 then keeps its old text and no message is shown.
        onClick(Command1, [this] {
            ++calculations;
            write(Text3, num(Text1) + num(Text2));
        });
        onClick(Command2, [this] { ++others; });
        onSelected(Option2, [this] { ++option2Runs; });
    }
    QLineEdit *Text1, *Text2, *Text3;
    QComboBox* Combo1;
    QGroupBox* Frame1;
    QRadioButton *Option1, *Option2, *Option3;
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command7;
    // Counters that the tests read to see which handlers ran and how often.
    int calculations = 0, others = 0, option2Runs = 0;
};

// The fixture supplies open, push, find, control and fake() used below.
class Kit : public WindowTest {};

TEST_F(Kit, ControlsCarryTheirNamesAndTwipsGeometry)
{
    auto* w = open<KitWindow>();
    EXPECT_EQ(w->objectName(), "frmPSizer");
    EXPECT_EQ(w->windowTitle(), "Water Pipe Sizer");
    EXPECT_EQ(w->size(), QSize(408, 443));  // 6120 x 6645 twips at 15 twips per pixel
    EXPECT_EQ(control<QLineEdit>(w, "Text2")->geometry(), QRect(7, 33, 66, 19));
    EXPECT_EQ(control<QRadioButton>(w, "Option2")->parentWidget(), w->Frame1);
}

// Both Return and the keypad Enter in a line edit or an editable combo press whichever button is
// currently the default.
TEST_F(Kit, EnterInABoxOrComboPressesTheDefaultButton)
{
    auto* w = open<KitWindow>();
    QTest::keyClick(w->Text1, Qt::Key_Return);
    EXPECT_EQ(w->calculations, 1);
    EXPECT_EQ(w->Text3->text(), "3");
    QTest::keyClick(w->Combo1, Qt::Key_Enter);
    EXPECT_EQ(w->calculations, 2);
    EXPECT_EQ(w->others, 0);
    // A window's default can change at run time.
    w->setDefaultButton(w->Command2);
    QTest::keyClick(w->Text2, Qt::Key_Return);
    EXPECT_EQ(w->others, 1);
    EXPECT_EQ(w->calculations, 2);
    // No default button: Enter presses nothing.
    w->setDefaultButton(nullptr);
    QTest::keyClick(w->Text2, Qt::Key_Return);
    // The sum stays at 3 (others 1 + calculations 2), so neither handler ran.
    EXPECT_EQ(w->others + w->calculations, 3);
}

// Typed text is neither completed to a list item nor added to the list: there is no completer, and
// the item count stays 2.
TEST_F(Kit, ComboKeepsTypedTextOutOfItsList)
{
    auto* w = open<KitWindow>();
    w->Combo1->lineEdit()->selectAll();
    QTest::keyClicks(w->Combo1->lineEdit(), "inter");
    QTest::keyClick(w->Combo1, Qt::Key_Return);
    EXPECT_EQ(w->Combo1->currentText(), "inter") << "not completed to International";
    EXPECT_EQ(w->Combo1->completer(), nullptr);
    EXPECT_EQ(w->Combo1->count(), 2);
    // An item picked from the list is written into the edit.
    w->Combo1->setCurrentIndex(1);
    EXPECT_EQ(w->Combo1->lineEdit()->text(), "Standard");
    // The edit inside the combo paints with the same Base colour as the combo itself.
    EXPECT_EQ(w->Combo1->lineEdit()->palette().color(QPalette::Base), w->Combo1->palette().color(QPalette::Base));
}

TEST_F(Kit, OptionGroupsPerContainerAndHandlerOnChangeOnly)
{
    auto* w = open<KitWindow>();
    // selectOption unchecks the other members of Option2's frame group and runs Option2's handler
    // only when its state actually changes.
    CalculatorWindow::selectOption(w->Option2);
    EXPECT_FALSE(w->Option1->isChecked());
    EXPECT_TRUE(w->Option3->isChecked()) << "an option on the window is a group of its own";
    EXPECT_EQ(w->option2Runs, 1);
    CalculatorWindow::selectOption(w->Option2);
    EXPECT_EQ(w->option2Runs, 1) << "selecting the selected option again changes nothing";
    w->Option2->click();
    EXPECT_TRUE(w->Option2->isChecked()) << "a click on a selected option keeps it";
    // A group may be left with none selected (an Open can do that).
    CalculatorWindow::setOption(w->Option2, false);
    EXPECT_FALSE(w->Option1->isChecked());
    EXPECT_FALSE(w->Option2->isChecked());
    w->Option1->click();
    EXPECT_TRUE(w->Option1->isChecked());
}

TEST_F(Kit, FailingStepKeepsTheBoxAndNoModeEndsSilently)
{
    auto* w = open<KitWindow>();
    w->Text3->setText("old");
    // Empty text, blank text, a letter O for a zero and a comma decimal each make num throw. The
    // default mode ends the step without a message, and Text3 stays "old".
    for (const char* bad : {"", " ", "1O", "1,5"}) {
        w->Text1->setText(bad);
        w->Command1->click();
        EXPECT_EQ(w->Text3->text(), "old") << '"' << bad << '"';
    }
    EXPECT_TRUE(fake().messages.empty());
}

TEST_F(Kit, SkipModeGoesOnAndAFailingTestRunsItsBranch)
{
    auto* w = open<KitWindow>();
    w->Text1->setText(" ");
    w->Text2->setText("5");
    // In SkipMode each call runs one step, and a step that fails is skipped while the later ones
    // still run. The first step fails (Text1 is blank), so Text3 stays empty; the second doubles 5
    // to "10".
    SkipMode steps;
    bool branch = false;
    steps([&] { write(w->Text3, num(w->Text1) * 2); });
    steps([&] { write(w->Text2, num(w->Text2) * 2); });
    // test() counts a predicate that fails to evaluate as true, so the branch runs even though
    // num(Text1) throws.
    if (steps.test([&] { return num(w->Text1) > 100; })) branch = true;
    EXPECT_EQ(w->Text3->text(), "");
    EXPECT_EQ(w->Text2->text(), "10");
    EXPECT_TRUE(branch);
}

TEST_F(Kit, StopModeKeepsWhatWasDone)
{
    auto* w = open<KitWindow>();
    w->Text1->setText("x");
    // stopMode returns false at the first failing step and undoes nothing. Text3 keeps the 7
    // written first, Text2 keeps "2", and the write of 8 never happens.
    const bool completed = stopMode([&] {
        write(w->Text3, 7);
        write(w->Text2, num(w->Text1));
        write(w->Text3, 8);
    });
    EXPECT_FALSE(completed);
    EXPECT_EQ(w->Text3->text(), "7");
    EXPECT_EQ(w->Text2->text(), "2");
}

TEST_F(Kit, NoInfOrNanIsEverWritten)
{
    auto* w = open<KitWindow>();
    w->Text3->setText("kept");
    // Each value is a division by zero, a double or float overflow, or the root of a negative
    // number. Every run reports failure, and the box keeps "kept".
    EXPECT_FALSE(stopMode([&] { write(w->Text3, divide(1.0, 0.0)); }));
    EXPECT_FALSE(stopMode([&] { write(w->Text3, 1e308 * 10); }));
    EXPECT_FALSE(stopMode([&] { writeSingle(w->Text3, 3e38f * 10.0f); }));
    EXPECT_FALSE(stopMode([&] { write(w->Text3, std::sqrt(-1.0)); }));
    EXPECT_EQ(w->Text3->text(), "kept");
}

TEST_F(Kit, OpenTwiceGivesOneWindowPushCreatesHidden)
{
    auto* a = open<KitWindow>();
    a->Text1->setText("42");
    // open finds the existing window and returns it with its typed state, instead of building a
    // second one.
    auto* b = open<KitWindow>();
    EXPECT_EQ(a, b);
    EXPECT_EQ(b->Text1->text(), "42");
    discardAllWindows();
    // push builds the window without showing it. A later push returns that hidden instance, and
    // open returns it and shows it.
    auto* p = push<KitWindow>();
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(push<KitWindow>(), p);
    EXPECT_EQ(open<KitWindow>(), p);
    EXPECT_TRUE(p->isVisible());
}

TEST_F(Kit, CloseFromTitleBarDiscardsTheWindow)
{
    QPointer<KitWindow> w = open<KitWindow>();
    w->Text1->setText("42");
    w->close();
    // Closing deletes the window through deleteLater, so the posted DeferredDelete events are
    // flushed before the QPointer is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);
    EXPECT_EQ(find<KitWindow>(), nullptr);
    // A fresh window is built from its design again, so Text1 is back to "1".
    EXPECT_EQ(open<KitWindow>()->Text1->text(), "1");
}

TEST_F(Kit, LastShownWindowEndsTheProgramHiddenOnesDoNot)
{
    QPointer<KitWindow> shown = open<KitWindow>();
    // Three windows: two shown and one only filled. The hidden one must not keep the program
    // running.
    QPointer<QWidget> other = openWindow("frmVelocity", [] { return new CalculatorWindow("frmVelocity"); });
    pushWindow("frmheater", [] { return new CalculatorWindow("frmheater"); });  // filled, never shown
    bool endedTooEarly = false;
    // The first timer closes one shown window at once. After 100 ms the other must still exist,
    // and closing it must quit the loop with code 0. The 5 s guard exits with 99 instead.
    QTimer::singleShot(0, [&] { shown->close(); });
    QTimer::singleShot(100, [&] {
        endedTooEarly = !other;  // still there: the program is still running
        other->close();
    });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });  // guard
    // The setting is saved and restored so that tests run after this one keep the application's
    // own choice.
    const bool quitSetting = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(true);
    const int rc = QApplication::exec();
    QApplication::setQuitOnLastWindowClosed(quitSetting);
    EXPECT_EQ(rc, 0) << "the program did not end when its last shown window closed";
    EXPECT_FALSE(endedTooEarly);
}

TEST_F(Kit, CloseAllEndsTheProgram)
{
    auto* w = open<KitWindow>();
    // The close-all button asks the services to end the program exactly once and shows no message.
    w->Command4->click();
    EXPECT_EQ(fake().endProgramCalls, 1);
    EXPECT_TRUE(fake().messages.empty());
}

TEST_F(Kit, CalculatorStartsOneHostCalculatorNeverAWindowsPath)
{
    auto* w = open<KitWindow>();
    // Nothing to start: nothing visible happens.
    w->Command7->click();
    EXPECT_TRUE(fake().started.isEmpty());
    EXPECT_TRUE(fake().messages.empty());
    for (const QString& path : fake().startAttempts) {
        EXPECT_TRUE(QFileInfo(path).isAbsolute()) << path.toStdString();
        EXPECT_FALSE(path.contains('\\')) << path.toStdString();
    }
    // Two calculators installed: only the first of the list starts, once per press.
    const QStringList host = hostCalculatorPaths();
    fake().reset();
    // Only entries 1 and 3 of the host list can start. The earlier one, host[1], is started once
    // on each press, and host[3] never is.
    fake().startablePrograms = {host[1], host[3]};
    w->Command7->click();
    EXPECT_EQ(fake().started, QStringList{host[1]});
    w->Command7->click();
    EXPECT_EQ(fake().started, (QStringList{host[1], host[1]}));
}

TEST_F(Kit, PrintSendsOneImageOfTheClientArea)
{
    auto* w = open<KitWindow>();
    w->Text1->setText("123");
    w->Command3->click();
    ASSERT_EQ(fake().printedImages.size(), 1u);
    // The printed image is the whole window at device pixels: its size times devicePixelRatio.
    EXPECT_EQ(fake().printedImages[0].size(), w->size() * w->devicePixelRatio());
    EXPECT_EQ(w->Text1->text(), "123");
}

TEST_F(Kit, PrintFailureIsReportedAndValuesKept)
{
    auto* w = open<KitWindow>();
    w->Text1->setText("123");
    fake().printFailure = "No printer is set up as the default printer.";
    w->Command3->click();
    ASSERT_EQ(fake().messages.size(), 1u);
    // The service's failure text is prefixed with "Printing failed." and shown under the caption
    // "ZORVA". The boxes keep their values.
    EXPECT_EQ(fake().messages[0].text, "Printing failed. No printer is set up as the default printer.");
    EXPECT_EQ(fake().messages[0].caption, "ZORVA");
    EXPECT_EQ(w->Text1->text(), "123");
}

TEST_F(Kit, ReadingAndWritingBoxesInBothPrecisions)
{
    auto* w = open<KitWindow>();
    w->Text1->setText(" 2.50 ");
    // num trims surrounding spaces. numSingle reads straight to float, so it equals the literal
    // 0.1f.
    EXPECT_EQ(num(w->Text1), 2.5);
    w->Text1->setText("0.1");
    EXPECT_EQ(numSingle(w->Text1), 0.1f);
    // write uses up to 15 significant digits and writeSingle uses 7, as 1/3 shows.
    write(w->Text3, 1.0 / 3.0);
    EXPECT_EQ(w->Text3->text(), "0.333333333333333");
    writeSingle(w->Text3, 1.0f / 3.0f);
    EXPECT_EQ(w->Text3->text(), "0.3333333");
    write(w->Combo1, 4);
    EXPECT_EQ(w->Combo1->currentText(), "4");
    w->Text1->setText(" ");
    // Blank text makes num throw StepFailure, while valueOf reports the same case as an empty
    // optional.
    EXPECT_THROW(num(w->Text1), StepFailure);
    EXPECT_FALSE(valueOf(w->Text1).has_value());
}

// End to end: the window goes through the real print service to the default
// printer; `./dev test` runs a CUPS scheduler whose default is a PDF printer.
TEST_F(Kit, PrintReachesTheDefaultPrinter)
{
    if (!hasDefaultPrinter()) GTEST_SKIP() << "no default printer on this machine";
    // cups-pdf names the file after the job, the window's caption: one of this
    // run's own, as other runs may print to the same printer.
    const QString caption = QStringLiteral("ZorvaPrintCheck%1").arg(QCoreApplication::applicationPid());
    const PdfPrinterWatch watch(caption + QStringLiteral("*.pdf"));

    // Real services are used for this one print only. The fakes are reinstalled right after the
    // click, before the test waits for the PDF.
    setServices(std::make_unique<QtPlatformServices>());
    auto* w = open<KitWindow>();
    w->setWindowTitle(caption);
    w->Command3->click();
    installFakeServices();

    const QString pdf = watch.waitForNewPdf();
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF appeared";
    EXPECT_TRUE(PdfPrinterWatch::head(pdf).startsWith("%PDF"));
    expectPrintedWindow(pdf, w->size());
}

}  // namespace
