#pragma once
#include <QLabel>

#include <string>
#include <string_view>

// A label as the designed windows use it: its text is a byte string in the label's character
// set, shown as plain text (table text that looks like markup is never rendered), drawn opaque
// in its parent's background colour. An auto-sized label takes the size of its text in its font
// (an empty text measures as one space); a fixed label keeps its size and centres its text.
class TLabel : public QLabel {
    Q_OBJECT
public:
    enum class Charset {
        CentralEuropean, // Windows-1250, the code page of the data files
        Western,         // Windows-1252: byte 0xB2 is the superscript two
        Symbol,          // the Wingdings symbols the program uses
    };

    TLabel(const QString& name, QWidget* parent);

    void setCharset(Charset charset);
    Charset charset() const { return m_charset; }
    void setAutoSize(bool autoSize);
    bool autoSize() const { return m_autoSize; }

    // The text as bytes in the label's character set.
    void setCaption(std::string_view bytes);
    const std::string& caption() const { return m_caption; }

    void setFont(const QFont& font);

    // What text in a font measures: the size an auto-sized label takes.
    static QSize TextExtent(const QFont& font, const QString& text);
    // The bytes decoded in a character set.
    static QString Decode(std::string_view bytes, Charset charset);

private:
    void refresh();

    std::string m_caption;
    Charset m_charset = Charset::CentralEuropean;
    bool m_autoSize = true;
};
