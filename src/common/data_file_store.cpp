/*
 * Runs a window's Save As and Open. Each handler asks services() for a file name and keeps it as
 * the next dialog's starting name. It then hands the file work to the static writeRecord or
 * readRecord. When that work fails or the dialog is cancelled, it shows the window's message. The
 * FixedTextRecord supplies the bytes on save, and it checks and restores them on open after the
 * file has been closed.
 */
#include "common/data_file_store.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "common/calculator_window.h"
#include "common/platform_services.h"

namespace zorva {

bool DataFileStore::writeRecord(const QString& path, const QByteArray& record)
{
    const QFileInfo info(path);
    if (path.isEmpty() || info.isDir()) return false;
    if (info.exists() && !info.isWritable()) return false;  // a read-only file stays as it is
    // The file becomes exactly the record: the engineer confirmed replacing it,
    // and the bytes of an older, longer file after the record are no part of the job.
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and commit() replaces the target only when every byte
    // is in, so a short write is discarded by cancelWriting and an existing file stays as it was.
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(record) != record.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool DataFileStore::readRecord(const QString& path, const FixedTextRecord& record,
                               const std::function<void()>& afterOpening)
{
    if (path.isEmpty() || QFileInfo(path).isDir()) return false;
    QByteArray bytes;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return false;  // never creates a file
        if (afterOpening) afterOpening();
        // A file shorter than the record yields fewer bytes here, and decode rejects them.
        bytes = file.read(record.length());
    }
    // The file was closed at the end of the block above, so no control is restored while it is
    // still open.
    const auto decoded = record.decode(bytes);
    if (!decoded) return false;
    record.restore(*decoded);
    return true;
}

bool DataFileStore::saveAs(const FixedTextRecord& record)
{
    const auto name = services().saveFileName(window_, lastName_);
    bool saved = false;
    if (name) {
        // The name is kept even when the write then fails.
        lastName_ = *name;
        try {
            // build() throws FieldUnavailable when a bound control is gone; that counts as nothing
            // saved.
            saved = writeRecord(*name, record.build());
        } catch (const FieldUnavailable&) {
            saved = false;
        }
    }
    if (!saved) window_->message(kNothingSavedMessage);
    return saved;
}

bool DataFileStore::open(const std::function<FixedTextRecord()>& record, const OpenSteps& steps)
{
    if (steps.beforeDialog) steps.beforeDialog();
    const auto name = services().openFileName(window_, lastName_);
    bool opened = false;
    if (name) {
        lastName_ = *name;
        // The record is built only here, after beforeDialog and the dialog, so a cancelled dialog
        // never builds it.
        opened = readRecord(*name, record(), steps.afterOpening);
    }
    if (!opened) window_->message(kSelectionCanceledMessage);
    return opened;
}

bool DataFileStore::open(const FixedTextRecord& record, const OpenSteps& steps)
{
    // The builder hands back a copy of the given record each time it is called.
    return open([&record] { return record; }, steps);
}

}  // namespace zorva
