#pragma once

#include "kolt/logger.h"
#include "kolt/pruef_ergebnis.h"
#include "kolt/steuer_fall.h"

namespace tamvorin {

/// Checks one tax case and adds every finding to `ergebnis`; true when it passed.
///
/// Unless its header fails, the case is changed: values are normalised, internal values are
/// written, and a case with the code "O" that passed gets a substitute tax number.
/// An exception passes through unchanged. The dialog is closed then, and the findings so far stay.
///
/// Not reentrant: the rules reach the case through a process-wide pointer.
bool plausiPruefung(kolt::data::KoltSteuerFallBase& fall, const Unterfallart& unterfallart,
                    const Veranlagungszeitraum& zeitraum, PruefErgebnis& ergebnis, void*, void*);

/// Asks the host anew; may answer null.
kolt::logger::Logger* getDriverLogger();

}  // namespace tamvorin
