// Data file tests: whole files read and written, text fields as a record holds
// them, and a window's Save As and Open pressed with the file dialog answered.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include "support/fake_services.h"
#include "support/window_test.h"

namespace zorva::test {

// The file's bytes, or nothing for a file that cannot be read.
inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the file with these bytes; false when it cannot be written.
[[nodiscard]] inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A text field as a record holds it: cut at the width, blank-padded to it.
inline QByteArray field(const QByteArray& text, int width) { return text.leftJustified(width, ' ', true); }

// Presses a window's Save As (Open) button with the dialog answering this path.
inline void saveThrough(QWidget* window, const char* button, const QString& path)
{
    fake().saveAnswers.push_back(path);
    click(window, button);
}
inline void openThrough(QWidget* window, const char* button, const QString& path)
{
    fake().openAnswers.push_back(path);
    click(window, button);
}

// Data files for a window fixture whose window is its member w: a temporary
// folder for the files, removed with the test, and the window's Save As and
// Open buttons pressed with the dialog answering a file. A fixture whose window
// names these buttons otherwise says so in its constructor (fileButtons).
template <typename WindowFixture>
class WithDataFiles : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
    }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void saveAs(const QString& file) { saveAs(this->w, file); }
    void openFile(const QString& file) { openFile(this->w, file); }
    // The same on another window of the class, opened beside or after w.
    void saveAs(QWidget* window, const QString& file) { saveThrough(window, saveAsButton, file); }
    void openFile(QWidget* window, const QString& file) { openThrough(window, openButton, file); }

    void fileButtons(const char* saveAs, const char* open)
    {
        saveAsButton = saveAs;
        openButton = open;
    }

    QTemporaryDir dir;
    const char* saveAsButton = "SaveAs";
    const char* openButton = "Open";
};

// One fresh window of class W per test, with its data files.
template <typename W>
using DataFileWindowTest = WithDataFiles<OpenWindowTest<W>>;

}  // namespace zorva::test
