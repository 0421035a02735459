#pragma once

#include <cstdint>

#include "kolt/feld_pruefungen.h"

namespace tamvorin {

/// Some fields of the group are present in row 1, but not all.
inline bool istTeilweiseGegeben(const SteuerFallFeldWerte& fall,
                                const FeldSchluesselListe& gruppe) {
  const std::uint32_t anzahl = getAnzahl(fall, gruppe, 1, 1);
  return anzahl != 0 && anzahl < getAlle(fall, gruppe, 1, 1);
}

}  // namespace tamvorin
