/*
 * Offers the checks that rules run on the fields of a case. They ask the case through its
 * interface and keep no state. The list functions take row and running number from their
 * arguments, not from the keys in the list.
 */
#include "kolt/feld_pruefungen.h"

#include <algorithm>

namespace {

// Numbers above 2147483647 wrap to negative ones: 4294967295 becomes -1. Converting back to 32
// unsigned bits restores them.
std::int32_t alsLong(std::uint64_t nummer) { return static_cast<std::int32_t>(nummer); }

}  // namespace

// A key that is listed twice counts twice.
std::uint32_t getAnzahl(const SteuerFallFeldWerte& fall, const FeldSchluesselListe& felder,
                        std::uint32_t lfdNr, std::uint32_t zeilenIndex) {
  return static_cast<std::uint32_t>(
      std::ranges::count_if(felder.liste, [&](const FeldSchluessel& feld) {
        return fall.hasFeldWert(feld.feldKennung, alsLong(lfdNr), alsLong(zeilenIndex));
      }));
}

// Counts the listed keys without looking at the case.
std::uint32_t getAlle(const SteuerFallFeldWerte&, const FeldSchluesselListe& felder, std::uint32_t,
                      std::uint32_t) {
  return static_cast<std::uint32_t>(felder.liste.size());
}

// An empty list gives true, since 0 equals 0.
bool checkFeldAnzahl(const SteuerFallFeldWerte& fall, const FeldSchluesselListe& felder,
                     std::uint32_t lfdNr, std::uint32_t zeilenIndex, std::int32_t, std::int32_t) {
  return getAnzahl(fall, felder, lfdNr, zeilenIndex) == felder.liste.size();
}

// False only if the sum is absent while some row in the range holds an item.
bool checkSummeNichtAngegeben(const SteuerFallFeldWerte& fall, const std::string& summe,
                              const FeldSchluesselListe& posten, std::uint32_t lfdNr,
                              std::uint32_t zeileVon, std::uint32_t zeileBis) {
  if (fall.hasFeldWert(summe, alsLong(lfdNr), 1)) {
    return true;
  }
  // The counter has 64 bits, because a 32-bit one would wrap and never pass an upper bound of
  // 4294967295. If the first row lies above the last, the loop does not run.
  for (std::uint64_t zeile = zeileVon; zeile <= zeileBis; ++zeile) {
    if (getAnzahl(fall, posten, lfdNr, static_cast<std::uint32_t>(zeile)) > 0) {
      return false;
    }
  }
  return true;
}

bool checkSummeNichtKorrektBerechnet(const SteuerFallFeldWerte& fall, const std::string& summe,
                                     const FeldSchluesselListe& posten, std::uint32_t lfdNr,
                                     std::uint32_t zeileVon, std::uint32_t zeileBis) {
  if (!fall.hasFeldWert(summe, alsLong(lfdNr), 1)) {
    return false;
  }
  bool gefunden = false;
  // Must be a copy: a case may return a reference to a number that its next call replaces, as
  // SteuerfallAls does.
  KoltNumber rest = fall.getFeldZahl(&gefunden, summe, alsLong(lfdNr), 1);
  for (std::uint64_t zeile = zeileVon; zeile <= zeileBis; ++zeile) {
    for (const FeldSchluessel& feld : posten.liste) {
      // Items are taken off the sum: 100 less 60 and 40 leaves 0 and gives false, 100 less 60 and
      // 30 leaves 10 and gives true.
      rest = rest - fall.getFeldZahl(&gefunden, feld.feldKennung, alsLong(lfdNr), alsLong(zeile));
    }
  }
  return rest != 0;
}

bool checkAandNotB(const SteuerFallFeldWerte& fall, const FeldSchluessel& a,
                   const FeldSchluessel& b) {
  return fall.hasFeldWert(a) && !fall.hasFeldWert(b);
}
