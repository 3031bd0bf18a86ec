// The menu "Kvíz" of the main window: starting and ending a quiz, and where the rest of the
// window hands a quiz what belongs to it (a press on the map).
#include "app/asidemode.h"
#include "app/form1.h"
#include "app/mapimage.h"
#include "card/content.h"
#include "paint/records.h"
#include "platform/errors.h"
#include "quiz/flagpicture.h"
#include "quiz/offer.h"
#include "quiz/questions.h"
#include "quiz/quizmap.h"
#include "quiz/session.h"

#include <QAction>
#include <QDateTime>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

// Flags for at least this many regions make a flag quiz, and as many questions from the facts
// one from the facts.
constexpr std::size_t FewestFlags = 4;
constexpr std::size_t FewestFactQuestions = 5;

} // namespace

void TForm1::ShowQuizMenu()
{
    // Made with the first map, so that the menu bar before it is the one it always was.
    if (!Kvz1)
        CreateQuizMenu();
    Kvz1->menuAction()->setVisible(true);
}

void TForm1::CreateQuizMenu()
{
    QuizRandom.seed(static_cast<std::mt19937::result_type>(QDateTime::currentMSecsSinceEpoch()));
    Kvz1 = MainMenu1->addMenu(QStringLiteral("Kví&z"));
    Kvz1->setObjectName(QStringLiteral("Kvz1"));
    Kvz1->menuAction()->setObjectName(QStringLiteral("Kvz1"));
    Kvz1->menuAction()->setData(0);
    const auto item = [this](const char* name, const QString& caption, int tag, QKeySequence key,
                             void (TForm1::*handler)(QAction*)) {
        QAction* a = Kvz1->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setData(tag);
        a->setShortcut(key);
        connect(a, &QAction::triggered, this, [this, a, handler] { RunGuarded([&] { (this->*handler)(a); }); });
        return a;
    };
    Najdinamap1 = item("Najdinamap1", QStringLiteral("&Najdi na mapě"), static_cast<int>(QuizKind::FindOnMap),
                       QKeySequence(Qt::CTRL | Qt::Key_1), &TForm1::Kvz1Click);
    Poznejzem1 = item("Poznejzem1", QStringLiteral("&Poznej území"), static_cast<int>(QuizKind::RecogniseRegion),
                      QKeySequence(Qt::CTRL | Qt::Key_2), &TForm1::Kvz1Click);
    Poznejvlajku1 = item("Poznejvlajku1", QStringLiteral("Poznej &vlajku"), static_cast<int>(QuizKind::RecogniseFlag),
                         QKeySequence(Qt::CTRL | Qt::Key_3), &TForm1::Kvz1Click);
    Otzkyzdaj1 = item("Otzkyzdaj1", QStringLiteral("&Otázky z údajů"), static_cast<int>(QuizKind::Facts),
                      QKeySequence(Qt::CTRL | Qt::Key_4), &TForm1::Kvz1Click);
    CreatePracticeItems();
    N5 = Kvz1->addSeparator();
    N5->setObjectName(QStringLiteral("N5"));
    N5->setData(0);
    Ukonitkvz1 = item("Ukonitkvz1", QStringLiteral("&Ukončit kvíz"), 0, QKeySequence(Qt::Key_Escape),
                      &TForm1::Ukonitkvz1Click);
    Ukonitkvz1->setEnabled(false);
    // What the open map offers is worked out when the menu opens, not on every opening of a map.
    connect(Kvz1, &QMenu::aboutToShow, this, [this] { RunGuarded([&] { UpdateQuizItems(); }); });
}

bool TForm1::QuizRunning() const
{
    return Quiz() != nullptr;
}

QuizSession* TForm1::Quiz() const
{
    return qobject_cast<QuizSession*>(m_mode.get());
}

void TForm1::UpdateQuizItems()
{
    // A mode running leaves the items as they are: choosing one ends it and starts the quiz.
    Ukonitkvz1->setEnabled(QuizRunning());
    QuizOffer offer;
    if (Image1Tag() == 1) {
        if (!m_quizOffer)
            m_quizOffer = std::make_unique<QuizOfferCache>();
        const QString bitmap = MapBase + QStringLiteral(".bmp");
        offer = m_quizOffer->offerOf(MapBase, {bitmap, TablePath()}, [&](QStringList& consulted) {
            QuizOffer found;
            FormRecordCursor records(*this);
            KeptCursor kept(records);
            try {
                const QuizMap map(Bitmap::load(bitmap), records);
                const CardFamily family = CardFamilyOf(MapBase);
                for (const QuizRegion& r : map.regions())
                    if (const QString flag = FlagPath(ProgramFolder(), MapBase, r.name, family); !flag.isEmpty())
                        consulted << flag << LargeFlagPath(flag); // the larger picture decides which flags look alike
                found.flags = FlagQuestionRegions(map, ProgramFolder(), MapBase, family).size() >= FewestFlags;
                found.facts = UniqueFactQuestions(map, records, family).size() >= FewestFactQuestions;
            } catch (const OrbeliaError&) {
                // A map or table gone since it was opened offers no questions; starting a quiz on
                // it says why.
            }
            return found;
        });
    }
    Poznejvlajku1->setEnabled(offer.flags);
    Otzkyzdaj1->setEnabled(offer.facts);
}

void TForm1::Kvz1Click(QAction* sender)
{
    if (!sender || sender->data().toInt() <= 0 || Image1Tag() != 1)
        return;
    // A key may come before the menu was ever opened: the map is asked what it offers now.
    const auto kind = static_cast<QuizKind>(sender->data().toInt());
    if (kind == QuizKind::RecogniseFlag || kind == QuizKind::Facts)
        UpdateQuizItems();
    if (!sender->isEnabled())
        return;
    StartMode([this, kind]() -> std::unique_ptr<AsideMode> {
        auto quiz = std::make_unique<QuizSession>(*this, kind, m_allRegions, QuizRandom);
        connect(quiz.get(), &QuizSession::allRegionsChanged, this, [this](bool all) { m_allRegions = all; });
        return quiz;
    });
}

void TForm1::Ukonitkvz1Click(QAction*)
{
    if (QuizRunning())
        EndMode();
}

void TForm1::UpdateModeItems()
{
    if (!Kvz1)
        return;
    // The items that start a mode stay as they are while one runs: starting one ends the other.
    Ukonitkvz1->setEnabled(QuizRunning());
    // A mode with a picture of its own lets "Uložit obrázek…" save it; the item's own state comes
    // back with the user's work.
    if (m_mode && m_mode->offersPicture())
        Uloitobrzek1->setEnabled(true);
}
