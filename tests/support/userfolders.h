#pragma once
// While it lives, the user's home, data and configuration folders are those of a fresh temporary
// home of the test's own, so that what the program keeps for the user lands there and never in
// the real home (nor in the home of the test process).
#include "support/temporaryhome.h"

using TemporaryUserFolders = TemporaryHome;
