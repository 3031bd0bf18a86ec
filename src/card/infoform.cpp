#include "card/infoform.h"

#include "access/cardfields.h"
#include "app/form1.h"
#include "platform/errors.h"
#include "platform/fonts.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/picture.h"
#include "platform/shape.h"
#include "platform/speedbutton.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace {

constexpr QRgb SilverRgb = 0xFFC0C0C0;

TLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, const QFont& font,
                  const std::string& text = std::string())
{
    auto* label = new TLabel(QString::fromLatin1(name), parent);
    label->setFont(font);
    label->setCaption(text);
    label->move(left, top);
    return label;
}

TLabel* MakeFixedLabel(QWidget* parent, const char* name, int left, int top, int width, int height,
                       const QFont& font, const std::string& text)
{
    TLabel* label = MakeLabel(parent, name, left, top, font, text);
    label->setAutoSize(false);
    label->resize(width, height);
    return label;
}

TShape* MakeShape(QWidget* parent, const char* name, int left, int top)
{
    auto* shape = new TShape(QString::fromLatin1(name), parent);
    shape->setGeometry(left, top, 47, 25);
    return shape;
}

QRect AvailableScreen(const QPoint& at)
{
    QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The title bar of the frame model: its height less the bottom border.
constexpr int TitleBarHeight = frame::ExtraHeight - frame::ExtraWidth / 2;

} // namespace

TInfoForm::TInfoForm(QWidget* parent) : AuxiliaryWindow(Qt::Dialog, parent)
{
    setObjectName(QStringLiteral("InfoForm"));
    setFont(DesignFont(QStringLiteral("Arial"), 12));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(SilverRgb));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setFixedSize(DesignClientWidth, DesignClientHeight);
    // The native window exists from the start, so that a placement names the outer corner
    // whether or not the card is shown yet.
    create();
    move(DesignLeft, DesignTop);

    const QString arial = QStringLiteral("Arial");
    const QFont plain = DesignFont(arial, 13);
    const QFont bold = DesignFont(arial, 13, Bold);
    const QFont italic = DesignFont(arial, 13, Italic);
    const QFont boldItalic = DesignFont(arial, 13, BoldItalic);

    Shape1 = MakeShape(this, "Shape1", 46, 244);
    Ljazyk = MakeLabel(this, "Ljazyk", 11, 157, bold);
    Lmena = MakeLabel(this, "Lmena", 11, 180, italic);
    Lmpz = MakeFixedLabel(this, "Lmpz", 53, 249, 33, 15, plain, std::string());
    Linternet = MakeLabel(this, "Linternet", 11, 222, plain);
    Lhdp = MakeLabel(this, "Lhdp", 11, 199, bold);
    Langlicky = MakeLabel(this, "Langlicky", 11, 48, plain);
    Lverici = MakeLabel(this, "Lverici", 11, 277, plain);
    Label2 = MakeLabel(this, "Label2", 11, 249, plain, "MPZ:");
    Shape2 = MakeShape(this, "Shape2", 99, 244);
    Shape2->hide();
    Label1 = MakeFixedLabel(this, "Label1", 106, 249, 33, 15, plain, "GBG");
    Label1->hide();
    Shape3 = MakeShape(this, "Shape3", 152, 244);
    Shape3->hide();
    Label3 = MakeFixedLabel(this, "Label3", 159, 249, 32, 15, plain, "GBA");
    Label3->hide();
    Image2 = new TImage(QStringLiteral("Image2"), this);
    Image2->setPicture(GuernseyFlag());
    Image2->move(46, 12);
    Image2->hide();
    Lnazev = MakeLabel(this, "Lnazev", 49, 18, DesignFont(QStringLiteral("Times New Roman"), 17, Bold));

    SpeedButton1 = new TSpeedButton(QStringLiteral("SpeedButton1"), this);
    SpeedButton1->setGeometry(184, 7, 20, 20);
    SpeedButton1->setIconSize(QSize(20, 20));
    SpeedButton1->setIcon(QIcon(QPixmap::fromImage(TriangleGlyph())));
    SpeedButton1->setToolTip(QStringLiteral("Neoddělená území"));
    SpeedButton1->Tag = 0;
    // "S": the window it opens, "Součásti" or "Seznam obcí".
    SpeedButton1->setShortcut(QKeySequence(Qt::Key_S));

    Lrok = MakeLabel(this, "Lrok", 11, 115, plain);
    Lrozloha = MakeLabel(this, "Lrozloha", 11, 71, bold);
    Lrozloha->setCharset(TLabel::Charset::Western);
    Image1 = new TImage(QStringLiteral("Image1"), this);
    Image1->setPicture(PlaceholderFlag());
    Image1->move(11, 12);
    Lsepar = MakeLabel(this, "Lsepar", 11, 90, boldItalic);

    SpeedButton2 = new TSpeedButton(QStringLiteral("SpeedButton2"), this);
    SpeedButton2->setGeometry(184, 28, 20, 21);
    SpeedButton2->setIconSize(QSize(16, 16));
    QIcon envelope;
    envelope.addPixmap(QPixmap::fromImage(EnvelopeGlyph(false)), QIcon::Normal);
    envelope.addPixmap(QPixmap::fromImage(EnvelopeGlyph(true)), QIcon::Disabled);
    SpeedButton2->setIcon(envelope);
    SpeedButton2->setToolTip(QStringLiteral("Seznam obcí podle PSČ"));
    SpeedButton2->Tag = 1;
    SpeedButton2->setShortcut(QKeySequence(Qt::Key_P)); // "PSČ"
    SpeedButton2->hide();

    Ltel = MakeLabel(this, "Ltel", 26, 221, plain);
    Label4 = MakeLabel(this, "Label4", 11, 221, DesignFont(QStringLiteral("Wingdings"), 15));
    Label4->setCharset(TLabel::Charset::Symbol);
    Label4->setCaption("(");
    Lobyvatel = MakeLabel(this, "Lobyvatel", 11, 138, plain);

    // The same order as CardGeometry::Controls.
    m_controls = {Shape1, Ljazyk, Lmena, Lmpz, Linternet, Lhdp, Langlicky, Lverici, Label2, Shape2, Label1, Shape3,
                  Label3, Image2, Lnazev, SpeedButton1, Lrok, Lrozloha, Image1, Lsepar, SpeedButton2, Ltel, Label4,
                  Lobyvatel};
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        m_anchorRight[i] = m_controls[i] == SpeedButton1 || m_controls[i] == SpeedButton2;
        m_anchorBottom[i] = m_controls[i] == Ltel || m_controls[i] == Label4;
    }

    for (TSpeedButton* button : {SpeedButton1, SpeedButton2})
        connect(button, &QToolButton::clicked, this, [this, button] { RunGuarded([&] { SpeedButton1Click(button); }); });

    FormCreate();
}

TInfoForm::~TInfoForm() = default;

void TInfoForm::FormCreate()
{
    Parts.clear();
    DesignWidth = outerWidth();
    setWindowTitle(QStringLiteral("Informace"));
    ReleaseOnClose = false;
}

int TInfoForm::outerWidth() const
{
    return frame::OuterWidth(width());
}

int TInfoForm::outerHeight() const
{
    return frame::OuterHeight(height());
}

CardGeometry TInfoForm::Layout() const
{
    CardGeometry g;
    g.left = x();
    g.top = y();
    g.width = outerWidth();
    g.height = outerHeight();
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        const QWidget* w = m_controls[i];
        Box& b = g.*CardGeometry::Controls[i];
        b.left = w->x();
        b.top = w->y();
        b.width = w->width();
        b.height = w->height();
        b.visible = !w->isHidden();
        b.anchorRight = m_anchorRight[i];
        b.anchorBottom = m_anchorBottom[i];
    }
    return g;
}

void TInfoForm::SetLayout(const CardGeometry& g)
{
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        QWidget* w = m_controls[i];
        const Box& b = g.*CardGeometry::Controls[i];
        w->move(b.left, b.top);
        if (b.visible == w->isHidden())
            w->setVisible(b.visible);
        m_anchorRight[i] = b.anchorRight;
        m_anchorBottom[i] = b.anchorBottom;
    }
    const QSize client(frame::ClientWidth(g.width), frame::ClientHeight(g.height));
    if (client != size())
        setFixedSize(client);
    if (QPoint(g.left, g.top) != pos())
        move(g.left, g.top);
}

void TInfoForm::Relayout(const std::function<void(CardGeometry&)>& step)
{
    CardGeometry g = Layout();
    step(g);
    SetLayout(g);
}

void TInfoForm::FormShow()
{
    const TForm1* main = Form1();
    const bool slovensko = main && CardFamilyOf(main->MapBase).Slovensko;
    Relayout([&](CardGeometry& g) {
        ShowStep(g, Lmpz->caption() == "GBJ", slovensko, DesignWidth);
        // A card placed beside a region near the screen's edge keeps its title bar on the
        // screen, so that it can always be moved and closed.
        const QPoint inside = KeepTitleBarOnScreen(QRect(g.left, g.top, g.width, g.height),
                                                   AvailableScreen(QPoint(g.left, g.top)), TitleBarHeight);
        g.left = inside.x();
        g.top = inside.y();
    });
}

void TInfoForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        FormShow();
        NameCardFields(*this);
    }
    AuxiliaryWindow::showEvent(event);
}

void TInfoForm::closeEvent(QCloseEvent* event)
{
    Parts.clear();
    AuxiliaryWindow::closeEvent(event);
}

QImage TInfoForm::GuernseyFlag()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const QRect field(0, 5, 32, 22);
    p.fillRect(field, Qt::white);
    // St George's red cross, and the yellow cross of Normandy on the red one.
    const QColor red(0xE8, 0x11, 0x2D);
    p.fillRect(QRect(13, 5, 6, 22), red);
    p.fillRect(QRect(0, 13, 32, 6), red);
    const QColor gold(0xF9, 0xDD, 0x16);
    p.fillRect(QRect(15, 8, 2, 16), gold);
    p.fillRect(QRect(9, 15, 14, 2), gold);
    return image;
}

QImage TInfoForm::PlaceholderFlag()
{
    // A plain white flag with a grey edge.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.setBrush(Qt::white);
    p.drawRect(QRect(0, 5, 31, 21));
    return image;
}

QImage TInfoForm::TriangleGlyph()
{
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const QPointF tip[3] = {QPointF(6, 4), QPointF(15, 10), QPointF(6, 16)};
    p.drawPolygon(tip, 3);
    return image;
}

QImage TInfoForm::EnvelopeGlyph(bool disabled)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const QColor paper = disabled ? QColor(0xE0, 0xE0, 0xE0) : QColor(Qt::white);
    const QColor line = disabled ? QColor(0xA0, 0xA0, 0xA0) : QColor(Qt::black);
    const QColor stamp = disabled ? QColor(0xB0, 0xB0, 0xB0) : QColor(0xD0, 0x20, 0x20);
    const QRect body(0, 3, 16, 11);
    p.fillRect(body, paper);
    p.setPen(line);
    p.drawRect(body.adjusted(0, 0, -1, -1));
    p.drawLine(0, 3, 7, 9);
    p.drawLine(15, 3, 8, 9);
    p.fillRect(QRect(11, 5, 3, 3), stamp);
    return image;
}
