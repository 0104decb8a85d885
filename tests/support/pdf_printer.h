// End-to-end printing checks: `./dev test` runs a CUPS scheduler of its own
// whose default printer is a cups-pdf printer writing into $ZORVA_PDF_DIR
// (~/PDF by default, where cups-pdf puts the PDFs of the job's user). A test
// notes the PDFs there, prints through the real services, and waits for a PDF
// to be written: a new file, or one whose name was there already and that the
// printer wrote again (cups-pdf names a file after its job's title and number,
// and a scheduler that starts afresh numbers its jobs from 1 again).
#pragma once

#include <QDateTime>
#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QWidget;

namespace zorva::test {

// True when the machine has a default printer. A run that names the PDF
// printer's folder in ZORVA_PDF_DIR (as `./dev test` does) promises one: there
// a missing default printer also fails the test, which would otherwise skip
// its end-to-end check unseen.
bool hasDefaultPrinter();

class PdfPrinterWatch {
public:
    // pattern: the file names to watch, such as "*.pdf" or "Test_Print*.pdf"
    // (cups-pdf names a file after its job).
    explicit PdfPrinterWatch(QString pattern = QStringLiteral("*.pdf"));
    // The PDF that the printer wrote for the test is removed with the watch:
    // a run leaves no printouts behind in the user's folder.
    ~PdfPrinterWatch();
    PdfPrinterWatch(const PdfPrinterWatch&) = delete;
    PdfPrinterWatch& operator=(const PdfPrinterWatch&) = delete;
    // Waits up to timeoutMs for a PDF to be written completely (to its
    // end-of-file marker); returns its path, or empty when none appeared.
    QString waitForNewPdf(int timeoutMs = 30000) const;
    // The first bytes of a file ("%PDF" for a PDF).
    static QByteArray head(const QString& path, int bytes = 5);

private:
    struct Stamp {
        QDateTime modified;
        qint64 size = 0;
        bool operator==(const Stamp&) const = default;
    };
    QHash<QString, Stamp> now() const;
    QString dir_;
    QString pattern_;
    QHash<QString, Stamp> before_;
    mutable QString written_;
};

// What poppler-utils (installed by `./dev test`) read from the first page of a
// PDF. Positions are in points from the page's top left corner.
struct PdfWord {
    QString text;
    QRectF box;
};
struct PdfPage {
    QSizeF size;
    std::vector<PdfWord> words;  // the words drawn as text (pdftotext -bbox)

    // The first word with that text, or null.
    const PdfWord* word(const QString& text) const;
};

// The first page's size and words; nothing when pdftotext cannot read the file.
std::optional<PdfPage> readPdfPage(const QString& path);

// The part of the first page that is not blank paper (pdftoppm at 72 dots per
// inch, so to the nearest point); empty when the page is blank or unreadable.
QRectF inkedArea(const QString& path);

// The pixel sizes of the pictures placed on the first page (pdfimages -list).
std::vector<QSize> pdfPictures(const QString& path);

// True when the PDF (as Qt writes it: its graphics states and pictures are
// plain dictionaries) holds see-through colours or pictures with soft masks.
bool pdfHasTransparency(const QString& path);

// Prints the window with printWindowOn on a PDF file laid out as the default
// printer's paper (the same printing as on the printer, without a print
// service's conversions), and reads its first page; nothing when it fails.
struct PrintedPdf {
    PdfPage page;
    QPointF printableTopLeft;  // points
};
std::optional<PrintedPdf> printToPdfFile(QWidget* window, const QString& path);

// Checks that each word is in the PDF as text, inside its control's area on the
// page (the window top left of the printable area at 1/96 inch per pixel).
struct PlacedWord {
    QWidget* control;
    const char* word;
};
void expectWordsInPlace(const PrintedPdf& pdf, QWidget* window, const std::vector<PlacedWord>& words);

// Checks the PDF of a window printed on the default printer: the printer's own
// paper; the window's area top left of the printable area at one window pixel
// per 1/96 inch, as printing has always placed it; its texts drawn as text and
// no bitmap of the whole window.
void expectPrintedWindow(const QString& pdf, QSize windowPixels);

}  // namespace zorva::test
