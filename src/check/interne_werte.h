#pragma once

#include <string>

#include "check/fallsaetze.h"

namespace tamvorin {

/// Copies header data into the fields 0100070 to 0100076, and for case code "S" the tax number into
/// field 3000301. `fall` must be `aktuellerSteuerfall`. If it is no `KoltErklSteuerFall`, this
/// throws `std::bad_cast` once 0100070 has been written.
void setzeInterneWerte(kolt::data::KoltSteuerFallBase& fall, const Veranlagungszeitraum& zeitraum,
                       const DBEndsV& kopf, const SteuerIdSatz& steuerIdSatz,
                       const std::string& angabe11);

}  // namespace tamvorin
