/*
 * Holds the program's one PlatformServices and implements it with Qt. current() keeps a
 * function-local static pointer that starts as the Qt implementation on first use; services()
 * hands out the object it holds and setServices replaces it, so a test installs its fake before
 * any calculator calls in. File dialogs are built by dataFileDialog and then run and deleted by
 * runDialog; printing asks for the default printer and leaves the drawing to printWindowOn.
 */
#include "common/platform_services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>

#include "common/window_print.h"

namespace zorva {

namespace {
std::unique_ptr<PlatformServices>& current()
{
    // setServices destroys the implementation held here when it installs another.
    static std::unique_ptr<PlatformServices> s = std::make_unique<QtPlatformServices>();
    return s;
}

QFileDialog* dataFileDialog(QWidget* parent, const QString& startIn, QFileDialog::AcceptMode mode)
{
    auto* dialog = new QFileDialog(parent);
    dialog->setAcceptMode(mode);
    // Open accepts only an existing file; Save accepts any name.
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setNameFilters({kAllFilesFilter, kDataFilesFilter});
    dialog->selectNameFilter(kDataFilesFilter);
    dialog->setDefaultSuffix(QString());  // a typed name is used as it is
    dialog->setWindowModality(Qt::ApplicationModal);
    // Starts the dialog at the last name chosen in that window; an empty startIn leaves the
    // dialog's own start.
    if (!startIn.isEmpty()) dialog->selectFile(startIn);
    // The dialog asks before replacing an existing file (its default).
    return dialog;
}

std::optional<QString> runDialog(QFileDialog* dialog)
{
    std::optional<QString> result;
    // An accepted dialog with no selected file gives nothing, the same as a cancel.
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        result = dialog->selectedFiles().first();
    // The dialog is deleted here on both paths, so each dialog from dataFileDialog must go through
    // runDialog exactly once.
    delete dialog;
    return result;
}
}  // namespace

PlatformServices& services() { return *current(); }
void setServices(std::unique_ptr<PlatformServices> s) { current() = std::move(s); }

void QtPlatformServices::message(QWidget* parent, const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

std::optional<QString> QtPlatformServices::openFileName(QWidget* parent, const QString& startIn)
{
    return runDialog(dataFileDialog(parent, startIn, QFileDialog::AcceptOpen));
}

std::optional<QString> QtPlatformServices::saveFileName(QWidget* parent, const QString& startIn)
{
    return runDialog(dataFileDialog(parent, startIn, QFileDialog::AcceptSave));
}

QString QtPlatformServices::printWindow(QWidget* window, const QString& jobName)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // Without a default printer nothing is printed and the reason is returned.
    if (info.isNull())
        return QStringLiteral("No printer is set up as the default printer.");
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(jobName);
    if (!printWindowOn(printer, window))
        return QStringLiteral("The printer \"%1\" did not accept the job.").arg(info.printerName());
    // An empty text is the interface's sign of success.
    return {};
}

bool QtPlatformServices::startProgram(const QString& path)
{
    // A relative path is refused before anything starts; an absolute one starts detached with no
    // arguments.
    if (!QFileInfo(path).isAbsolute()) return false;
    return QProcess::startDetached(path, {});
}

// Asks the event loop to end with code 0; the program ends once control returns from the loop.
void QtPlatformServices::endProgram() { QCoreApplication::exit(0); }

}  // namespace zorva
