// Reading the set text of a help page in window tests.
#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "common/help_form.h"

namespace zorva::test {

// The plain text of one picture of a help page as the engineer reads it, line
// breaks kept; empty when the page or the picture is missing.
inline QString helpPlainText(QWidget* page, int picture = 0)
{
    auto* form = dynamic_cast<HelpForm*>(page);
    if (!form || !form->Picture[picture]) return {};
    QTextDocument doc;
    doc.setHtml(form->Picture[picture]->text());
    return doc.toPlainText();
}

// The same text with its blanks and line breaks run together into single
// blanks.
inline QString helpText(QWidget* page, int picture = 0) { return helpPlainText(page, picture).simplified(); }

// Each piece appears in the text after the one before it.
inline void expectInOrder(const QString& text, const QStringList& pieces)
{
    qsizetype at = 0;
    for (const QString& piece : pieces) {
        const qsizetype found = text.indexOf(piece, at);
        EXPECT_GE(found, 0) << piece.toStdString();
        if (found >= 0) at = found + piece.size();
    }
}

}  // namespace zorva::test
