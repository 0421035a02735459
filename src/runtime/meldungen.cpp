/*
 * Passes findings to a collector. The two functions that take row and number as text use the
 * collector of the running check and hand back its answer; the others are given a collector and
 * drop that answer. The direct checks compute a yes or no and leave the rest to `verlange`, which
 * reports through `meldeUnterNamen` and marks the caller's status. The sum check over all rows is
 * the range check with fixed limits.
 */
#include "runtime/meldungen.h"

#include "kolt/feld_pruefungen.h"
#include "runtime/zeilen.h"

namespace tamvorin {
namespace {

constexpr int regelNummer = 1;
constexpr std::int32_t beliebig = -1;

// A passed check leaves `*fehlerStatus` alone, so several checks can share one status without
// erasing an earlier failure. The pointer is followed only on failure, and only once the finding
// has been handed over: if the collector throws, the status stays as it was.
bool verlange(bool inOrdnung, PruefErgebnis& ergebnis, std::int32_t id, int* fehlerStatus,
              const std::string& feldKennung, auto lfdNr, auto zeilenIndex) {
  if (!inOrdnung) {
    meldeUnterNamen(ergebnis, "", id, feldKennung, static_cast<std::int32_t>(lfdNr),
                    static_cast<std::int32_t>(zeilenIndex));
    *fehlerStatus = 1;
  }
  return inOrdnung;
}

}  // namespace

bool meldeFehler(const char*, const std::string&, const std::string& felder,
                 const std::string& zeilenIndex, const std::string& lfdNr, std::int32_t id,
                 std::int32_t) {
  // The wildcard is tested before the conversion, because question marks are no number. Only the
  // exact five characters count; a shorter "?" goes to `string2Long`.
  const std::int32_t lfd = lfdNr == "?????" ? beliebig : string2Long(lfdNr);
  const std::int32_t zeile = zeilenIndex == "??" ? beliebig : string2Long(zeilenIndex);
  return aktuellesPruefErgebnis->addFehler(RegelId(regelNummer), PruefErgebnisId(id),
                                           FeldSchluesselListe(felder), 0, lfd, zeile, "");
}

bool meldeFehlerFeld(const char*, const std::string&, const std::string& feldKennung,
                     const std::string& zeilenIndex, const std::string& lfdNr, std::int32_t id,
                     std::int32_t) {
  return aktuellesPruefErgebnis->addFehler(RegelId(regelNummer), PruefErgebnisId(id), 0,
                                           feldKennung, string2Long(lfdNr),
                                           string2Long(zeilenIndex), "");
}

void meldeUnterNamen(PruefErgebnis& ergebnis, const std::string& regelName, std::int32_t id,
                     const std::string& feldKennung, std::int32_t lfdNr, std::int32_t zeilenIndex) {
  ergebnis.addFehler(RegelId(regelName), PruefErgebnisId(id), 0, feldKennung, lfdNr, zeilenIndex,
                     "");
}

void meldeAlleFelder(const FeldSchluesselListe& felder, std::int32_t id, PruefErgebnis& ergebnis) {
  // Result id 42 gives the rule name "Fehlercode_42", the same for each field of the list.
  const std::string regelName = "Fehlercode_" + long2String(id);
  for (const FeldSchluessel& feld : felder.liste) {
    meldeUnterNamen(ergebnis, regelName, id, feld.feldKennung);
  }
}

bool pruefeFeldAngegeben(const kolt::data::KoltSteuerFallBase& fall, PruefErgebnis& ergebnis,
                         std::int32_t id, int* fehlerStatus, const std::string& feldKennung,
                         std::int32_t lfdNr, std::int32_t zeilenIndex) {
  return verlange(fall.hasFeldWert(feldKennung, lfdNr, zeilenIndex), ergebnis, id, fehlerStatus,
                  feldKennung, lfdNr, zeilenIndex);
}

bool pruefeSummeAngegeben(const SteuerFallFeldWerte& fall, PruefErgebnis& ergebnis, std::int32_t id,
                          int* fehlerStatus, const std::string& summe,
                          const FeldSchluesselListe& posten, std::uint32_t lfdNr,
                          std::uint32_t zeilenIndex) {
  // True means in order here, whatever the name suggests, so the answer is not negated. Passing
  // the row twice makes a range of one: row 3 is checked as 3 to 3.
  return verlange(checkSummeNichtAngegeben(fall, summe, posten, lfdNr, zeilenIndex, zeilenIndex),
                  ergebnis, id, fehlerStatus, summe, lfdNr, zeilenIndex);
}

bool pruefeSummeAngegebenBereich(const SteuerFallFeldWerte& fall, PruefErgebnis& ergebnis,
                                 std::int32_t id, int* fehlerStatus, const std::string& summe,
                                 const FeldSchluesselListe& posten, std::uint32_t lfdNr,
                                 std::uint32_t zeileVon, std::uint32_t zeileBis) {
  return verlange(checkSummeNichtAngegeben(fall, summe, posten, lfdNr, zeileVon, zeileBis),
                  ergebnis, id, fehlerStatus, summe, lfdNr, 1);
}

bool pruefeSummeAngegebenAlleZeilen(const SteuerFallFeldWerte& fall, PruefErgebnis& ergebnis,
                                    std::int32_t id, int* fehlerStatus, const std::string& summe,
                                    const FeldSchluesselListe& posten, std::uint32_t lfdNr) {
  return pruefeSummeAngegebenBereich(fall, ergebnis, id, fehlerStatus, summe, posten, lfdNr, 1,
                                     letzteZeile);
}

}  // namespace tamvorin
