#include "platform/label.h"

#include "platform/text.h"

#include <QFontMetrics>

namespace {

// The Wingdings symbols the program shows, in the fonts that stand in for Wingdings.
QString FromSymbolBytes(std::string_view bytes)
{
    QString out;
    for (char c : bytes) {
        if (c == '(')
            out += QChar(0x260E); // the telephone
        else
            out += QChar(static_cast<unsigned char>(c));
    }
    return out;
}

} // namespace

TLabel::TLabel(const QString& name, QWidget* parent) : QLabel(parent)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setMargin(0);
    setIndent(0);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    refresh();
}

void TLabel::setCharset(Charset charset)
{
    m_charset = charset;
    refresh();
}

void TLabel::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    setAlignment((autoSize ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignTop);
    refresh();
}

void TLabel::setCaption(std::string_view bytes)
{
    m_caption.assign(bytes);
    refresh();
}

void TLabel::setFont(const QFont& font)
{
    QLabel::setFont(font);
    refresh();
}

QSize TLabel::TextExtent(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    return metrics.size(0, text.isEmpty() ? QStringLiteral(" ") : text);
}

QString TLabel::Decode(std::string_view bytes, Charset charset)
{
    switch (charset) {
    case Charset::Western:
        return FromCp1252(bytes);
    case Charset::Symbol:
        return FromSymbolBytes(bytes);
    case Charset::CentralEuropean:
        break;
    }
    return FromCp1250(bytes);
}

void TLabel::refresh()
{
    const QString shown = Decode(m_caption, m_charset);
    setText(shown);
    if (m_autoSize)
        resize(TextExtent(font(), shown));
}
