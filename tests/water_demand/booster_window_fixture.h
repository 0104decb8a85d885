// Shared by the street pressure and booster pump window tests: a clean window
// per test, a temporary folder for data files, Save As / Open through the
// window's own buttons with the dialog answered.
#pragma once

#include <QTemporaryDir>

#include "support/data_files.h"
#include "support/help_text.h"
#include "support/tab_order.h"
#include "support/window_test.h"
#include "water_demand/usage_data_window_fixture.h"

namespace zorva::test {

template <typename W>
class BoosterWindowTest : public WindowTest {
protected:
    W* w = nullptr;
    QTemporaryDir dir;

    void SetUp() override
    {
        WindowTest::SetUp();
        w = open<W>();
    }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Types box texts: {control, text} pairs.
    void typeAll(std::initializer_list<std::pair<const char*, const char*>> texts)
    {
        for (auto [name, value] : texts) type(w, name, QString::fromLatin1(value));
    }
    void expectTexts(QWidget* window, std::initializer_list<std::pair<const char*, const char*>> texts,
                     const char* why = "")
    {
        for (auto [name, value] : texts) EXPECT_EQ(text(window, name), QString::fromLatin1(value)) << name << " " << why;
    }

    void saveAs(const char* button, const QString& file)
    {
        fake().saveAnswers.push_back(file);
        click(w, button);
    }
    void openFile(const char* button, const QString& file)
    {
        fake().openAnswers.push_back(file);
        click(w, button);
    }
};

}  // namespace zorva::test
