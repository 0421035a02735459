// What the derivation of the records from liste.h needs. All of it runs in the compiler, where a
// `throw` is a compile error.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "feldinfo/stammdaten/liste.h"
#include "feldinfo/stammdaten/saetze.h"

namespace tamVorin::stammdaten {

inline constexpr int anzahlJahre = letztesJahr - erstesJahr + 1;
inline constexpr int anzahlVordrucke = std::ssize(vordrucke);
inline constexpr int anzahlZeilen = std::ssize(feldzeilen);

/// Appends to the text in a field of a record.
template <std::size_t N>
constexpr void schreibe(char (&feld)[N], std::string_view text) {
  const std::size_t bisher = textAus(feld).size();
  if (bisher + text.size() >= N) {
    throw std::length_error("the text leaves no room for its NUL");
  }
  std::copy(text.begin(), text.end(), feld + bisher);
}

template <std::size_t N>
constexpr void schreibe(char (&feld)[N], int zahl) {
  if (zahl >= 10) {
    schreibe(feld, zahl / 10);
  }
  schreibe(feld, std::string_view("0123456789").substr(static_cast<std::size_t>(zahl % 10), 1));
}

constexpr bool giltIn(const Feldzeile& zeile, int jahr) {
  return zeile.von <= jahr && jahr <= zeile.bis;
}

/// True when line `i` goes on with the field of the line before it.
constexpr bool istFortsetzung(int i) {
  return i > 0 && feldzeilen[i].feldkennung == feldzeilen[i - 1].feldkennung;
}

/// The number of fields, summed over the years.
inline constexpr int anzahlJahreseintraege = [] {
  int anzahl = 0;
  for (const Feldzeile& zeile : feldzeilen) {
    anzahl += zeile.bis - zeile.von + 1;
  }
  return anzahl;
}();

/// The position of the first line that is out of order, or -1. The lines of one field must have one
/// form and follow each other without a gap.
inline constexpr int ersteFalscheZeile = [] {
  for (int i = 0; i < anzahlZeilen; ++i) {
    const Feldzeile& zeile = feldzeilen[i];
    const bool folgt =
        istFortsetzung(i)
            ? zeile.von == feldzeilen[i - 1].bis + 1 && zeile.vordruck == feldzeilen[i - 1].vordruck
            : i == 0 || feldzeilen[i - 1].feldkennung < zeile.feldkennung;
    if (!folgt || zeile.feldkennung.size() != 7 || zeile.von < erstesJahr ||
        zeile.bis < zeile.von || letztesJahr < zeile.bis) {
      return i;
    }
  }
  return -1;
}();
static_assert(ersteFalscheZeile == -1, "a line of the field list is out of order");

}  // namespace tamVorin::stammdaten
