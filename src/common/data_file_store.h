// DataFileStore: a calculator's "Open" and "SaveAs". One per window (a member),
// it runs the file dialog through services() with the two data file filters
// (all files, data files preselected, no extension added), remembers the last
// name chosen in its window as the dialog's starting name, and reads or writes
// the window's FixedTextRecord at byte 0 of the file.
//
// Save As: the whole record is written at once (QSaveFile): a new name gives a
// file of exactly the record length; an existing longer file keeps its bytes
// after the record; reserved fields are blanks. On any failure (a cancelled
// dialog, a folder or a read-only file as the target, a write that fails) the
// message "You didn't save anything!" is shown and an existing file stays as it
// was. The dialog itself asks before an existing file is replaced.
//
// Open: the window's steps before the dialog run first; the file is opened for
// reading only (Open never creates a file); the window's steps between opening
// and reading run; then the whole record is read and every field checked
// before any control changes. A cancelled dialog, a missing, short or empty
// file, or a field holding no truth value or check-box state shows "You
// canceled your selection!" and changes no control (only the steps that
// already ran stay done).
//
// No file stays open after either handler. Both return whether they succeeded.
//
// Usage in a window:
//
//   class frmPSizer : public CalculatorWindow {
//       DataFileStore store_{this};
//       FixedTextRecord record();                  // see fixed_text_record.h
//       void SaveAs_Click() { store_.saveAs(record()); }
//       void Open_Click()
//       {
//           store_.open([this] { return record(); },
//                       {.beforeDialog = [this] { writeTitleRow(); },
//                        .afterOpening = [] { open<frmWtrGrid>(); }});
//       }
//   };
#pragma once

#include <QString>
#include <functional>

#include "common/fixed_text_record.h"

namespace zorva {

class CalculatorWindow;

inline const QString kNothingSavedMessage = QStringLiteral("You didn't save anything!");
inline const QString kSelectionCanceledMessage = QStringLiteral("You canceled your selection!");

class DataFileStore {
public:
    explicit DataFileStore(CalculatorWindow* window) : window_(window) {}

    // A window's own steps of Open.
    struct OpenSteps {
        std::function<void()> beforeDialog;  // runs on every press, also when the dialog is cancelled
        std::function<void()> afterOpening;  // runs once the file is open, before it is read
    };

    bool saveAs(const FixedTextRecord& record);
    // The record is built after the steps before the dialog have run.
    bool open(const std::function<FixedTextRecord()>& record, const OpenSteps& steps = {});
    bool open(const FixedTextRecord& record, const OpenSteps& steps = {});

    // The name chosen last in this window's dialog (empty before the first).
    const QString& lastName() const { return lastName_; }

    // The file work without dialog or message, for the handlers above and tests:
    // Save As makes the file exactly the record, atomically; Open reads and checks it
    // and restores it when valid (the afterOpening step runs between opening and
    // reading).
    static bool writeRecord(const QString& path, const QByteArray& record);
    static bool readRecord(const QString& path, const FixedTextRecord& record,
                           const std::function<void()>& afterOpening = {});

private:
    CalculatorWindow* window_;
    QString lastName_;
};

}  // namespace zorva
