// The quiz's answers on every map that comes with the program, checked against the tables as
// they lie: a fact question has one right region (cells that list several values count for each),
// a local name is asked only where it is no Czech or English name, no flag question shows a flag
// that another region shows too, a round of every region has the map's own size whatever the
// shuffle, and each map asks the kinds of question the README promises, and no other.
#include "quiz/quizfixture.h"

#include "paint/records.h"
#include "platform/text.h"
#include "quiz/flagpicture.h"
#include "quiz/questions.h"
#include "quiz/quizmap.h"
#include "support/casenames.h"

#include <QRegularExpression>

#include <map>
#include <set>

using namespace quizfixture;

namespace {

// The kinds of fact question, by their wording; each names the columns whose cells hold the
// value asked about, and whether a cell may list several values.
struct FactKind {
    const char* kind;
    const char* pattern; // the value asked about is the first group
    std::vector<std::string> columns;
    bool list = false;
};

const std::vector<FactKind>& FactKinds()
{
    static const std::vector<FactKind> kinds{
        {"currency", "^Kde se platí měnou (.+)\\?$", {"Mena"}, true},
        {"domain", " má internetovou doménu (.+)\\?$", {"Net"}},
        {"telephone", " má telefonní předvolbu \\+(.+)\\?$", {"Telefon"}},
        {"vehicle code", " má mezinárodní poznávací značku (.+)\\?$", {"MPZ"}},
        {"local name", " se místně nazývá (.+)\\?$", {"Mistne"}},
        {"registration letters", " má registrační značku (.+)\\?$", {"RZ"}},
        {"seat", " má sídlo (.+)\\?$", {"Sidlo"}},
        {"district code", " má poznávací značku (.+)\\?$", {"MPZ"}},
        {"district code", " má evidenční číslo (.+)\\?$", {"SPZ", "SPZ1", "SPZ2"}},
        {"most populous district", "^Okres s nejvíce obyvateli: (.+)$", {"Kraj"}},
    };
    return kinds;
}

struct ShippedAnswers {
    const char* map;
    std::set<std::string> kinds;           // the kinds of fact question the map asks (README)
    std::vector<const char*> notAsked;     // questions that would have a wrong answer
    std::vector<const char*> sameFlag;     // regions whose flag another region shows too
};
std::ostream& operator<<(std::ostream& os, const ShippedAnswers& c) { return os << c.map; }

const std::set<std::string> World{"currency", "domain", "telephone", "vehicle code", "local name"};

class ShippedMapAnswers : public ::testing::TestWithParam<ShippedAnswers> {
protected:
    void SetUp() override
    {
        form = std::make_unique<TForm1>(QStringLiteral(ORBELIA_ATLAS_MAPS));
        OpenMap(*form, GetParam().map);
        ASSERT_EQ(form->Image1Tag(), 1) << GetParam().map;
        records = std::make_unique<FormRecordCursor>(*form);
        map = std::make_unique<QuizMap>(form->MapBitmap(), *records);
    }
    std::string field(int record, const std::string& column)
    {
        records->current() = record;
        return records->field(column);
    }
    double real(int record, const char* column)
    {
        records->current() = record;
        return records->real(column);
    }
    QString name(int record) { return FromCp1250(map->region(record)->name); }

    TemporarySettings settings;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<FormRecordCursor> records;
    std::unique_ptr<QuizMap> map;
};

TEST_P(ShippedMapAnswers, EveryFactQuestionHasOneRightRegion)
{
    const ShippedAnswers& c = GetParam();
    const std::vector<FactQuestion> questions = UniqueFactQuestions(*map, *records, CardFamilyOf(form->MapBase));
    std::set<std::string> kinds;
    const int count = records->count();
    for (const FactQuestion& q : questions) {
        SCOPED_TRACE(q.text.toStdString() + " = " + name(q.answer).toStdString());
        const FactKind* kind = nullptr;
        QString value;
        for (const FactKind& k : FactKinds()) {
            const QRegularExpressionMatch m = QRegularExpression(QString::fromUtf8(k.pattern)).match(q.text);
            if (m.hasMatch()) {
                kind = &k;
                value = m.captured(1);
                break;
            }
        }
        ASSERT_NE(kind, nullptr) << "a question of a kind this test knows";
        kinds.insert(kind->kind);
        if (std::string(kind->kind) == "most populous district") {
            // The answer has more inhabitants than every other district of its region.
            EXPECT_EQ(FromCp1250(field(q.answer, "Kraj")), value);
            for (const QuizRegion& r : map->regions())
                if (r.record != q.answer && FromCp1250(field(r.record, "Kraj")) == value)
                    EXPECT_GT(real(q.answer, "Obyvatel"), real(r.record, "Obyvatel")) << name(r.record).toStdString();
            continue;
        }
        // Every record whose cells give the value is the answer, and the answer's do.
        const auto gives = [&](int record) {
            for (const std::string& column : kind->columns) {
                const QString cell = FromCp1250(field(record, column)).trimmed();
                const QStringList values = kind->list ? cell.split(QStringLiteral(", ")) : QStringList{cell};
                for (const QString& v : values)
                    if (v.trimmed() == value)
                        return true;
            }
            return false;
        };
        EXPECT_TRUE(gives(q.answer));
        for (int k = 1; k <= count; ++k)
            if (k != q.answer)
                EXPECT_FALSE(gives(k)) << "also record " << k << ", " << FromCp1250(field(k, "Nazev")).toStdString();
        if (std::string(kind->kind) == "local name") {
            EXPECT_NE(value, name(q.answer)) << "the Czech name gives the answer away";
            EXPECT_NE(value, FromCp1250(field(q.answer, "Anglicky"))) << "the English name is no local name";
        }
    }
    EXPECT_EQ(kinds, c.kinds);
    for (const char* text : c.notAsked)
        for (const FactQuestion& q : questions)
            EXPECT_NE(q.text, QString::fromUtf8(text));
}

TEST_P(ShippedMapAnswers, NoFlagQuestionShowsAFlagOfTwoRegions)
{
    const ShippedAnswers& c = GetParam();
    const CardFamily family = CardFamilyOf(form->MapBase);
    const std::vector<int> flagged = RegionsWithFlag(*map, form->ProgramFolder(), form->MapBase, family);
    const std::vector<int> asked = FlagQuestionRegions(*map, form->ProgramFolder(), form->MapBase, family);
    std::map<int, QImage> shown;
    for (const int r : flagged)
        shown[r] = ShownFlag(FlagSource(FlagPath(form->ProgramFolder(), form->MapBase, map->region(r)->name, family)))
                       .convertToFormat(QImage::Format_ARGB32);
    std::set<QString> alike;
    for (const int a : flagged)
        for (const int b : flagged)
            if (a != b && shown[a] == shown[b])
                alike.insert(name(a));
    std::set<QString> expected;
    for (const char* n : c.sameFlag)
        expected.insert(QString::fromUtf8(n));
    EXPECT_EQ(alike, expected);
    for (const int r : asked)
        EXPECT_FALSE(alike.count(name(r))) << name(r).toStdString();
    EXPECT_EQ(asked.size() + alike.size(), flagged.size()) << "every other flag is asked";
}

TEST_P(ShippedMapAnswers, ARoundOfEveryRegionHasTheSameSizeWhateverTheShuffle)
{
    const CardFamily family = CardFamilyOf(form->MapBase);
    std::set<int> withFacts;
    for (const FactQuestion& q : UniqueFactQuestions(*map, *records, family))
        withFacts.insert(q.answer);
    const std::map<QuizKind, std::size_t> expected{
        {QuizKind::FindOnMap, map->regions().size()},
        {QuizKind::RecogniseRegion, map->regions().size()},
        {QuizKind::RecogniseFlag, FlagQuestionRegions(*map, form->ProgramFolder(), form->MapBase, family).size()},
        {QuizKind::Facts, withFacts.size()}};
    for (const auto& [kind, size] : expected)
        for (unsigned seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE("kind " + std::to_string(static_cast<int>(kind)) + ", seed " + std::to_string(seed));
            std::mt19937 random(seed);
            const std::vector<QuizQuestion> round =
                BuildRound(kind, *map, *records, form->ProgramFolder(), form->MapBase, true, random);
            ASSERT_EQ(round.size(), size);
            std::set<int> answers;
            for (const QuizQuestion& q : round) {
                EXPECT_TRUE(answers.insert(q.answer).second) << "a region once a round";
                if (q.other == 0)
                    continue;
                const char* column = q.text.contains(QStringLiteral("obyvatel")) ? "Obyvatel" : "Rozloha";
                EXPECT_GT(real(q.answer, column), real(q.other, column)) << "the answer is the larger";
            }
        }
}

INSTANTIATE_TEST_SUITE_P(
    DefaultAtlas, ShippedMapAnswers,
    ::testing::Values(
        ShippedAnswers{"01 Ostrava", {}, {}, {}}, ShippedAnswers{"02 Moravsko", {}, {}, {}},
        ShippedAnswers{"03 Česko kraje", {"registration letters"}, {}, {}},
        // The districts of "04" carry no codes in the shipped table.
        ShippedAnswers{"04 Česko okresy", {"most populous district"}, {}, {}},
        ShippedAnswers{"05 Slovensko okresy", {"district code", "most populous district"}, {}, {}},
        ShippedAnswers{"06 Polsko", {"registration letters", "seat"}, {}, {}},
        ShippedAnswers{"07 Evropa",
                       World,
                       {"Které území se místně nazývá Ireland?", "Které území se místně nazývá France?"},
                       {}},
        // Bhútán pays with the rupee too, the West Bank with the dinar.
        ShippedAnswers{"08 Asie",
                       World,
                       {"Kde se platí měnou indická rupie?", "Kde se platí měnou jordánský dinár?",
                        "Které území se místně nazývá Singapore?"},
                       {}},
        ShippedAnswers{"09 Afrika", World, {"Kde se platí měnou jihoafrický rand?"}, {"Mayotte", "Réunion"}},
        ShippedAnswers{"10 Severní Amerika",
                       World,
                       {"Kde se platí měnou americký dolar?"},
                       {"Guadeloupe", "Saint-Pierre a Miquelon", "Svatý Bartoloměj", "Svatý Martin (Francie)"}},
        ShippedAnswers{"11 Jižní Amerika", World, {"Které území se místně nazývá Argentina?"}, {}},
        ShippedAnswers{"12 Austrálie a Oceánie", World, {}, {}}),
    [](const auto& info) { return CaseName(info.param.map); });

} // namespace
