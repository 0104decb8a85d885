#include "support/pdf_printer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QTest>

namespace zorva::test {

bool hasDefaultPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

PdfPrinterWatch::PdfPrinterWatch(QString pattern)
    : dir_(qEnvironmentVariable("ZORVA_PDF_DIR", QDir::homePath() + QStringLiteral("/PDF"))),
      pattern_(std::move(pattern)),
      before_(now())
{
}

QStringList PdfPrinterWatch::now() const { return QDir(dir_).entryList({pattern_}, QDir::Files); }

QString PdfPrinterWatch::waitForNewPdf(int timeoutMs) const
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        QStringList added = now();
        for (const QString& f : before_) added.removeAll(f);
        if (!added.isEmpty() && QFileInfo(dir_ + "/" + added[0]).size() > 0) {
            QTest::qWait(500);  // let the printer finish writing
            return dir_ + "/" + added[0];
        }
        QTest::qWait(200);
    }
    return {};
}

QByteArray PdfPrinterWatch::head(const QString& path, int bytes)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(bytes) : QByteArray();
}

}  // namespace zorva::test
