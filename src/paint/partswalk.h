#pragma once
#include <functional>

class RecordCursor;

// Visits the parts of record `top` (the cursor must stand at `top`): its children, and each
// child's own children right after it, found by searching forward through the "Patri" column
// from the cursor. A search never looks back, so a part listed before an already reached one is
// skipped and children of grandchildren are never reached. `visit` runs with the cursor at the
// part reached. The cursor ends at `top`.
void WalkParts(RecordCursor& cursor, int top, const std::function<void()>& visit);
