// The code pages of the data files and labels: Windows-1250 and Windows-1252 to Unicode and
// back. Every byte string survives the trip to text and back unchanged; text goes to bytes one
// byte per character, each either the character's own byte or "?". The input is read both as
// bytes and as UTF-16 code units (lone surrogates included).
#include "fuzzsupport.h"
#include "platform/text.h"

#include <QString>

#include <cstring>

namespace {

void CheckCodePage(std::string_view bytes, const QString& text, QString (*decode)(std::string_view),
                   std::string (*encode)(const QString&))
{
    const QString decoded = decode(bytes);
    FUZZ_CHECK(decoded.size() == static_cast<qsizetype>(bytes.size()));
    FUZZ_CHECK(encode(decoded) == bytes);
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        FUZZ_CHECK(!decoded[i].isSurrogate());
        // ASCII stays ASCII.
        const auto byte = static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
        if (byte < 0x80)
            FUZZ_CHECK(decoded[i].unicode() == byte);
        else
            FUZZ_CHECK(decoded[i].unicode() >= 0x80);
    }

    std::string all(256, '\0');
    for (int b = 0; b < 256; ++b)
        all[static_cast<std::size_t>(b)] = static_cast<char>(b);
    const QString everyByte = decode(all);

    const QList<uint> codes = text.toUcs4();
    const std::string encoded = encode(text);
    FUZZ_CHECK(encoded.size() == static_cast<std::size_t>(codes.size()));
    const QString back = decode(encoded);
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const char byte = encoded[static_cast<std::size_t>(i)];
        if (byte == '?' && codes[i] != '?') {
            // Only a character that no byte of the code page stands for becomes "?".
            FUZZ_CHECK(codes[i] > 0xFFFF || !everyByte.contains(QChar(char16_t(codes[i]))));
        } else {
            FUZZ_CHECK(back[i].unicode() == codes[i]);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::Text(data, size);
    QString text(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size / 2 * 2);
    CheckCodePage(bytes, text, FromCp1250, ToCp1250);
    CheckCodePage(bytes, text, FromCp1252, ToCp1252);

    const std::string upper = AsciiUpper(bytes);
    FUZZ_CHECK(upper.size() == bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        FUZZ_CHECK(upper[i] == (c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c));
    }
    return 0;
}
