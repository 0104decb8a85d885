/*
 * Checks real printing by watching the folder where a PDF printer writes. It then reads the first
 * page of the new file with the poppler tools pdftotext, pdftoppm and pdfimages. PdfPrinterWatch
 * snapshots the folder when it is built, so it must exist before the print starts. waitForNewPdf
 * then polls until a new or changed file is complete, and the destructor deletes that file.
 * Placement checks turn window pixels into points at 72/96, offset by the printer's printable
 * top-left.
 */
#include "support/pdf_printer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <QWidget>
#include <gtest/gtest.h>

#include "common/window_print.h"

namespace zorva::test {

bool hasDefaultPrinter()
{
    const bool has = !QPrinterInfo::defaultPrinter().isNull();
    // The result is false either way, but a failure is recorded when ZORVA_PDF_DIR is set, so a
    // run set up for the PDF printer cannot pass without one.
    if (!has && qEnvironmentVariableIsSet("ZORVA_PDF_DIR"))
        ADD_FAILURE() << "no default printer, yet ZORVA_PDF_DIR names the folder of the PDF printer";
    return has;
}

// The folder comes from ZORVA_PDF_DIR, else the PDF folder under the home directory.
PdfPrinterWatch::PdfPrinterWatch(QString pattern)
    : dir_(qEnvironmentVariable("ZORVA_PDF_DIR", QDir::homePath() + QStringLiteral("/PDF"))),
      pattern_(std::move(pattern)),
      before_(now())
{
}

PdfPrinterWatch::~PdfPrinterWatch()
{
    // Only the file that waitForNewPdf returned is removed; nothing is removed when none was
    // found.
    if (!written_.isEmpty()) QFile::remove(written_);
}

QHash<QString, PdfPrinterWatch::Stamp> PdfPrinterWatch::now() const
{
    QHash<QString, Stamp> files;
    // A file is keyed by name and stamped with its modification time and size, so a rewrite under
    // the same name still shows as a change.
    for (const QFileInfo& f : QDir(dir_).entryInfoList({pattern_}, QDir::Files))
        files.insert(f.fileName(), {f.lastModified(), f.size()});
    return files;
}

namespace {
// The printer writes a PDF front to back and ends it with the end-of-file
// marker: a file that ends with it is complete.
bool isCompletePdf(const QString& path)
{
    QFile f(path);
    // Fewer than 5 bytes cannot hold the marker.
    if (!f.open(QIODevice::ReadOnly) || f.size() < 5) return false;
    // Only the last 32 bytes are read; trimming lets a line break follow the marker.
    f.seek(qMax<qint64>(0, f.size() - 32));
    return f.readAll().trimmed().endsWith("%%EOF");
}
}  // namespace

QString PdfPrinterWatch::waitForNewPdf(int timeoutMs) const
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        const auto files = now();
        for (auto f = files.cbegin(); f != files.cend(); ++f) {
            const auto was = before_.constFind(f.key());
            // A name that was absent from the snapshot, or whose time or size differs, counts as
            // written.
            const bool written = was == before_.cend() || !(*was == f.value());
            // A file still being written is skipped until its marker appears. The first complete
            // one found is returned and kept for the destructor.
            if (written && isCompletePdf(dir_ + "/" + f.key())) return written_ = dir_ + "/" + f.key();
        }
        // qWait keeps processing events between 50 ms polls, so the print can go on while this
        // waits.
        QTest::qWait(50);
    }
    return {};
}

QByteArray PdfPrinterWatch::head(const QString& path, int bytes)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(bytes) : QByteArray();
}

namespace {
// Runs a poppler tool and returns what it wrote; nothing when it did not run.
std::optional<QByteArray> runTool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    // A tool that cannot start, crashes, exits nonzero or runs past 60 s gives nullopt, so a
    // machine without poppler yields no result.
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    return tool.readAllStandardOutput();
}
}  // namespace

const PdfWord* PdfPage::word(const QString& text) const
{
    for (const PdfWord& w : words)
        if (w.text == text) return &w;
    return nullptr;
}

std::optional<PdfPage> readPdfPage(const QString& path)
{
    // -bbox writes XHTML with one box per word; -f 1 -l 1 limits it to the first page, and "-"
    // sends it to standard output.
    const auto html = runTool(QStringLiteral("pdftotext"),
                              {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                               QStringLiteral("1"), path, QStringLiteral("-")});
    if (!html) return std::nullopt;
    PdfPage page;
    QXmlStreamReader xml(*html);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            page.size = QSizeF(a.value("width").toDouble(), a.value("height").toDouble());
        } else if (xml.name() == QLatin1String("word")) {
            const QRectF box(QPointF(a.value("xMin").toDouble(), a.value("yMin").toDouble()),
                             QPointF(a.value("xMax").toDouble(), a.value("yMax").toDouble()));
            // readElementText consumes the word element through its end tag, so the loop resumes
            // after it.
            page.words.push_back({xml.readElementText(), box});
        }
    }
    // A page with no size means no page element was read.
    if (xml.hasError() || page.size.isEmpty()) return std::nullopt;
    return page;
}

QRectF inkedArea(const QString& path)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    // Rendering at 72 dpi makes one pixel one point, so the box comes out in the same units as the
    // page. -singlefile names the output base.png.
    if (!runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                               QStringLiteral("-singlefile"), path, base}))
        return {};
    const QImage page(base + QStringLiteral(".png"));
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb c = page.pixel(x, y);
            // Pixels above 250 in every channel count as blank paper.
            if (qRed(c) > 250 && qGreen(c) > 250 && qBlue(c) > 250) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    if (right < 0) return {};
    // The +1 counts both edge pixels: inked columns 10 to 12 give a width of 3.
    return QRectF(left, top, right - left + 1, bottom - top + 1);
}

std::vector<QSize> pdfPictures(const QString& path)
{
    std::vector<QSize> pictures;
    const auto list = runTool(QStringLiteral("pdfimages"),
                              {QStringLiteral("-list"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                               QStringLiteral("1"), path});
    if (!list) return pictures;
    // page num type width height ...; the first two lines are the heading.
    const QList<QByteArray> lines = list->split('\n');
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList f = QString::fromLatin1(lines[i]).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // Columns are page, num, type, width, height. Only "image" rows are kept, so mask rows
        // such as smask are not counted.
        if (f.size() >= 5 && f[2] == QLatin1String("image")) pictures.emplace_back(f[3].toInt(), f[4].toInt());
    }
    return pictures;
}

bool pdfHasTransparency(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QString pdf = QString::fromLatin1(f.readAll());
    // A constant alpha below 1 for strokes or fills, or a soft mask object.
    static const QRegularExpression alpha(QStringLiteral("/(CA|ca) 0(\\.\\d*)?[^.\\d]"));
    static const QRegularExpression softMask(QStringLiteral("/SMask \\d+ 0 R"));
    return alpha.match(pdf).hasMatch() || softMask.match(pdf).hasMatch();
}

std::optional<PrintedPdf> printToPdfFile(QWidget* window, const QString& path)
{
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    if (!printWindowOn(printer, window)) return std::nullopt;
    auto page = readPdfPage(path);
    if (!page) return std::nullopt;
    // The printable top-left in points is the origin that expectWordsInPlace adds to each
    // control's position.
    return PrintedPdf{*page, printer.pageLayout().paintRect(QPageLayout::Point).topLeft()};
}

void expectWordsInPlace(const PrintedPdf& pdf, QWidget* window, const std::vector<PlacedWord>& words)
{
    // Screen pixels are taken at 96 per inch and points at 72, so 100 px becomes 75 pt.
    constexpr double kPointsPerPixel = 72.0 / 96.0;
    for (const PlacedWord& p : words) {
        SCOPED_TRACE(p.word);
        // Only the first word with exactly this text is checked.
        const PdfWord* word = pdf.page.word(QString::fromLatin1(p.word));
        ASSERT_NE(word, nullptr) << "not in the PDF as text";
        const QRect r(p.control->mapTo(window, QPoint(0, 0)), p.control->size());
        const QRectF onPaper(pdf.printableTopLeft + QPointF(r.topLeft()) * kPointsPerPixel,
                             QSizeF(r.size()) * kPointsPerPixel);
        // A 1 pt margin on each side absorbs rounding between the font box and the control's
        // bounds.
        EXPECT_TRUE(onPaper.adjusted(-1, -1, 1, 1).contains(word->box))
            << "word at " << word->box.x() << ", " << word->box.y() << " (" << word->box.width() << " x "
            << word->box.height() << "); control at " << onPaper.x() << ", " << onPaper.y() << " ("
            << onPaper.width() << " x " << onPaper.height() << ")";
    }
}

void expectPrintedWindow(const QString& pdf, QSize windowPixels)
{
    // The expected page and printable area are taken from the default printer's layout, the same
    // one printToPdfFile uses.
    const QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    const QRectF paper = printer.pageLayout().fullRect(QPageLayout::Point);
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
    constexpr double kPointsPerPixel = 72.0 / 96.0;
    const QRectF window(printable.topLeft(), QSizeF(windowPixels) * kPointsPerPixel);

    const auto page = readPdfPage(pdf);
    ASSERT_TRUE(page) << "pdftotext (poppler-utils) could not read " << pdf.toStdString();
    EXPECT_NEAR(page->size.width(), paper.width(), 1.0);
    EXPECT_NEAR(page->size.height(), paper.height(), 1.0);

    // The window's background marks its area; to the nearest point at 72 dpi.
    const QRectF inked = inkedArea(pdf);
    constexpr double kTolerancePt = 1.5;
    EXPECT_NEAR(inked.left(), window.left(), kTolerancePt);
    EXPECT_NEAR(inked.top(), window.top(), kTolerancePt);
    EXPECT_NEAR(inked.right(), window.right(), kTolerancePt);
    EXPECT_NEAR(inked.bottom(), window.bottom(), kTolerancePt);

    // Text is drawn with fonts, not as pixels. (A printer that goes through
    // PostScript, as the test printer does, keeps the glyphs but not which
    // characters they are, so the words are checked by their text in the PDF
    // the program makes, not in this one.)
    EXPECT_FALSE(page->words.empty()) << "no text on the page";
    // Each embedded picture must be smaller than the window in both dimensions, so a whole-window
    // bitmap fails the check.
    for (const QSize& picture : pdfPictures(pdf))
        EXPECT_TRUE(picture.width() < windowPixels.width() && picture.height() < windowPixels.height())
            << "a picture of " << picture.width() << " x " << picture.height() << " pixels";
}

}  // namespace zorva::test
