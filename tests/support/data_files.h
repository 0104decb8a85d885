// Reading and writing whole files in data file tests.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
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
inline bool writeFile(const QString& path, const QByteArray& bytes)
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

}  // namespace zorva::test
