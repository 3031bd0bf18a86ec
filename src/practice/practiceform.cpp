/*
 * Builds the practice window's controls once, then switches them between a question open for an
 * answer and an answered one waiting for "Dál". showQuestion sets the first state, showFeedback
 * with `waits` the second. The widgets' own visibility and enabled flags hold that state, and
 * enter() and keyPressEvent() read them to decide what a key does. Answers by click or key end in
 * the owner's callbacks, which are tested at the moment of use, so they may be set after
 * construction and an unset one is skipped.
 */
#include "practice/practiceform.h"

#include "access/announce.h"
#include "platform/errors.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int WindowWidth = 320;
constexpr int FlagHeight = 96;

QLabel* PlainLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText); // names from a table are shown as they are
    label->setWordWrap(true);
    return label;
}

QPushButton* Button(const char* name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    // Enter belongs to the window (the name typed, or "Dál"), never to a button clicked last.
    b->setFocusPolicy(Qt::NoFocus);
    // In a dialog an auto-default button can be pressed by Enter, which would compete with
    // enter().
    b->setAutoDefault(false);
    return b;
}
} // namespace

TPracticeForm::TPracticeForm(QWidget* mainWindow)
    : ModeWindow(mainWindow, QStringLiteral("PracticeForm"), QStringLiteral("Procvičování"))
{
    // Each control has this window as its parent, which deletes it; the public pointers own
    // nothing.
    Lotazka = PlainLabel("Lotazka", this);
    QFont big = Lotazka->font();
    big.setPixelSize(16);
    big.setBold(true);
    Lotazka->setFont(big);
    Image1 = PlainLabel("Image1", this);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Lotazka);
    layout->addWidget(Image1);

    auto* choices = new QGridLayout;
    for (int i = 0; i < MostChoices; ++i) {
        QPushButton* b = Button("Volba", QString(), this);
        b->setObjectName(QStringLiteral("Volba%1").arg(i + 1));
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (onChoice)
                RunGuarded([&] { onChoice(i); });
        });
        // Two columns, filled row by row: Volba4 has i = 3 and lands in row 1, column 1.
        choices->addWidget(b, i / 2, i % 2);
        Volby[static_cast<std::size_t>(i)] = b;
    }
    layout->addLayout(choices);

    Jmeno = new QLineEdit(this);
    Jmeno->setObjectName(QStringLiteral("Jmeno"));
    Jmeno->setPlaceholderText(QStringLiteral("Napiš název"));
    Jmeno->hide();
    layout->addWidget(Jmeno);

    Lodezva = PlainLabel("Lodezva", this);
    layout->addWidget(Lodezva);
    Lstav = PlainLabel("Lstav", this);
    layout->addWidget(Lstav);
    Lzprava = PlainLabel("Lzprava", this);
    Lzprava->hide();
    layout->addWidget(Lzprava);

    Nevim1 = Button("Nevim1", QStringLiteral("Nevím"), this);
    Dal1 = Button("Dal1", QStringLiteral("Dál"), this);
    Dal1->hide();
    Konec1 = Button("Konec1", QStringLiteral("Konec"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Nevim1);
    buttons->addWidget(Dal1);
    buttons->addWidget(Konec1);
    layout->addLayout(buttons);

    connect(Nevim1, &QPushButton::clicked, this, [this] {
        if (onDontKnow)
            RunGuarded([&] { onDontKnow(); });
    });
    connect(Dal1, &QPushButton::clicked, this, [this] {
        if (onNext)
            RunGuarded([&] { onNext(); });
    });
    connect(Konec1, &QPushButton::clicked, this, [this] { reject(); });
    // With the width fixed, the later adjustSize() calls change the height alone, as wrapped
    // labels and hidden controls need more or less room.
    setFixedWidth(WindowWidth);
}

// Lodezva is left untouched, so the line about the previous answer stays readable under the new
// question.
void TPracticeForm::showQuestion(const QString& text, const QStringList& choices, bool typed, const QString& flagPath)
{
    Lotazka->setText(text);
    Announce(Lotazka, text);
    for (std::size_t i = 0; i < Volby.size(); ++i) {
        // Names beyond the sixth are not shown; buttons without a name are hidden and disabled,
        // which also turns off their number keys.
        const bool offered = static_cast<qsizetype>(i) < choices.size();
        Volby[i]->setVisible(offered);
        Volby[i]->setEnabled(offered);
        // The button's own caption would read "&" as an access key; the name stays as it is.
        Volby[i]->setText(offered ? QStringLiteral("%1  %2").arg(i + 1).arg(QString(choices[static_cast<qsizetype>(i)]).replace(QLatin1Char('&'), QStringLiteral("&&")))
                                  : QString());
    }
    Jmeno->clear();
    // Undoes the disabling done by showFeedback when the last answer had to wait for "Dál".
    Jmeno->setEnabled(true);
    // Offered names win over `typed`: the field appears only when there are none.
    Jmeno->setVisible(typed && choices.isEmpty());
    QPixmap flag;
    // A picture that fails to load is treated like no picture, and the old flag is cleared.
    if (!flagPath.isEmpty() && flag.load(flagPath)) {
        // A small flag grows pixel for pixel, so that it stays sharp.
        Image1->setPixmap(flag.scaledToHeight(FlagHeight, flag.height() > FlagHeight ? Qt::SmoothTransformation
                                                                                     : Qt::FastTransformation));
        Image1->show();
    } else {
        Image1->clear();
        Image1->hide();
    }
    Nevim1->show();
    Dal1->hide();
    adjustSize();
    // isVisible() is also false while the window itself is hidden, so the field takes the focus
    // here only if the window is already showing. Activation comes with it because keys go to the
    // active window.
    if (Jmeno->isVisible()) {
        activateWindow();
        Jmeno->setFocus();
    }
}

void TPracticeForm::showFeedback(const QString& text, bool right, bool waits)
{
    Lodezva->setText(text);
    Announce(Lodezva, text);
    QPalette colours = Lodezva->palette();
    colours.setColor(QPalette::WindowText, right ? QColor(0x00, 0x80, 0x00) : QColor(0xC0, 0x00, 0x00));
    Lodezva->setPalette(colours);
    // Blocks a second answer to the same question and shows "Dál", whose visibility tells enter()
    // what to do. Without `waits` the controls stay as they are until the next showQuestion.
    if (waits) {
        for (QPushButton* b : Volby)
            b->setEnabled(false);
        Jmeno->setEnabled(false);
        Nevim1->hide();
        Dal1->show();
    }
    adjustSize();
}

void TPracticeForm::showFigures(const QString& text)
{
    Lstav->setText(text);
}

void TPracticeForm::showMessage(const QString& text)
{
    Lzprava->setText(text);
    Lzprava->setVisible(!text.isEmpty());
    adjustSize();
}

void TPracticeForm::enter()
{
    // "Dál" is tested first, and click() takes the same path as the mouse.
    if (Dal1->isVisible())
        Dal1->click();
    else if (Jmeno->isVisible() && Jmeno->isEnabled() && onTyped) {
        const QString typed = Jmeno->text();
        RunGuarded([&] { onTyped(typed); });
    }
}

void TPracticeForm::keyPressEvent(QKeyEvent* event)
{
    // Keys on the numeric keypad carry this modifier; without removing it, keypad Enter and digits
    // would be passed over.
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        enter();
        return;
    }
    // Keys 1 to 6 choose a name (the field, where one is typed, takes them itself).
    const int i = event->key() - Qt::Key_1;
    // Key 3 gives i = 2, thus Volba3; 0 gives -1 and 7 gives 6, and both go on to the base class.
    if (modifiers == Qt::NoModifier && i >= 0 && i < MostChoices) {
        QPushButton* b = Volby[static_cast<std::size_t>(i)];
        // The visibility test matters, since click() also works on a hidden button.
        if (b->isVisible() && b->isEnabled())
            b->click();
        return;
    }
    ModeWindow::keyPressEvent(event);
}

