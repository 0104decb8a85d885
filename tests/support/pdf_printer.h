// End-to-end printing checks: `./dev test` runs a CUPS scheduler whose default
// printer is a cups-pdf printer writing into $ZORVA_PDF_DIR (~/PDF by default).
// A test notes the PDFs there, prints through the real services, and waits for
// a new PDF to appear.
#pragma once

#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zorva::test {

// True when the machine has a default printer.
bool hasDefaultPrinter();

class PdfPrinterWatch {
public:
    // pattern: the file names to watch, such as "*.pdf" or "Test_Print*.pdf"
    // (cups-pdf names a file after its job).
    explicit PdfPrinterWatch(QString pattern = QStringLiteral("*.pdf"));
    // Waits up to timeoutMs for a new, non-empty PDF; returns its path, or
    // empty when none appeared.
    QString waitForNewPdf(int timeoutMs = 30000) const;
    // The first bytes of a file ("%PDF" for a PDF).
    static QByteArray head(const QString& path, int bytes = 5);

private:
    QStringList now() const;
    QString dir_;
    QString pattern_;
    QStringList before_;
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

}  // namespace zorva::test
