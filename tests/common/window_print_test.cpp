#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include "common/bar_meter.h"
#include "common/window_print.h"
#include "support/pdf_printer.h"
#include "support/window_test.h"

using namespace zorva;
using namespace zorva::test;

namespace {

// ------------------------------------------------------------ page scale

struct ScaleCase {
    QSize window;  // pixels
    QSize page;    // printable area, printer dots
    double dpi;
    double expected;
    const char* why;
};

TEST(PrintScale, OneWindowPixelIsOneNinetySixthInchUnlessThePageIsTooSmall)
{
    // A4 less 1/4 in margins is about 7.77 x 11.19 in: 2330 x 3357 dots at 300 dpi.
    const ScaleCase cases[] = {
        {{408, 443}, {2330, 3357}, 300, 3.125, "fits: 300 / 96 dots per pixel"},
        {{408, 443}, {9320, 13428}, 1200, 12.5, "fits: 1200 / 96"},
        {{768, 443}, {2400, 3357}, 300, 3.125, "exactly as wide as the page (768 x 3.125 = 2400): not shrunk"},
        {{1000, 443}, {2330, 3357}, 300, 2.33, "too wide: 2330 / 1000"},
        {{408, 1200}, {2330, 3357}, 300, 3357.0 / 1200, "too tall: 3357 / 1200"},
        {{2000, 4000}, {2330, 3357}, 300, 3357.0 / 4000, "both: the height governs, 3357 / 4000 < 2330 / 2000"},
        {{4000, 2000}, {2330, 3357}, 300, 2330.0 / 4000, "both: the width governs, 2330 / 4000 < 3357 / 2000"},
    };
    for (const ScaleCase& c : cases)
        EXPECT_DOUBLE_EQ(printScale(c.window, c.page, c.dpi), c.expected) << c.why;
}

// ------------------------------------------------------------ a sample window

const WindowFrame kSampleFrame{"frmPrintSample", "Print Sample", 6000, 4500, false, true, true};

// A picture with see-through corners, as the calculators' pictures have.
QPixmap roundPicture()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(200, 0, 0));
    p.setPen(Qt::NoPen);
    p.drawEllipse(2, 2, 28, 28);
    return pm;
}

// Every kind of thing a printed window shows: labels, boxes (one empty), an
// editable combo, a text area in bold type, a frame with a bar meter, a
// picture, a line and buttons.
class SampleWindow : public CalculatorWindow {
public:
    static constexpr const char* kName = "frmPrintSample";
    SampleWindow() : CalculatorWindow(kSampleFrame)
    {
        Label1 = label("Label1", {240, 240, 1800, 255}, QStringLiteral("Peak Flow to Sump:"));
        Text1 = box("Text1", {2160, 240, 1215, 285}, QStringLiteral("125.5"));
        Text2 = box("Text2", {2160, 600, 1215, 285});
        Combo1 = combo("Combo1", {2160, 960, 1575, 315}, {"International", "Standard"}, "International");
        Text3 = new QPlainTextEdit(this);
        Text3->setObjectName(QStringLiteral("Text3"));
        Text3->setGeometry(twipsRect(4200, 240, 1440, 1035));
        QFont bold = Text3->font();
        bold.setBold(true);
        Text3->setFont(bold);
        Text3->setPlainText(QStringLiteral("Operating rooms"));
        Frame1 = frameBox("Frame1", {240, 1440, 5400, 1500}, QStringLiteral("Results"));
        Meter = new BarMeter(Frame1);
        Meter->setGeometry(twipsRect(240, 480, 3495, 255));
        Meter->setRange(0, 100);
        Meter->setValue(40);
        Picture = new QLabel(Frame1);
        Picture->setGeometry(twipsRect(4200, 360, 480, 480));
        Picture->setPixmap(roundPicture());
        line("Line1", 240, 3120, 5640, 3120);
        Command1 = printButton("Command1", {240, 3600, 1215, 375});
        Command2 = button("Command2", {1680, 3600, 1215, 375}, QStringLiteral("Calculate"));
    }
    QLabel* Label1;
    QLineEdit *Text1, *Text2;
    QComboBox* Combo1;
    QPlainTextEdit* Text3;
    QGroupBox* Frame1;
    BarMeter* Meter;
    QLabel* Picture;
    QPushButton *Command1, *Command2;
};

// The largest difference of any colour channel between two pixels.
int channelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

class WindowPrint : public WindowTest {};

TEST_F(WindowPrint, PrintedWindowLooksAsOnTheScreen)
{
    auto* w = open<SampleWindow>();
    w->Command2->setFocus();  // no text cursor on the screen either
    const QImage screen = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    w->Command1->click();
    ASSERT_EQ(fake().printedImages.size(), 1u);
    EXPECT_EQ(fake().printJobNames, QStringList{"Print Sample"});
    const QImage printed = fake().printedImages[0].convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(printed.size(), screen.size());

    // The controls draw themselves, the bar meter's fill and the picture
    // included; blending the style's see-through shading may move a colour by
    // a few levels, never more.
    int off = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (channelDifference(screen.pixel(x, y), printed.pixel(x, y)) > 16) ++off;
    EXPECT_EQ(off, 0);
    const QPoint inFill = w->Meter->mapTo(w, QPoint(10, w->Meter->height() / 2));
    EXPECT_EQ(printed.pixelColor(inFill), QColor(0, 0, 128));  // the meter's fill, 40 % of it
    const QPoint inPicture = w->Picture->mapTo(w, QPoint(16, 16));
    EXPECT_EQ(printed.pixelColor(inPicture), QColor(200, 0, 0));
}

// A window with no background of its own and a see-through shading.
class GlassWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect().adjusted(10, 10, -10, -10), QColor(0, 0, 200, 100));
    }
};

QImage printedOnImage(QWidget* window)
{
    QImage page(window->size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    drawWindowForPrint(window, painter);
    return page;
}

// Each print paints see-through shading over a raster copy of what it drew so
// far, on memory kept from the print before: a larger window printed in
// between, dark all over, leaves nothing behind in the next print.
TEST(WindowPrintMemory, APrintBetweenLeavesNothingBehind)
{
    GlassWindow glass;
    glass.setAttribute(Qt::WA_NoSystemBackground);
    glass.resize(300, 200);
    const QImage first = printedOnImage(&glass);
    // The shading over blank paper: 100/255 of (0, 0, 200) over white.
    ASSERT_EQ(first.pixelColor(150, 100), QColor(155, 155, 233));

    QWidget dark;
    dark.resize(450, 300);
    QPalette p = dark.palette();
    p.setColor(QPalette::Window, QColor(20, 20, 60));
    dark.setPalette(p);
    dark.setAutoFillBackground(true);
    ASSERT_EQ(printedOnImage(&dark).pixelColor(449, 299), QColor(20, 20, 60));

    EXPECT_TRUE(printedOnImage(&glass) == first);
}

// The cursor of a focused box, a combo's edit field or a text area (as on the
// medical gas flow chart pages) shows on the screen but is not part of the
// window's content: it is not printed, and it is back after printing.
TEST_F(WindowPrint, TextCursorOfTheFocusedBoxIsLeftOut)
{
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);  // a steady cursor, so the screen always shows it
    for (const char* name : {"Text2", "Combo1", "Text3"}) {
        SCOPED_TRACE(name);
        auto* w = open<SampleWindow>();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QWidget* control = w->findChild<QWidget*>(QString::fromLatin1(name));
        QWidget* field = control;
        if (auto* c = qobject_cast<QComboBox*>(control)) field = c->lineEdit();
        bool framed = true;
        if (auto* e = qobject_cast<QLineEdit*>(field)) {
            e->clear();
            framed = e->hasFrame();
        }
        if (auto* a = qobject_cast<QPlainTextEdit*>(field)) a->clear();
        control->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(field->hasFocus());

        // Where the cursor stands in the empty field (inside its frame; a text
        // area tells it within its scrolled part), and a spot of bare field
        // beside it.
        const QRect inside = framed ? field->rect().adjusted(3, 3, -3, -3) : field->rect();
        const QRect cursor = (field->inputMethodQuery(Qt::ImCursorRectangle).toRect().adjusted(-2, 0, 2, 0) & inside)
                                 .translated(field->mapTo(w, QPoint(0, 0)));
        const QPoint bare = cursor.center() + QPoint(8, 0);
        const auto cursorShows = [&](const QImage& image) {
            for (int y = cursor.top(); y <= cursor.bottom(); ++y)
                for (int x = cursor.left(); x <= cursor.right(); ++x)
                    if (channelDifference(image.pixel(x, y), image.pixel(bare)) > 64) return true;
            return false;
        };
        ASSERT_FALSE(cursor.isEmpty());
        ASSERT_TRUE(cursorShows(w->grab().toImage()));  // the screen shows it

        w->Command1->click();
        ASSERT_EQ(fake().printedImages.size(), 1u);
        EXPECT_FALSE(cursorShows(fake().printedImages[0]));

        EXPECT_TRUE(field->hasFocus());
        EXPECT_TRUE(cursorShows(w->grab().toImage()));
        EXPECT_EQ(textOf(control), "");
        discardAllWindows();
        fake().reset();
    }
    QApplication::setCursorFlashTime(flashTime);
}

// The PDF that printing makes holds the window's texts as text, each where the
// window shows it: top left of the printable area, one window pixel per 1/96 in.
TEST_F(WindowPrint, PdfHoldsTheTextsAsTextWhereTheWindowShowsThem)
{
    auto* w = open<SampleWindow>();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("window.pdf"));
    const auto pdf = printToPdfFile(w, path);
    ASSERT_TRUE(pdf) << "no readable PDF (pdftotext from poppler-utils is needed)";

    const QRectF paper = QPrinter(QPrinterInfo::defaultPrinter()).pageLayout().fullRect(QPageLayout::Point);
    EXPECT_NEAR(pdf->page.size.width(), paper.width(), 0.5);
    EXPECT_NEAR(pdf->page.size.height(), paper.height(), 0.5);
    expectWordsInPlace(*pdf, w,
                       {{w->Label1, "Peak"}, {w->Label1, "Sump:"}, {w->Text1, "125.5"}, {w->Combo1, "International"},
                        {w->Text3, "Operating"},
                        {w->Frame1, "Results"}, {w->Command1, "Print"}, {w->Command2, "Calculate"}});
    // All opaque: a page with see-through parts goes to PostScript printers as
    // one bitmap. The style shades boxes and buttons with see-through colours
    // and pictures, and the sample's picture has see-through corners.
    EXPECT_FALSE(pdfHasTransparency(path));
    // No bitmap of the window: the only pictures are the window's picture and
    // small pieces of the style.
    for (const QSize& picture : pdfPictures(path))
        EXPECT_TRUE(picture.width() < w->width() && picture.height() < w->height())
            << picture.width() << " x " << picture.height();
}

}  // namespace
