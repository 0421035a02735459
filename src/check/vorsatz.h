#pragma once

#include "kolt/logger.h"
#include "kolt/pruef_ergebnis.h"
#include "kolt/steuer_fall.h"

namespace tamvorin {

/// Tests the header code against case type and year. True when the header is in order; otherwise
/// exactly one finding, without a field, has been added.
bool checkVorsatz(const kolt::data::KoltSteuerFallBase& fall, const Unterfallart& unterfallart,
                  const Veranlagungszeitraum& zeitraum, PruefErgebnis& ergebnis);

/// Asks the host anew; may answer null.
kolt::logger::Logger* getVorsatzLogger();

}  // namespace tamvorin
