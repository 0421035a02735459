#pragma once

#include "kolt/pruef_ergebnis.h"
#include "kolt/steuer_fall.h"

namespace tamvorin {

/// Checks the bank details (result ids 30601 to 30615). Each rule that fires sets `*fehlerStatus`
/// to 1 and then reports. `jahr` only decides on the two rules from 2011.
void pruefeBankverbindung(const kolt::data::KoltSteuerFallBase& fall, int jahr,
                          PruefErgebnis& ergebnis, int* fehlerStatus);

}  // namespace tamvorin
