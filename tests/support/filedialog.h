#pragma once
// Answers the program's own (not the desktop's) file dialog as a person does: the name typed into
// its name field, then its accept button clicked. QFileDialog::selectFile is no substitute: it
// leaves a name field that has the focus as it is, so what is written would depend on focus.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

inline void TypeFileName(QFileDialog* dialog, const QString& name)
{
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(field, nullptr) << "the dialog's name field";
    ASSERT_NE(buttons, nullptr) << "the dialog's buttons";
    field->selectAll();
    QTest::keyClicks(field, name);
    // Typing may open the list of completions; a person's click on the button closes it.
    if (QCompleter* completer = field->completer(); completer && completer->popup())
        completer->popup()->hide();
    ASSERT_EQ(field->text(), name);
    for (QAbstractButton* button : buttons->buttons()) {
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) {
            ASSERT_TRUE(button->isEnabled()) << "the accept button";
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "the dialog has no accept button";
}
