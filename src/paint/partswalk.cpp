#include "paint/partswalk.h"

#include "paint/records.h"

#include <string>

void WalkParts(RecordCursor& cursor, int top, const std::function<void()>& visit)
{
    const std::string topText = std::to_string(top);
    while (cursor.locate("Patri", topText)) {
        const int child = cursor.current();
        visit();
        const std::string childText = std::to_string(child);
        while (cursor.locate("Patri", childText))
            visit();
    }
    cursor.current() = top;
}
