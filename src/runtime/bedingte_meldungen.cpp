/*
 * Reports findings on fields after asking whether they are present at the given row and running
 * number. The forms for lists, keys and rows break their input into single fields and pass them to
 * one common function. The forms with counterparts pack their fields into lists and end in one
 * list function. Nothing is remembered between calls.
 */
#include "runtime/bedingte_meldungen.h"

#include "runtime/meldungen.h"
#include "runtime/vorhandensein.h"

namespace tamvorin {

bool meldeWennVorhanden(const char* satz, const std::string& zeitraum,
                        const std::string& feldKennung, const std::string& zeilenIndex,
                        const std::string& lfdNr, std::int32_t id) {
  // False can mean that the field is absent or that the collector answered false;
  // `meldeVorhandenesFeld` does not mix the two.
  return istVorhanden(feldKennung, zeilenIndex, lfdNr) &&
         meldeFehler(satz, zeitraum, feldKennung, zeilenIndex, lfdNr, id, 0);
}

bool meldeVorhandenesFeld(const std::string& feldKennung, const char* satz,
                          const std::string& zeitraum, const std::string& zeilenIndex,
                          const std::string& lfdNr, std::int32_t id) {
  if (!istVorhanden(feldKennung, zeilenIndex, lfdNr)) {
    return false;
  }
  // The collector's answer is dropped, so true means only that the field was present.
  meldeFehler(satz, zeitraum, feldKennung, zeilenIndex, lfdNr, id, 0);
  return true;
}

void meldeVorhandeneFelder(const FeldListe& felder, const char* satz, const std::string& zeitraum,
                           const std::string& zeilenIndex, const std::string& lfdNr,
                           std::int32_t id) {
  // Each field is tested by itself: an absent one is passed over and the rest still get their
  // turn.
  for (const std::string& feld : felder) {
    meldeVorhandenesFeld(feld, satz, zeitraum, zeilenIndex, lfdNr, id);
  }
}

void meldeVorhandeneSchluessel(const FeldSchluesselListe& felder, const char* satz, int jahr,
                               std::int32_t lfdNr, std::int32_t id, int zeilenIndex) {
  // The single-field function takes text, so the numbers are converted once, before the loop.
  const std::string lfd = formatNumeric(long2String(lfdNr), 5);
  const std::string zeile = zeilenText(zeilenIndex);
  const std::string zeitraum = int2String(jahr);
  // Row and running number come from the arguments; those in a key have no effect here.
  for (const FeldSchluessel& feld : felder.liste) {
    meldeVorhandenesFeld(feld.feldKennung, satz, zeitraum, zeile, lfd, id);
  }
}

void meldeVorhandeneZeilen(const ZeilenAnzahlen& felder, const char* satz,
                           const std::string& zeitraum, const std::string& lfdNr, std::int32_t id) {
  // The rows come from `felder`, which is why the caller passes no row index.
  fuerJedeZeile(felder, [&](const std::string& feld, const std::string& zeile) {
    meldeVorhandenesFeld(feld, satz, zeitraum, zeile, lfdNr, id);
  });
}

bool meldeListeOhneGegenliste(const FeldListe& felder, const FeldListe& gegenfelder,
                              const char* satz, const std::string& zeitraum,
                              const std::string& zeilenIndex, const std::string& lfdNr,
                              std::int32_t id) {
  // The test for an empty list must come first, because `front()` below needs an element.
  if (felder.empty() ||
      !alleVorhandenKeinesVorhanden(felder, gegenfelder, satz, zeitraum, zeilenIndex, lfdNr)) {
    return false;
  }
  // Only the first field is named, so the order of `felder` decides where the finding appears: {A,
  // B} reports A.
  meldeFehler(satz, zeitraum, felder.front(), zeilenIndex, lfdNr, id, 0);
  return true;
}

bool meldeFeldOhneGegenfeld(const std::string& feld, const std::string& gegenfeld, const char* satz,
                            const std::string& zeitraum, const std::string& zeilenIndex,
                            const std::string& lfdNr, std::int32_t id) {
  return meldeListeOhneGegenliste({feld}, {gegenfeld}, satz, zeitraum, zeilenIndex, lfdNr, id);
}

bool meldeFeldOhneGegenfelder(const std::string& feld, const std::string& gegenfeld1,
                              const std::string& gegenfeld2, const char* satz,
                              const std::string& zeitraum, const std::string& zeilenIndex,
                              const std::string& lfdNr, std::int32_t id) {
  // One counterpart that is present is enough to prevent the finding.
  return meldeListeOhneGegenliste({feld}, {gegenfeld1, gegenfeld2}, satz, zeitraum, zeilenIndex,
                                  lfdNr, id);
}

bool meldeFeldOhneGegenfelderText(const char* feld, const char* gegenfeld1, const char* gegenfeld2,
                                  const char* satz, const char* zeitraum, const char* zeilenIndex,
                                  const char* lfdNr, std::int32_t id) {
  // The texts become `std::string` in this call, so none of them may be null. `satz` is handed on
  // as a pointer.
  return meldeFeldOhneGegenfelder(feld, gegenfeld1, gegenfeld2, satz, zeitraum, zeilenIndex, lfdNr,
                                  id);
}

bool meldeBeideFelder(const std::string& feldA, const std::string& feldB, const char* satz,
                      const std::string& zeitraum, const std::string& zeilenIndex,
                      const std::string& lfdNr, std::int32_t idA, std::int32_t idB) {
  // Both fields are tested before the first report, so there is never a finding on just one of
  // them.
  if (!istVorhanden(feldA, zeilenIndex, lfdNr) || !istVorhanden(feldB, zeilenIndex, lfdNr)) {
    return false;
  }
  // Each field has its own id, and the finding on A goes out first.
  meldeFehler(satz, zeitraum, feldA, zeilenIndex, lfdNr, idA, 0);
  meldeFehler(satz, zeitraum, feldB, zeilenIndex, lfdNr, idB, 0);
  return true;
}

}  // namespace tamvorin
