#pragma once

#include "kolt/pruef_ergebnis.h"
#include "kolt/steuer_fall.h"

namespace tamvorin {

/// Runs every rule of the period's year. A rule that fires adds its findings to `ergebnis` and sets
/// `*fehlerStatus` to 1; nothing sets it back. The case is only read.
///
/// `aktuellerSteuerfall` and `aktuellesPruefErgebnis` must point to `fall` and `ergebnis`.
/// An exception ends the remaining rules and leaves findings and status as they are. From 1999, a
/// case that is no `KoltErklSteuerFall` causes `std::bad_cast`.
void logischePlausipruefung(kolt::data::KoltSteuerFallBase& fall, const char* steuerIdSatz,
                            const Veranlagungszeitraum& zeitraum, PruefErgebnis& ergebnis,
                            int* fehlerStatus);

/// Its three stages, with the same contract.
void logischePlausipruefungTeil1(kolt::data::KoltSteuerFallBase& fall, const char* steuerIdSatz,
                                 const Veranlagungszeitraum& zeitraum, PruefErgebnis& ergebnis,
                                 int* fehlerStatus);
void logischePlausipruefungTeil2(kolt::data::KoltSteuerFallBase& fall, const char* steuerIdSatz,
                                 const Veranlagungszeitraum& zeitraum, PruefErgebnis& ergebnis,
                                 int* fehlerStatus);
void logischePlausipruefungTeil3(kolt::data::KoltSteuerFallBase& fall, const char* steuerIdSatz,
                                 const Veranlagungszeitraum& zeitraum, PruefErgebnis& ergebnis,
                                 int* fehlerStatus);

}  // namespace tamvorin
