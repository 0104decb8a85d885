// Shared by the tests of the daily water usage, water softener and cooling tower
// windows (and the tab walk of the brake horsepower window): a clean window per
// test, a temporary folder for its data files, Save As / Open through the
// window's own buttons with the dialog answered.
#pragma once

#include <QTemporaryDir>

#include "support/data_files.h"
#include "support/help_text.h"
#include "support/tab_order.h"
#include "support/window_test.h"

namespace zorva::test {

template <typename W>
class DataWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        w = open<W>();
    }
    W* w = nullptr;
    QTemporaryDir dir;
    const char* saveAsButton = "SaveAs";

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void saveAs(const QString& file)
    {
        fake().saveAnswers.push_back(file);
        click(w, saveAsButton);
    }
    void openFile(const QString& file)
    {
        fake().openAnswers.push_back(file);
        click(w, "Open");
    }
};

}  // namespace zorva::test
