#pragma once
// Readable names for the rows of data-driven tests: "two names in one area" becomes
// "TwoNamesInOneArea".
#include <cctype>
#include <string>

namespace atlas {

inline std::string testName(const char* description) {
    std::string out;
    bool upper = true;
    for (const char* p = description; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (std::isalnum(c)) {
            out.push_back(upper ? static_cast<char>(std::toupper(c)) : static_cast<char>(c));
            upper = false;
        } else {
            upper = true;
        }
    }
    return out;
}

}  // namespace atlas
