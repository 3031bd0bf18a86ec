#pragma once
#include <QString>

#include <string>
#include <string_view>

// The single-byte code pages of the data files (Windows-1250, Central European) and of labels
// drawn in the Western character set (Windows-1252). Our own tables: the conversion must not
// depend on which codecs the Qt build carries. The few byte values that a code page leaves
// undefined map to the C1 control character of the same number, as Windows does, so that any
// byte string survives a trip to QString and back.
QString FromCp1250(std::string_view bytes);
std::string ToCp1250(const QString& text);       // characters the code page lacks become '?'
QString FromCp1252(std::string_view bytes);
std::string ToCp1252(const QString& text);       // characters the code page lacks become '?'

// Upper case of the ASCII letters a to z only; every other byte, accented letters included,
// stays as it is.
std::string AsciiUpper(std::string_view text);

// Whether two texts are equal; at once when they share their characters, as copies of one text
// do until either changes (a change gives the changed one characters of its own).
inline bool SameText(const QString& a, const QString& b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}
