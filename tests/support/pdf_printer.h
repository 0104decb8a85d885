// End-to-end printing checks: `./dev test` runs a CUPS scheduler whose default
// printer is a cups-pdf printer writing into $ZORVA_PDF_DIR (~/PDF by default).
// A test notes the PDFs there, prints through the real services, and waits for
// a new PDF to appear.
#pragma once

#include <QString>
#include <QStringList>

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

}  // namespace zorva::test
