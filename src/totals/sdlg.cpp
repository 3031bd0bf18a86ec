#include "totals/sdlg.h"

#include "app/form1.h"
#include "paint/records.h"
#include "platform/bitmap.h"
#include "platform/errors.h"
#include "platform/fonts.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/regional.h"
#include "platform/windows.h"
#include "totals/totals.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace {

QColor ToQColor(TColor c)
{
    return QColor::fromRgb(Bitmap::toQRgb(c));
}

QEvent::Type RefreshEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace

TSDlg::TSDlg(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("SDlg"));
    // A single fixed border with the system menu alone, above the other windows.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(ClientWidth, ClientHeight);
    setFont(DesignFont(QStringLiteral("MS Sans Serif"), 10, Bold));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(colours::Silver));
    setPalette(pal);

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::NoFrame);
    Panel2->setGeometry(7, 7, 170, 39);
    Panel2->setAutoFillBackground(true);

    Panel1 = new QFrame(Panel2);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::NoFrame);
    Panel1->setGeometry(7, 7, 157, 26);
    Panel1->setAutoFillBackground(true);
    QPalette face = Panel1->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    Panel1->setPalette(face);

    Label1 = new TLabel(QStringLiteral("Label1"), Panel1);
    Label1->setCharset(TLabel::Charset::Western);
    Label1->setFont(DesignFont(QStringLiteral("Arial"), 15, Bold));
    Label1->move(8, 5);
    setLabel1Text(Label1DesignText);
}

void TSDlg::setPanel2Color(TColor colour)
{
    m_colour = colour;
    QPalette pal = Panel2->palette();
    pal.setColor(QPalette::Window, ToQColor(colour));
    Panel2->setPalette(pal);
}

void TSDlg::setLabel1Text(std::string_view bytes)
{
    Label1->setCaption(bytes);
}

const std::string& TSDlg::label1Text() const
{
    return Label1->caption();
}

void TSDlg::Reaguj()
{
    TForm1* form = Form1();
    if (form && m_colour == form->CurrentColor)
        Prepocitej();
}

void TSDlg::PostRefresh()
{
    QCoreApplication::postEvent(this, new QEvent(RefreshEventType()));
}

void TSDlg::Prepocitej()
{
    TForm1* form = Form1();
    // While the user's work is set aside the map shown is not the user's.
    if (!form || form->Image1Tag() <= 0 || form->WorkSetAside())
        return;
    const bool population = CaptionIsPopulation(windowTitle());
    FormRecordCursor records(*form);
    const double total = ColourTotal(records, form->MapBitmap(), m_colour,
                                     population ? PopulationColumn : AreaColumn);
    setLabel1Text(TotalText(total, population, DecimalSeparator()));
}

void TSDlg::deliverDeferred()
{
    if (m_recomputeDeferred)
        windows::PostMessage(this, windows::RecomputeMessage);
    if (m_refreshDeferred)
        PostRefresh();
    m_recomputeDeferred = false;
    m_refreshDeferred = false;
}

void DeliverDeferredTotals()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* total = qobject_cast<TSDlg*>(window))
            total->deliverDeferred();
}

bool TSDlg::event(QEvent* event)
{
    // A request that arrives while the user's work is set aside waits for the user's map: the
    // figure it asks for is of the map the user comes back to.
    const bool recompute = event->type() == windows::RecomputeEventType();
    const bool refresh = event->type() == RefreshEventType();
    if (recompute || refresh) {
        const TForm1* form = Form1();
        if (form && form->WorkSetAside()) {
            (recompute ? m_recomputeDeferred : m_refreshDeferred) = true;
            return true;
        }
    }
    if (recompute) {
        RunGuarded([this] { Reaguj(); });
        return true;
    }
    if (refresh) {
        RunGuarded([this] { Prepocitej(); });
        return true;
    }
    return QWidget::event(event);
}

void TSDlg::showEvent(QShowEvent* event)
{
    // Centred on the screen of the main window, by the outer size of the fixed frame model,
    // when first shown; shown again by the window system (restored from minimised), it stays
    // where the user left it.
    if (m_centred) {
        QWidget::showEvent(event);
        return;
    }
    m_centred = true;
    QScreen* screen = nullptr;
    if (TForm1* form = Form1())
        screen = form->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->geometry();
        const int outerWidth = frame::OuterWidth(width());
        const int outerHeight = frame::OuterHeight(height());
        move(area.x() + (area.width() - outerWidth) / 2, area.y() + (area.height() - outerHeight) / 2);
    }
    QWidget::showEvent(event);
}

void TSDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
