// Shared by the checklist window tests: a clean window per test, a temporary
// folder for its data files, Save As / Open through the window's own buttons
// with the dialog answered, and the fixed-width field rule written out by hand
// for expected record bytes.
#pragma once

#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTextDocument>

#include "common/help_form.h"
#include "support/data_files.h"
#include "support/help_text.h"
#include "support/window_test.h"

namespace zorva::test {

// A field as the record holds it: cut at the width, blank-padded to it.
inline QByteArray fixedField(const QByteArray& text, int width)
{
    QByteArray b(text);
    b.truncate(width);
    return b.leftJustified(width, ' ');
}

// The record of a cleared page: every text field blank, then the 15 check-box
// fields of 8 holding "0".
inline QByteArray clearedRecord(int textBytes)
{
    QByteArray b(textBytes, ' ');
    for (int r = 1; r <= 15; ++r) b += fixedField("0", 8);
    return b;
}

// "Text" + 7 -> "Text7".
inline QByteArray numberedName(const char* stem, int n) { return stem + QByteArray::number(n); }

// The window test helpers with generated names.
inline QString text(QWidget* window, const QByteArray& name) { return text(window, name.constData()); }
inline void type(QWidget* window, const QByteArray& name, const QString& t) { type(window, name.constData(), t); }
inline void click(QWidget* window, const QByteArray& name) { click(window, name.constData()); }

inline QStringList comboItems(QWidget* window, const QByteArray& name)
{
    QStringList items;
    if (auto* c = control<QComboBox>(window, name.constData()))
        for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
    return items;
}

inline Qt::CheckState tickState(QWidget* window, const QByteArray& name)
{
    auto* c = control<QCheckBox>(window, name.constData());
    return c ? c->checkState() : Qt::Unchecked;
}

inline void setTick(QWidget* window, const QByteArray& name, Qt::CheckState state)
{
    if (auto* c = control<QCheckBox>(window, name.constData())) c->setCheckState(state);
}

// The plain text of the first picture of a help page that is open.
inline QString checklistHelpText(const char* page)
{
    auto* form = dynamic_cast<HelpForm*>(findWindow(QString::fromLatin1(page)));
    if (!form || !form->Picture[0]) return {};
    QTextDocument doc;
    doc.setHtml(form->Picture[0]->text());
    return doc.toPlainText().simplified();
}

template <typename W>
class ChecklistTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        w = open<W>();
    }
    W* w = nullptr;
    QTemporaryDir dir;
    const char* openButton = "cmdOpen";
    const char* saveAsButton = "CmdSave";

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void saveAs(const QString& file)
    {
        fake().saveAnswers.push_back(file);
        click(w, saveAsButton);
    }
    void openFile(const QString& file)
    {
        fake().openAnswers.push_back(file);
        click(w, openButton);
    }
};

}  // namespace zorva::test
