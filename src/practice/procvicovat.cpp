// "Procvičovat" and "Co umím" in the menu "Kvíz": starting practice and the map of what the
// learner knows, each a mode that sets the user's work aside.
#include "app/form1.h"
#include "platform/errors.h"
#include "practice/knowledgemode.h"
#include "practice/session.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

// Kvz1 must exist before this is called, and the order of the two calls to `item` is their order
// in the menu.
void TForm1::CreatePracticeItems()
{
    const auto item = [this](const char* name, const QString& caption, QKeySequence key,
                             void (TForm1::*handler)(QAction*)) {
        QAction* a = Kvz1->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setData(0);
        a->setShortcut(key);
        // The action and the handler are captured by value, because the connection outlives this
        // call of the lambda.
        connect(a, &QAction::triggered, this, [this, a, handler] { RunGuarded([&] { (this->*handler)(a); }); });
        return a;
    };
    Procviovat1 = item("Procviovat1", QStringLiteral("P&rocvičovat"), QKeySequence(Qt::CTRL | Qt::Key_5),
                       &TForm1::Procviovat1Click);
    Coumm1 = item("Coumm1", QStringLiteral("&Co umím"), QKeySequence(Qt::CTRL | Qt::Key_6), &TForm1::Coumm1Click);
}

// Null when no mode is running or the running one is of another type, so callers must test the
// result.
PracticeSession* TForm1::Practice() const
{
    return qobject_cast<PracticeSession*>(m_mode.get());
}

KnowledgeMode* TForm1::Knowledge() const
{
    return qobject_cast<KnowledgeMode*>(m_mode.get());
}

void TForm1::Procviovat1Click(QAction*)
{
    // The command does nothing unless Image1Tag() is 1.
    if (Image1Tag() != 1)
        return;
    // StartMode gets a function that builds the session, not a finished one, so no PracticeSession
    // exists until StartMode calls it.
    StartMode([this]() -> std::unique_ptr<AsideMode> { return std::make_unique<PracticeSession>(*this, QuizRandom); });
}

void TForm1::Coumm1Click(QAction*)
{
    if (Image1Tag() != 1)
        return;
    // Built on demand in the same way as the practice session, but without a random source.
    StartMode([this]() -> std::unique_ptr<AsideMode> { return std::make_unique<KnowledgeMode>(*this); });
}
