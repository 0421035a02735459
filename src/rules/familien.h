// The families of rules, in the order in which they run. Each has a file of its own.
#pragma once

#include "rules/regeln.h"

namespace tamvorin {

// einzelfelder.cpp
void pruefeEinzelfelder(Regeln& regeln);

// feldpaare.cpp
void pruefeFeldpaare(Regeln& regeln);

// uebertraege.cpp
void pruefeUebertraege(Regeln& regeln);

// summen.cpp
void pruefeSummen(Regeln& regeln);

// posten_ohne_summe.cpp
void pruefePostenOhneSummeTeil1(Regeln& regeln);
void pruefePostenOhneSummeTeil2(Regeln& regeln);

// vollstaendigkeit.cpp
void pruefeVollstaendigkeitBis2001(Regeln& regeln);
void pruefeVollstaendigkeitAb2002(Regeln& regeln);

}  // namespace tamvorin
