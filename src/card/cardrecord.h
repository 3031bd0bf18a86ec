#pragma once
// The fields of the current record that a fact card reads, through the main window's record
// cursor: one reading for the card and for whatever else tells what the card shows.
#include "card/content.h"

class TForm1;

// Reads the record CurrentRecord names; the cursor stays where it is.
CardRecord ReadCardRecord(TForm1& form);
