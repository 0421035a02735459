#pragma once

#include "kolt/logger.h"
#include "kolt/steuer_fall.h"

namespace tamvorin {

/// Rewrites values of the case before the rules see them. Field 0200003 is upper-cased. Up to 2007
/// numbers get the host's normal form, and from 2003 they lose their leading zeros unless the field
/// keeps them. A value of which the host knows no format stays as it is.
///
/// The year is read from `jahrText`. Reports nothing, and always answers 0.
int formalePlausipruefung(kolt::data::KoltSteuerFallBase& fall, const Unterfallart& unterfallart,
                          const Veranlagungszeitraum& zeitraum, const char* steuerIdSatz,
                          const char* jahrText, const char*);

/// Asks the host anew; may answer null.
kolt::logger::Logger* getFormalPlausiLogger();

}  // namespace tamvorin
