#include "quiz/quizform.h"

#include "access/announce.h"
#include "keys/choicekeys.h"
#include "platform/errors.h"
#include "platform/placement.h"
#include "quiz/flagpicture.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int WindowWidth = 300;

QLabel* PlainLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText); // names from a table are shown as they are
    return label;
}
} // namespace

TQuizForm::TQuizForm(QWidget* mainWindow) : QDialog(mainWindow)
{
    setObjectName(QStringLiteral("QuizForm"));
    setWindowTitle(QStringLiteral("Kvíz"));
    setModal(false);
    // Above the main window (its parent) and no other: the quiz is played on the map.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);

    Lotazka = PlainLabel("Lotazka", this);
    Lotazka->setWordWrap(true);
    QFont big = Lotazka->font();
    big.setPixelSize(16);
    big.setBold(true);
    Lotazka->setFont(big);
    Image1 = PlainLabel("Image1", this);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->hide();
    Lporadi = PlainLabel("Lporadi", this);
    Lspravne = PlainLabel("Lspravne", this);
    Lcas = PlainLabel("Lcas", this);
    Lcas->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* layout = new QVBoxLayout(this);
    auto* status = new QHBoxLayout;
    status->addWidget(Lporadi);
    status->addWidget(Lspravne, 1);
    status->addWidget(Lcas);
    layout->addLayout(status);
    layout->addWidget(Lotazka);
    layout->addWidget(Image1);
    Lodpoved = PlainLabel("Lodpoved", this);
    Lodpoved->setWordWrap(true);
    QFont answer = Lodpoved->font();
    answer.setBold(true);
    Lodpoved->setFont(answer);
    Lodpoved->hide();
    layout->addWidget(Lodpoved);

    auto* choices = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("Volba%1").arg(i + 1));
        b->setFocusPolicy(Qt::NoFocus); // Enter always skips, whatever was clicked last
        b->setAutoDefault(false);
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (onChoice)
                RunGuarded([&] { onChoice(i); });
        });
        choices->addWidget(b, i / 2, i % 2);
        Volby[static_cast<std::size_t>(i)] = b;
    }
    layout->addLayout(choices);

    Lvysledek = PlainLabel("Lvysledek", this);
    Lvysledek->hide();
    Lnejlepsi = PlainLabel("Lnejlepsi", this);
    Lnejlepsi->hide();
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setFocusPolicy(Qt::NoFocus);
    ListBox1->hide();
    connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (onMissClicked)
            RunGuarded([&] { onMissClicked(ListBox1->row(item)); });
    });
    layout->addWidget(Lvysledek);
    layout->addWidget(Lnejlepsi);
    layout->addWidget(ListBox1);

    Vsechnauzemi1 = new QCheckBox(QStringLiteral("Všechna území"), this);
    Vsechnauzemi1->setObjectName(QStringLiteral("Vsechnauzemi1"));
    Vsechnauzemi1->setFocusPolicy(Qt::NoFocus);
    connect(Vsechnauzemi1, &QCheckBox::toggled, this, [this](bool on) {
        if (onAllRegions)
            RunGuarded([&] { onAllRegions(on); });
    });
    Preskocit1 = new QPushButton(QStringLiteral("Přeskočit"), this);
    Preskocit1->setObjectName(QStringLiteral("Preskocit1"));
    Preskocit1->setFocusPolicy(Qt::NoFocus);
    Preskocit1->setDefault(true); // Enter
    Dalsi1 = new QPushButton(QStringLiteral("Další"), this);
    Dalsi1->setObjectName(QStringLiteral("Dalsi1"));
    Dalsi1->setFocusPolicy(Qt::NoFocus);
    Dalsi1->setAutoDefault(false);
    Dalsi1->hide();
    Znovu1 = new QPushButton(QStringLiteral("Znovu"), this);
    Znovu1->setObjectName(QStringLiteral("Znovu1"));
    Znovu1->setFocusPolicy(Qt::NoFocus);
    Znovu1->setAutoDefault(false);
    Znovu1->hide();
    Konec1 = new QPushButton(QStringLiteral("Konec"), this);
    Konec1->setObjectName(QStringLiteral("Konec1"));
    Konec1->setFocusPolicy(Qt::NoFocus);
    Konec1->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Vsechnauzemi1, 1);
    buttons->addWidget(Preskocit1);
    buttons->addWidget(Dalsi1);
    buttons->addWidget(Znovu1);
    buttons->addWidget(Konec1);
    layout->addLayout(buttons);

    connect(Preskocit1, &QPushButton::clicked, this, [this] {
        if (onSkip)
            RunGuarded([&] { onSkip(); });
    });
    connect(Dalsi1, &QPushButton::clicked, this, [this] {
        if (onNext)
            RunGuarded([&] { onNext(); });
    });
    connect(Znovu1, &QPushButton::clicked, this, [this] {
        if (onAgain)
            RunGuarded([&] { onAgain(); });
    });
    connect(Konec1, &QPushButton::clicked, this, [this] { reject(); });
    fit();
}

void TQuizForm::fit()
{
    // A wrapped text is as tall as its lines at the width it gets; a window of a fixed width
    // sized from its hint would give it the lines of another width and cut the rest (and squeeze
    // the row of buttons into the check box's caption).
    QLayout* l = layout();
    l->invalidate();
    l->activate();
    const int width = std::max(WindowWidth, l->totalMinimumSize().width());
    const int height = l->hasHeightForWidth() ? l->totalHeightForWidth(width) : l->totalSizeHint().height();
    setFixedSize(width, std::max(height, l->totalMinimumSize().height()));
    // Grown by a longer text, the window still lies where it can be played and ended.
    if (isVisible())
        if (const QScreen* s = screen())
            move(MoveInside(OuterGeometry(*this), s->availableGeometry()));
}

QPushButton* TQuizForm::goOn() const
{
    for (QPushButton* b : {Dalsi1, Preskocit1})
        if (!b->isHidden() && b->isEnabled())
            return b;
    return nullptr;
}

void TQuizForm::showQuestion(const QString& text, const QStringList& choices, const QString& flagPath)
{
    Lotazka->setText(text);
    Announce(Lotazka, text);
    for (std::size_t i = 0; i < Volby.size(); ++i) {
        const bool offered = static_cast<qsizetype>(i) < choices.size();
        Volby[i]->setVisible(offered);
        Volby[i]->setEnabled(offered);
        // The button's own caption would read "&" as an access key; the name stays as it is.
        Volby[i]->setText(offered ? QStringLiteral("%1  %2").arg(i + 1).arg(QString(choices[static_cast<qsizetype>(i)]).replace(QLatin1Char('&'), QStringLiteral("&&")))
                                  : QString());
    }
    const QImage flag = ShownFlag(FlagSource(flagPath));
    if (!flag.isNull()) {
        Image1->setPixmap(QPixmap::fromImage(flag));
        Image1->show();
    } else {
        Image1->clear();
        Image1->hide();
    }
    Lodpoved->hide();
    Lvysledek->hide();
    Lnejlepsi->hide();
    ListBox1->hide();
    Dalsi1->hide();
    Znovu1->hide();
    Preskocit1->show();
    Preskocit1->setDefault(true);
    fit();
}

void TQuizForm::showAnswer(const QString& name)
{
    Lodpoved->setText(QStringLiteral("Správná odpověď: ") + name);
    Lodpoved->show();
    Announce(Lodpoved, Lodpoved->text());
    for (QPushButton* b : Volby)
        b->setEnabled(false);
    Preskocit1->hide();
    Dalsi1->show();
    Dalsi1->setDefault(true);
    fit();
}

void TQuizForm::showProgress(int number, int count, int right)
{
    Lporadi->setText(QStringLiteral("%1 / %2").arg(number).arg(count));
    Lspravne->setText(QStringLiteral("Správně: %1").arg(right));
}

void TQuizForm::showVerdict(bool right)
{
    Announce(Lspravne, right ? QStringLiteral("Správně") : QStringLiteral("Špatně"));
}

void TQuizForm::showTime(const QString& time)
{
    Lcas->setText(time);
}

void TQuizForm::showSummary(const QString& result, const QString& best, const QStringList& misses)
{
    Lotazka->setText(QStringLiteral("Konec kola"));
    Announce(Lotazka, QStringLiteral("Konec kola. ") + result);
    for (QPushButton* b : Volby)
        b->hide();
    Image1->hide();
    Lodpoved->hide();
    Preskocit1->hide();
    Dalsi1->hide();
    Znovu1->show();
    Lvysledek->setText(result);
    Lvysledek->show();
    Lnejlepsi->setText(best);
    Lnejlepsi->setVisible(!best.isEmpty());
    ListBox1->clear();
    ListBox1->addItems(misses); // list lines are plain text
    ListBox1->setVisible(!misses.isEmpty());
    fit();
}

void TQuizForm::keyPressEvent(QKeyEvent* event)
{
    // The map is answered on from here too: its keys move the focus there, and Enter with a
    // region focused answers with it.
    bool taken = false;
    if (onMapKey)
        RunGuarded([&] { taken = onMapKey(event); });
    if (taken)
        return;
    // Enter goes on (skips, or after a miss goes to the next question); the number keys choose a
    // name; Escape is the dialog's own.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (QPushButton* b = goOn())
            b->click();
        return;
    }
    const int i = ChoiceOfKey(*event);
    if (i >= 0) {
        QPushButton* b = i < static_cast<int>(Volby.size()) ? Volby[static_cast<std::size_t>(i)] : nullptr;
        if (b && b->isVisible() && b->isEnabled())
            b->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TQuizForm::reject()
{
    // Escape and "Konec" end the quiz; the owner closes the window as it puts the map back.
    if (m_ending)
        return;
    m_ending = true;
    if (onEnd)
        RunGuarded([&] { onEnd(); });
    m_ending = false;
}

void TQuizForm::closeEvent(QCloseEvent* event)
{
    if (!m_ending && onEnd) {
        m_ending = true;
        RunGuarded([&] { onEnd(); });
        m_ending = false;
    }
    QDialog::closeEvent(event);
}
