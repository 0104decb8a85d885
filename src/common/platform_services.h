// The platform behind the calculators: messages, file dialogs, printing, starting
// another program and ending this one. The program runs on the Qt implementation;
// tests put a recording fake in its place so that nothing waits on a dialog.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QWidget;

namespace zorva {

class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    // A message box: the text, one OK button, no icon, modal to the whole program.
    virtual void message(QWidget* parent, const QString& text, const QString& caption) = 0;

    // Open / Save As dialogs with the data file filters; nothing when cancelled.
    // startIn is the last name chosen in that window, or empty.
    virtual std::optional<QString> openFileName(QWidget* parent, const QString& startIn) = 0;
    virtual std::optional<QString> saveFileName(QWidget* parent, const QString& startIn) = 0;

    // Prints a window's client area as one job on the default printer, drawn by
    // drawWindowForPrint (window_print.h) at one window pixel per 1/96 inch
    // (shrunk to fit a page that is too small), top left of the printable area.
    // Returns an empty text on success, otherwise why printing failed.
    virtual QString printWindow(QWidget* window, const QString& jobName) = 0;

    // Starts a program directly (never through a shell). True when it started.
    virtual bool startProgram(const QString& path) = 0;

    // Ends the whole program at once.
    virtual void endProgram() = 0;
};

PlatformServices& services();
// Installs the services the program uses (takes ownership).
void setServices(std::unique_ptr<PlatformServices> s);

// The Qt implementation.
class QtPlatformServices : public PlatformServices {
public:
    void message(QWidget* parent, const QString& text, const QString& caption) override;
    std::optional<QString> openFileName(QWidget* parent, const QString& startIn) override;
    std::optional<QString> saveFileName(QWidget* parent, const QString& startIn) override;
    QString printWindow(QWidget* window, const QString& jobName) override;
    bool startProgram(const QString& path) override;
    void endProgram() override;
};

// The two filters of every data file dialog; the second is preselected. On Linux
// the all-files entry must match names without a dot, so it is "*".
inline const QString kAllFilesFilter = QStringLiteral("All Files (*)");
inline const QString kDataFilesFilter = QStringLiteral("Data Files (*.dat)");

}  // namespace zorva
