// Shared by the street pressure and booster pump window tests: a clean window
// per test with its data files (support/data_files.h; Save As is Command6,
// Open Command5) and box texts typed or expected by the list.
#pragma once

#include "support/data_files.h"
#include "support/help_text.h"
#include "support/tab_order.h"
#include "support/window_test.h"

namespace zorva::test {

template <typename W>
class BoosterWindowTest : public DataFileWindowTest<W> {
protected:
    BoosterWindowTest() { this->fileButtons("Command6", "Command5"); }

    // Types box texts: {control, text} pairs.
    void typeAll(std::initializer_list<std::pair<const char*, const char*>> texts)
    {
        for (auto [name, value] : texts) type(this->w, name, QString::fromLatin1(value));
    }
    void expectTexts(QWidget* window, std::initializer_list<std::pair<const char*, const char*>> texts,
                     const char* why = "")
    {
        for (auto [name, value] : texts) EXPECT_EQ(text(window, name), QString::fromLatin1(value)) << name << " " << why;
    }
};

}  // namespace zorva::test
