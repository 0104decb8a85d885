// Shared by the street pressure and booster pump window tests: a clean window
// per test, a temporary folder for data files, Save As / Open through the
// window's own buttons with the dialog answered, and the Tab walk through a
// window's boxes.
#pragma once

#include <QTemporaryDir>

#include "support/data_files.h"
#include "support/help_text.h"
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

    // Tab pressed from the first control reaches each of the others in turn (a
    // combo box's edit field stands for its combo box).
    void expectTabWalk(std::initializer_list<const char*> order)
    {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        const std::vector<const char*> names(order);
        control<QWidget>(w, names.front())->setFocus();
        for (std::size_t i = 1; i < names.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* f = QApplication::focusWidget();
            ASSERT_NE(f, nullptr);
            const QString name = f->objectName().isEmpty() && f->parentWidget() ? f->parentWidget()->objectName()
                                                                                 : f->objectName();
            EXPECT_EQ(name, names[i]) << "after " << names[i - 1];
        }
    }
};

// A field as the record holds it.
inline QByteArray field(const char* text, int width) { return fixedField(text, width); }

}  // namespace zorva::test
