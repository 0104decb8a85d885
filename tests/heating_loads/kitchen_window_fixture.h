// Shared by the kitchen hot water loads window tests: a fresh window per test,
// a temporary folder for data files, Save As / Open through the window's own
// buttons with the dialog answered.
#pragma once

#include <QTemporaryDir>

#include "heating_loads/frmkitchen2.h"
#include "support/data_files.h"
#include "support/window_test.h"

namespace zorva::test {

class KitchenWindowTest : public WindowTest {
protected:
    frmkitchen2* w = nullptr;
    QTemporaryDir dir;

    void SetUp() override
    {
        WindowTest::SetUp();
        w = open<frmkitchen2>();
    }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    void saveAs(const QString& file)
    {
        fake().saveAnswers.push_back(file);
        click(w, "SaveAs");
    }
    void openFile(const QString& file)
    {
        fake().openAnswers.push_back(file);
        click(w, "Open");
    }
    void calculate() { click(w, "cmdCalculate(4)"); }
};

}  // namespace zorva::test
