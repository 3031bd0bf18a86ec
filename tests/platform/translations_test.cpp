// Qt's own texts in Czech whatever the system's language, and the program's own message boxes
// as they were designed.
#include "platform/errors.h"
#include "platform/translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The system speaks English for as long as it lives.
class EnglishSystem {
public:
    EnglishSystem() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~EnglishSystem() { QLocale::setDefault(m_before); }

private:
    QLocale m_before;
};

QString ButtonText(QDialogButtonBox::StandardButton which)
{
    QDialogButtonBox box(which);
    return box.button(which)->text();
}

TEST(CzechQtTexts, StandardButtonsSpeakCzechOnAnEnglishSystem)
{
    const EnglishSystem english;
    const QString englishCancel = ButtonText(QDialogButtonBox::Cancel);
    {
        const CzechQtTexts czech;
        ASSERT_TRUE(czech.installed()) << "Qt's Czech translations are installed (qt6-translations-l10n)";
        const std::pair<QDialogButtonBox::StandardButton, const char*> buttons[] = {
            {QDialogButtonBox::Cancel, "&Zrušit"}, {QDialogButtonBox::Save, "&Uložit"},
            {QDialogButtonBox::Yes, "&Ano"}, {QDialogButtonBox::No, "&Ne"}, {QDialogButtonBox::Open, "&Otevřít"},
        };
        for (const auto& [button, text] : buttons)
            EXPECT_EQ(ButtonText(button).remove(QLatin1Char('&')), QString::fromUtf8(text).remove(QLatin1Char('&')))
                << text;
    }
    EXPECT_EQ(ButtonText(QDialogButtonBox::Cancel), englishCancel) << "gone with the translations";
}

// The error report keeps its title, its text and its one button "OK" in Czech surroundings.
TEST(CzechQtTexts, TheErrorReportKeepsItsOneButtonOK)
{
    const EnglishSystem english;
    const CzechQtTexts czech;
    QStringList buttons;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons())
            buttons << b->text();
        box->close();
    });
    ShowErrorReport(QStringLiteral("File not found"));
    EXPECT_EQ(buttons, QStringList{QStringLiteral("OK")});
}

} // namespace
