// The lists a fact card opens: the parts without an area of their own, and on district cards
// the municipalities of "Cr.psc".
#include "card/infoform.h"
#include "card/listform.h"
#include "cardfolder.h"
#include "platform/errors.h"
#include "platform/label.h"
#include "platform/speedbutton.h"
#include "platform/windows.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const std::vector<Row> kWorld = {
    {{"Nazev", "A"}},
    {{"Nazev", "A1"}, {"Patri", "1"}, {"X", "-1"}, {"Anglicky", "A one"}},
    {{"Nazev", "B"}},
    {{"Nazev", "B1"}, {"Patri", "3"}, {"X", "-1"}},
    {{"Nazev", "B2"}, {"Patri", "3"}, {"X", "7"}},
    {{"Nazev", "B3"}, {"Patri", "3"}, {"X", "-1"}, {"Anglicky", "B three"}},
    {{"Nazev", "B4"}, {"Patri", "3"}, {"X", "-1"}},
};

class PartsTest : public ::testing::Test {
protected:
    PartsTest() : map(QStringLiteral("10 Svet"), kWorld) {}

    TInfoForm* cardOf(int record)
    {
        const auto before = cards();
        map.form->CurrentRecord = record;
        map.form->ZobrazInfo();
        for (TInfoForm* c : cards())
            if (!before.contains(c))
                return c;
        return nullptr;
    }
    QList<TInfoForm*> cards() const { return map.form->findChildren<TInfoForm*>(); }
    TListForm* partsList() const { return qobject_cast<TListForm*>(windows::FindWindow(QStringLiteral("Součásti"))); }

    CardMap map;
};

TEST_F(PartsTest, OnePartOpensItsCardDirectly)
{
    TInfoForm* card = cardOf(1);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Parts, std::vector<std::string>{"A1"});
    QTest::mouseClick(card->SpeedButton1, Qt::LeftButton);
    ASSERT_EQ(cards().size(), 2);
    TInfoForm* part = cards().back();
    EXPECT_EQ(part->Lnazev->text(), QStringLiteral("A1"));
    EXPECT_EQ(part->Langlicky->text(), QStringLiteral("A one"));
    EXPECT_EQ(partsList(), nullptr);
    EXPECT_EQ(map.form->CurrentRecord, 1);
}

TEST_F(PartsTest, SeveralPartsOpenAListInRecordOrder)
{
    TInfoForm* card = cardOf(3);
    ASSERT_TRUE(card);
    QTest::mouseClick(card->SpeedButton1, Qt::LeftButton);
    QPointer<TListForm> list = partsList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->lines(), (QStringList{"B1", "B3", "B4"})); // B2 is drawn: not listed
    EXPECT_EQ(list->outerHeight(), 105);
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(list->isModal());
    EXPECT_TRUE(list->ReleaseOnClose);
    EXPECT_EQ(list->ListBox1->font(), card->Lsepar->font());
    EXPECT_EQ(list->ListBox1->palette().color(QPalette::Base), QColor(192, 192, 192));
    EXPECT_EQ(map.form->CurrentRecord, 3);

    // The list outlives its card and destroys itself when closed.
    card->close();
    windows::ProcessMessages();
    ASSERT_TRUE(list);
    list->close();
    windows::ProcessMessages();
    EXPECT_FALSE(list);
}

TEST_F(PartsTest, DoubleClickOnAPartOpensItsCard)
{
    TInfoForm* card = cardOf(3);
    ASSERT_TRUE(card);
    QTest::mouseClick(card->SpeedButton1, Qt::LeftButton);
    TListForm* list = partsList();
    ASSERT_TRUE(list);
    QListWidgetItem* item = list->ListBox1->item(1);
    const QPoint at = list->ListBox1->visualItemRect(item).center();
    QTest::mouseClick(list->ListBox1->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->ListBox1->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(cards().size(), 2);
    EXPECT_EQ(cards().back()->Lnazev->text(), QStringLiteral("B3"));
    EXPECT_EQ(cards().back()->Langlicky->text(), QStringLiteral("B three"));
    EXPECT_EQ(map.form->CurrentRecord, 6); // stays at the located record
}

TEST_F(PartsTest, APartNoRecordCarriesOpensNothing)
{
    TInfoForm* single = cardOf(1);
    TInfoForm* several = cardOf(3);
    ASSERT_TRUE(single && several);
    several->SpeedButton1Click(several->SpeedButton1);
    TListForm* list = partsList();
    ASSERT_TRUE(list);
    // The table changes under the open cards: the parts are renamed.
    std::vector<Row> renamed = kWorld;
    renamed[1]["Nazev"] = "A1 nova";
    renamed[5]["Nazev"] = "B3 nova";
    map.folder.write(QStringLiteral("10 Svet.csv"), TableBytes(renamed));

    map.form->CurrentRecord = 4;
    single->SpeedButton1Click(single->SpeedButton1);
    EXPECT_EQ(cards().size(), 2);
    EXPECT_EQ(map.form->CurrentRecord, 4);

    list->ListBox1->setCurrentRow(1);
    list->ListBox1DblClick();
    EXPECT_EQ(cards().size(), 2);
    EXPECT_EQ(map.form->CurrentRecord, 4);
}

TEST_F(PartsTest, DoubleClickInOtherListsDoesNothing)
{
    for (const char* caption : {"Obce", "Pořadí"}) {
        TListForm list(map.form.get());
        list.setWindowTitle(QString::fromUtf8(caption));
        list.addLine(QStringLiteral("A1"));
        list.ListBox1->setCurrentRow(0);
        map.form->CurrentRecord = 3;
        list.ListBox1DblClick();
        EXPECT_TRUE(cards().empty()) << caption;
        EXPECT_EQ(map.form->CurrentRecord, 3) << caption;
    }
    // Nor does a parts list without a selected line.
    TListForm list(map.form.get());
    list.setWindowTitle(QStringLiteral("Součásti"));
    list.addLine(QStringLiteral("A1"));
    list.ListBox1DblClick();
    EXPECT_TRUE(cards().empty());
}

// A district map; its record 1 names two code ranges, record 3 one of codes shorter than five
// digits.
class MunicipalityTest : public ::testing::Test {
protected:
    MunicipalityTest()
        : map(QStringLiteral("04 Česko"), {{{"Nazev", "Brno-venkov"}, {"PSC1a", "60000"}, {"PSC1b", "60200"},
                                             {"PSC2a", "66400"}, {"PSC2b", "66499"}, {"Y", "-1"}},
                                            {{"Nazev", "Praha"}, {"PSC1a", "10000"}, {"PSC1b", "5000"}},
                                            {{"Nazev", "Okraj"}, {"PSC1a", "100"}, {"PSC1b", "6640"}, {"Y", "-1"}}})
    {
    }

    void writeList(const std::vector<std::string>& lines)
    {
        std::string bytes;
        for (const std::string& l : lines)
            bytes += ToCp1250(QString::fromStdString(l)) + "\r\n";
        map.folder.write(QStringLiteral("Cr.psc"), bytes);
    }

    // Runs `inside` within the modal card of `record`, then closes the card.
    void withCard(int record, const std::function<void(TInfoForm&)>& inside)
    {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            if (auto* card = qobject_cast<TInfoForm*>(windows::FindWindow(QStringLiteral("Informace")))) {
                inside(*card);
                ran = true;
                card->close();
            }
        });
        map.form->CurrentRecord = record;
        map.form->ZobrazInfo();
        EXPECT_TRUE(ran);
    }

    // The lines of the modal list a button click opens; empty when none opens.
    static QStringList listFrom(TSpeedButton* button, bool* opened = nullptr)
    {
        QStringList lines;
        bool found = false;
        QTimer::singleShot(0, [&] {
            if (auto* list = qobject_cast<TListForm*>(windows::FindWindow(QStringLiteral("Obce")))) {
                found = list->isModal() && !list->ReleaseOnClose;
                lines = list->lines();
                list->close();
            }
        });
        QTest::mouseClick(button, Qt::LeftButton);
        if (opened)
            *opened = found;
        EXPECT_EQ(windows::FindWindow(QStringLiteral("Obce")), nullptr); // destroyed after its loop
        return lines;
    }

    CardMap map;
};

const std::vector<std::string> kPostal = {
    "59999;Pod", "60000;Brno", "60200;Brno", "60201;Nad", "66400;Adamov", "66401", "66450;Čebín", "66500;Ven", "10000;Praha"};

TEST_F(MunicipalityTest, ByCodeTheFileLinesInFileOrder)
{
    writeList(kPostal);
    withCard(1, [&](TInfoForm& card) {
        bool opened = false;
        EXPECT_EQ(listFrom(card.SpeedButton2, &opened),
                  (QStringList{"60000;Brno", "60200;Brno", "66400;Adamov", "66401", "66450;Čebín"}));
        EXPECT_TRUE(opened);
        EXPECT_EQ(map.form->CurrentRecord, 1);
    });
}

TEST_F(MunicipalityTest, ByNameSortedEachWithItsCode)
{
    writeList(kPostal);
    withCard(1, [&](TInfoForm& card) {
        EXPECT_EQ(listFrom(card.SpeedButton1),
                  (QStringList{"66401 ", "66400 Adamov", "60000 Brno", "60200 Brno", "66450 Čebín"}));
    });
}

TEST_F(MunicipalityTest, ARangeWhoseLowerBoundExceedsTheUpperSelectsNothing)
{
    writeList(kPostal);
    withCard(2, [&](TInfoForm& card) {
        bool opened = false;
        EXPECT_TRUE(listFrom(card.SpeedButton2, &opened).isEmpty());
        EXPECT_TRUE(opened);
    });
}

TEST_F(MunicipalityTest, NoPostalListDoesNothing)
{
    withCard(1, [&](TInfoForm& card) {
        bool opened = true;
        EXPECT_TRUE(listFrom(card.SpeedButton1, &opened).isEmpty());
        EXPECT_FALSE(opened);
    });
}

TEST_F(MunicipalityTest, ALineShorterThanACodeThatIsANumberIsACode)
{
    // A last line cut short, and one of four digits: the digits there are give the code.
    std::string bytes;
    for (const std::string& l : kPostal)
        bytes += ToCp1250(QString::fromStdString(l)) + "\r\n";
    map.folder.write(QStringLiteral("Cr.psc"), bytes + "6640\r\n110");
    struct Case {
        int record;
        int tag;
        QStringList lines;
    };
    const Case cases[] = {
        {1, 1, {"60000;Brno", "60200;Brno", "66400;Adamov", "66401", "66450;Čebín"}},
        {3, 1, {"6640", "110"}},
        {3, 0, {"6640 ", "110 "}},
    };
    for (const Case& c : cases) {
        withCard(c.record, [&](TInfoForm& card) {
            QStringList lines;
            QTimer closer;
            closer.setSingleShot(true);
            QObject::connect(&closer, &QTimer::timeout, [&] {
                if (auto* list = qobject_cast<TListForm*>(windows::FindWindow(QStringLiteral("Obce")))) {
                    lines = list->lines();
                    list->close();
                }
            });
            closer.start(0);
            EXPECT_NO_THROW(card.SpeedButton1Click(c.tag == 1 ? card.SpeedButton2 : card.SpeedButton1));
            EXPECT_EQ(lines, c.lines) << c.record << " " << c.tag;
        });
    }
}

TEST_F(MunicipalityTest, ALineWithoutAPostalCodeEndsTheCommandWithNoListOpen)
{
    for (const char* bad : {"6000x;Brno", "600;", "", "+6000;Plus", " 6000;Mezera"}) {
        std::vector<std::string> lines = kPostal;
        lines.insert(lines.begin() + 3, bad);
        writeList(lines);
        withCard(1, [&](TInfoForm& card) {
            EXPECT_THROW(card.SpeedButton1Click(card.SpeedButton1), ConversionError) << bad;
            EXPECT_EQ(windows::FindWindow(QStringLiteral("Obce")), nullptr) << bad;
            EXPECT_TRUE(card.findChildren<TListForm*>().isEmpty()) << bad;
        });
    }
}

} // namespace
