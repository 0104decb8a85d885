// Shared by the sewage lift station and sump pump window tests: a clean window
// per test, a temporary folder for data files, Save As / Open through the
// window's own buttons with the dialog answered.
#pragma once

#include <QFile>
#include <QTemporaryDir>

#include "support/data_files.h"
#include "support/help_text.h"
#include "support/window_test.h"

namespace zorva::test {

template <typename W>
class PumpWindowTest : public WindowTest {
protected:
    W* w = nullptr;
    QTemporaryDir dir;

    void SetUp() override
    {
        WindowTest::SetUp();
        w = open<W>();
    }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Save As / Open through the window's own buttons, the dialog answered.
    void saveAs(const QString& file)
    {
        fake().saveAnswers.push_back(file);
        click(w, "SaveAs");
    }
    void openFile(W* window, const QString& file)
    {
        fake().openAnswers.push_back(file);
        click(window, "Open");
    }

    static QByteArray fileBytes(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeFile(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // The 21 boxes of the results and inputs typed as in the worked example.
    void typeWorkedExample()
    {
        type(w, "Text1", "50");
        type(w, "Text2", "2.5");
        type(w, "Text3(0)", "10");
        type(w, "Combo3", "2.0");
        type(w, "Combo1", "100");
        type(w, "Text9", "100");
        type(w, "Combo2", "50");
    }
};

}  // namespace zorva::test
