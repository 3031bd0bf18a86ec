#pragma once
// Windows-1250, the code page of every text file the program reads.
#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace atlas {

// The bytes of text in Windows-1250, or nothing when a character has no byte there.
std::optional<std::string> toCp1250(const QString& text);
// Like toCp1250, but a character without a byte becomes '?'.
std::string toCp1250Lossy(const QString& text);
bool fitsCp1250(const QString& text);
// The text with every letter the code page lacks replaced by its base letter ("São Tomé" keeps
// é and loses the tilde of ã), or by its usual plain spelling where it has none ("Føroyar"
// gives "Foroyar", "æ" gives "ae"); nothing when a character has no such form (another script).
std::optional<QString> nearestCp1250(const QString& text);
QString fromCp1250(std::string_view bytes);

}  // namespace atlas
