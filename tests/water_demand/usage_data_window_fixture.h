// Shared by the tests of the daily water usage, water softener and cooling tower
// windows (and the tab walk of the brake horsepower window): a clean window per
// test, a temporary folder for its data files, Save As / Open through the
// window's own buttons with the dialog answered, the fixed-width field rule
// written out by hand for expected record bytes, and the plain text of a help
// page.
#pragma once

#include <QLabel>
#include <QTemporaryDir>
#include <QTextDocument>
#include <vector>

#include "common/help_form.h"
#include "support/data_files.h"
#include "support/window_test.h"

namespace zorva::test {

// A field as the record holds it: cut at the width, blank-padded to it.
inline QByteArray fixedField(const char* text, int width)
{
    QByteArray b(text);
    b.truncate(width);
    return b.leftJustified(width, ' ');
}

// Tab from the first control reaches each of the others in turn.
inline void expectTabOrder(QWidget* window, const std::vector<const char*>& order)
{
    QWidget* at = control<QWidget>(window, order.front());
    for (std::size_t i = 1; at && i < order.size(); ++i) {
        at = at->nextInFocusChain();
        while (!(at->focusPolicy() & Qt::TabFocus)) at = at->nextInFocusChain();
        EXPECT_EQ(at->objectName(), order[i]);
    }
}

// The plain text of the first picture of a help page that is open.
inline QString helpPageText(const char* page)
{
    auto* form = dynamic_cast<HelpForm*>(findWindow(QString::fromLatin1(page)));
    if (!form || !form->Picture[0]) return {};
    QTextDocument doc;
    doc.setHtml(form->Picture[0]->text());
    return doc.toPlainText();
}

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
