// Walks over the rows of a field.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "kolt/text.h"

namespace tamvorin {

inline constexpr int letzteZeile = 99;

/// Field id to number of rows: the rows from 1 to that number are meant.
using ZeilenAnzahlen = std::map<std::string, int>;

/// "01" for row 1.
inline std::string zeilenText(int zeile) { return formatNumeric(int2String(zeile), 2); }

/// Walks from row `von` to row `bis`, both included, and stops with true where `test` holds.
template <class Nummer, class Test>
bool inEinerZeile(Nummer von, Nummer bis, const Test& test) {
  static_assert(sizeof(Nummer) < sizeof(std::int64_t), "the counter must get past the last row");
  for (std::int64_t zeile = von; zeile <= bis; ++zeile) {
    if (test(static_cast<Nummer>(zeile))) {
      return true;
    }
  }
  return false;
}

template <class Nummer, class Aktion>
void fuerJedeZeile(Nummer von, Nummer bis, const Aktion& aktion) {
  inEinerZeile(von, bis, [&](Nummer zeile) {
    aktion(zeile);
    return false;
  });
}

/// Calls `aktion` with the field id and the row text, in the order of the ids.
template <class Aktion>
void fuerJedeZeile(const ZeilenAnzahlen& felder, const Aktion& aktion) {
  for (const auto& feld : felder) {
    fuerJedeZeile(1, feld.second, [&](int zeile) { aktion(feld.first, zeilenText(zeile)); });
  }
}

}  // namespace tamvorin
