#include "app/form1.h"
#include "data/table.h"
#include "paint/mapfixture.h"
#include "platform/errors.h"
#include "support/programfolder.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

#include <sys/stat.h>
#include <utime.h>

using namespace paintfixture;

namespace {

class CursorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TForm1>(folder.path());
        form->MapBase = folder.file("t");
    }
    void table(const std::string& content) { folder.write("t.csv", content); }

    ProgramFolder folder;
    std::unique_ptr<TForm1> form;
};

TEST_F(CursorTest, CountsLinesAfterTheHeader)
{
    EXPECT_EQ(form->CSV_Pocet(), -1) << "no file";
    table("");
    EXPECT_EQ(form->CSV_Pocet(), -1) << "empty file";
    table("Cislo;Nazev\n");
    EXPECT_EQ(form->CSV_Pocet(), 0);
    table("Cislo;Nazev\r\n1;A\r\n2;B\r\n3;C\r\n");
    EXPECT_EQ(form->CSV_Pocet(), 3);
    table("Cislo;Nazev\r\n1;A\r\n2;B\r\n3;C\r\n\r\n");
    EXPECT_EQ(form->CSV_Pocet(), 4) << "an empty last line counts";
    table("Cislo;Nazev\n1;A\n2;B");
    EXPECT_EQ(form->CSV_Pocet(), 2) << "a last line without a line break";
}

TEST_F(CursorTest, ColumnsMatchByPrefixOfTheRestOfTheHeader)
{
    table("Cislo;SPZ1;SPZ;Nazev;Patri\n1;BA;BL;Bratislava;0\n");
    form->CurrentRecord = 1;
    EXPECT_EQ(form->CSV_Pole("SPZ"), "BA") << "the earlier SPZ1 cell begins with SPZ";
    EXPECT_EQ(form->CSV_Pole("spz1"), "BA") << "ASCII letters ignore case";
    EXPECT_EQ(form->CSV_Pole("NAZEV"), "Bratislava");
    EXPECT_EQ(form->CSV_Pole("SPZ;Nazev"), "BL") << "a name may run on past a semicolon";
    EXPECT_EQ(form->CSV_Pole("Rozloha"), "");
    EXPECT_EQ(form->CSV_Int("Rozloha"), 0);
    EXPECT_EQ(form->CSV_Float("Rozloha"), 0.0);
    EXPECT_FALSE(form->CSV_Locate("Rozloha", ""));
}

TEST_F(CursorTest, AccentedLettersKeepTheirCase)
{
    // "Šířka" in Windows-1250: 0x8A is Š, 0x9A is š; only a-z are folded.
    table("Cislo;\x8A\xED\xF8ka\n1;5\n");
    form->CurrentRecord = 1;
    EXPECT_EQ(form->CSV_Pole("\x8A\xED\xF8KA"), "5");
    EXPECT_EQ(form->CSV_Pole("\x9A\xED\xF8ka"), "");
}

TEST_F(CursorTest, SelectsTheFirstLineOfARecordNumber)
{
    table("Cislo;Nazev;Kraj\n12;Praha\n 13 ;Brno;JM\nbez strednika\n13;Druhy;X\n14\n");
    struct Case {
        int record;
        const char* column;
        std::string expected;
    } cases[] = {
        {12, "Nazev", "Praha"}, {12, "Kraj", ""},  {13, "Nazev", "Brno"}, {13, "Kraj", "JM"},
        {0, "Nazev", ""},       {-3, "Nazev", ""}, {99, "Nazev", ""},     {14, "Nazev", ""},
    };
    for (const Case& c : cases) {
        form->CurrentRecord = c.record;
        EXPECT_EQ(form->CSV_Pole(c.column), c.expected) << c.record << " " << c.column;
    }
}

TEST_F(CursorTest, AColumnFoundAtTheRecordNumberCellReadsThatCell)
{
    // The first header cell begins with "X": the lookup of "X" lands on the record number.
    table("Xcislo;Nazev;Y\n12;Praha;6\n 13 ;Brno;8\nbez strednika\n");
    form->CurrentRecord = 12;
    EXPECT_EQ(form->CSV_Pole("X"), "12");
    EXPECT_EQ(form->CSV_Int("X"), 12);
    EXPECT_EQ(form->CSV_Pole("Y"), "6");
    form->CurrentRecord = 13;
    EXPECT_EQ(form->CSV_Pole("x"), " 13 ") << "as stored, blanks and all";
    EXPECT_EQ(form->CSV_Int("X"), 13);

    form->CurrentRecord = 0;
    EXPECT_TRUE(form->CSV_Locate("X", "012"));
    EXPECT_EQ(form->CurrentRecord, 12);
    // A line without a semicolon is record 0, and the whole line is its first cell.
    form->CurrentRecord = -1;
    EXPECT_TRUE(form->CSV_Locate("Xcislo", "bez strednika"));
    EXPECT_EQ(form->CurrentRecord, 0);
}

TEST_F(CursorTest, FieldsAreCutTo255Bytes)
{
    const std::string longText(300, 'a');
    table("Cislo;Nazev\n1;" + longText + "\n");
    form->CurrentRecord = 1;
    EXPECT_EQ(form->CSV_Pole("Nazev"), std::string(255, 'a'));
}

TEST_F(CursorTest, NumbersReadByTheRules)
{
    table("Cislo;Rok;Rozloha\n1;;650\n2;1918;0.44\n3;1918?;12,5\n4;-5;\n");
    const int ints[] = {0, 1918, 1918, -5};
    const double reals[] = {650.0, 0.44, 12.0, 0.0};
    for (int r = 1; r <= 4; ++r) {
        form->CurrentRecord = r;
        EXPECT_EQ(form->CSV_Int("Rok"), ints[r - 1]) << r;
        EXPECT_DOUBLE_EQ(form->CSV_Float("Rozloha"), reals[r - 1]) << r;
    }
}

TEST_F(CursorTest, LocateWalksForwardInFileOrder)
{
    table("Cislo;Nazev;Patri\n1;A;0\n7;B;0\n8;C;7\n9;D;07\n10;E;1\n11;F;7\n");
    form->CurrentRecord = 7;
    std::vector<int> found;
    while (form->CSV_Locate("Patri", "7"))
        found.push_back(form->CurrentRecord);
    EXPECT_EQ(found, (std::vector<int>{8, 9, 11}));
    EXPECT_EQ(form->CurrentRecord, 11) << "a failed search leaves the cursor at the last match";

    form->CurrentRecord = 10;
    EXPECT_FALSE(form->CSV_Locate("Nazev", "C")) << "lines at or below the cursor are passed over";
    EXPECT_EQ(form->CurrentRecord, 10);

    form->CurrentRecord = 0;
    EXPECT_TRUE(form->CSV_Locate("Patri", "000"));
    EXPECT_EQ(form->CurrentRecord, 1) << "leading zeros do not count";
}

TEST_F(CursorTest, LocateFindsTheFirstLineInFileOrderAndTheEmptyValue)
{
    table("Cislo;Nazev;Kraj\n5;X;\n3;X;A\n4;Y;\n");
    form->CurrentRecord = 0;
    ASSERT_TRUE(form->CSV_Locate("Nazev", "X"));
    EXPECT_EQ(form->CurrentRecord, 5) << "file order, not the smallest number";
    form->CurrentRecord = 0;
    ASSERT_TRUE(form->CSV_Locate("Kraj", ""));
    EXPECT_EQ(form->CurrentRecord, 5);
    form->CurrentRecord = 5;
    EXPECT_FALSE(form->CSV_Locate("Kraj", "")) << "line 4 is below the cursor; 3 and 4 too";
}

TEST_F(CursorTest, MissingTableIsAFileNotFoundFailure)
{
    form->CurrentRecord = 0;
    EXPECT_EQ(form->CSV_Pole("Nazev"), "") << "no record: the file is not opened";
    form->CurrentRecord = 1;
    try {
        form->CSV_Pole("Nazev");
        FAIL() << "expected a failure";
    } catch (const FileError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("File not found"));
        EXPECT_TRUE(e.file().endsWith(QStringLiteral("t.csv")));
    }
    form->CurrentRecord = 0;
    EXPECT_THROW(form->CSV_Locate("Nazev", "A"), FileError);
}

TEST_F(CursorTest, AChangedFileIsReadAgain)
{
    table("Cislo;Nazev\n1;Alfa\n");
    form->CurrentRecord = 1;
    EXPECT_EQ(form->CSV_Pole("Nazev"), "Alfa");
    // Same size, same moment: the content alone tells the change.
    table("Cislo;Nazev\n1;Beta\n");
    EXPECT_EQ(form->CSV_Pole("Nazev"), "Beta");
    table("Cislo;Nazev\n1;Gama\n2;Delta\n");
    EXPECT_EQ(form->CSV_Pocet(), 2);
    QFile::remove(folder.file("t.csv"));
    EXPECT_EQ(form->CSV_Pocet(), -1);
    EXPECT_THROW(form->CSV_Pole("Nazev"), FileError);
}

TEST_F(CursorTest, AnOldFileRewrittenWithTheSameTimeIsReadAgain)
{
    // A file last changed long ago is trusted by its identity; a rewrite that keeps size and
    // time (as a coarse file clock can) must still be seen, through the inode or the content.
    table("Cislo;Nazev\n1;Alfa\n");
    const QByteArray path = QFile::encodeName(folder.file("t.csv"));
    struct utimbuf old {1000000000, 1000000000};
    ASSERT_EQ(utime(path.constData(), &old), 0);
    form->CurrentRecord = 1;
    EXPECT_EQ(form->CSV_Pole("Nazev"), "Alfa");
    table("Cislo;Nazev\n1;Beta\n");
    EXPECT_EQ(form->CSV_Pole("Nazev"), "Beta") << "fresh modification time";
    ASSERT_EQ(utime(path.constData(), &old), 0);
    // Rewrite in place again, then put the old time back: same size, inode and time.
    table("Cislo;Nazev\n1;Gama\n");
    ASSERT_EQ(utime(path.constData(), &old), 0);
    EXPECT_EQ(form->CSV_Pole("Nazev"), "Gama");
    EXPECT_EQ(form->CSV_Pole("Nazev"), "Gama");

    // The copy is now trusted by its identity. A rewrite that keeps size, inode and time, from
    // another thread, is still seen.
    std::thread([&] { table("Cislo;Nazev\n1;Zeta\n"); }).join();
    ASSERT_EQ(utime(path.constData(), &old), 0);
    EXPECT_EQ(form->CSV_Pole("Nazev"), "Zeta");
}

// A press through the map, as the user makes it: one command, which checks the table once
// however many fields it reads, and sees a change made before it began.
class PressCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        map.open(2, Row(1, "A", 0, 0) + Row(2, "B", 0, 1));
        map.form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(map.form.get()));
    }
    void press(int area)
    {
        QTest::mouseClick(map.form->Image1(), Qt::LeftButton, {}, SeedOf(area));
        QCoreApplication::processEvents();
    }
    std::uint64_t checks() const { return map.form->Tables().costs().identityChecks; }

    PaintMap map;
};

TEST_F(PressCommand, ChecksTheTableOnce)
{
    const std::uint64_t before = checks();
    press(1);
    EXPECT_EQ(map.colourOf(1), DarkGreen);
    EXPECT_EQ(checks() - before, 1u);
}

TEST_F(PressCommand, SeesAChangeMadeBetweenTwoCommands)
{
    press(0);
    EXPECT_EQ(map.colours(2), (std::vector<TColor>{DarkGreen, colours::Silver}));
    // Same size, written at once: B becomes a part of A, which the second press clears with it
    // and so paints B.
    map.folder.write(QStringLiteral("Mapa.csv"), Header + Row(1, "A", 0, 0) + Row(2, "B", 1, 1));
    press(0);
    EXPECT_EQ(map.colours(2), (std::vector<TColor>{colours::Silver, DarkGreen}));
}

} // namespace
