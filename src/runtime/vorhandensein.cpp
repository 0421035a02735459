#include "runtime/vorhandensein.h"

#include <algorithm>

namespace tamvorin {

bool feldMitStatus(const std::string& feldKennung, const char*, const std::string&,
                   const std::string& zeilenIndex, const std::string& lfdNr, std::int32_t status) {
  return (istVorhanden(feldKennung, zeilenIndex, lfdNr) ? statusVorhanden : statusFehlt) == status;
}

bool alleFelderMitStatus(const FeldListe& felder, const char* satz, const std::string& zeitraum,
                         const std::string& zeilenIndex, const std::string& lfdNr,
                         std::int32_t status) {
  return std::ranges::all_of(felder, [&](const std::string& feld) {
    return feldMitStatus(feld, satz, zeitraum, zeilenIndex, lfdNr, status);
  });
}

bool felderMitStatus(const FeldListe& felder, int modus, std::int32_t status, const char* satz,
                     const std::string& zeitraum, const std::string& zeilenIndex,
                     const std::string& lfdNr) {
  switch (modus) {
    case modusAlle:
      return alleFelderMitStatus(felder, satz, zeitraum, zeilenIndex, lfdNr, status);
    case modusEines:
      return einFeldMitStatus(felder, satz, zeitraum, zeilenIndex, lfdNr, status);
    default:
      return false;
  }
}

bool mehrereVorhanden(const FeldListe& felder, const char*, const std::string&,
                      const std::string& zeilenIndex, const std::string& lfdNr) {
  int anzahl = 0;
  return std::ranges::any_of(felder, [&](const std::string& feld) {
    return istVorhanden(feld, zeilenIndex, lfdNr) && ++anzahl == 2;
  });
}

bool genauEinesVorhanden(const std::string& feldA, const std::string& feldB, const char*,
                         const std::string&, const std::string& zeilenIndex,
                         const std::string& lfdNr) {
  // Not an exclusive or: the host sees which questions are asked, and in which order.
  const auto da = [&](const std::string& feld) { return istVorhanden(feld, zeilenIndex, lfdNr); };
  return (da(feldA) && !da(feldB)) || (!da(feldA) && da(feldB));
}

bool zweiListenMitStatus(const FeldListe& liste1, const std::string& zeile1, int modus1,
                         std::int32_t status1, int verknuepfung, const FeldListe& liste2,
                         const std::string& zeile2, int modus2, std::int32_t status2,
                         const char* satz, const std::string& zeitraum, const std::string& lfdNr) {
  const bool erste = felderMitStatus(liste1, modus1, status1, satz, zeitraum, zeile1, lfdNr);
  const bool zweite = felderMitStatus(liste2, modus2, status2, satz, zeitraum, zeile2, lfdNr);
  return (verknuepfung == verknuepfungUnd && erste && zweite) ||
         (verknuepfung == verknuepfungOder && (erste || zweite));
}

bool alleVorhandenKeinesVorhanden(const FeldListe& liste1, const FeldListe& liste2,
                                  const char* satz, const std::string& zeitraum,
                                  const std::string& zeilenIndex, const std::string& lfdNr) {
  return zweiListenMitStatus(liste1, zeilenIndex, modusAlle, statusVorhanden, verknuepfungUnd,
                             liste2, zeilenIndex, modusAlle, statusFehlt, satz, zeitraum, lfdNr);
}

bool keinesVorhandenEinesVorhanden(const FeldListe& liste1, const std::string& zeile1,
                                   const FeldListe& liste2, const std::string& zeile2,
                                   const char* satz, const std::string& zeitraum,
                                   const std::string& lfdNr) {
  return zweiListenMitStatus(liste1, zeile1, modusAlle, statusFehlt, verknuepfungUnd,  //
                             liste2, zeile2, modusEines, statusVorhanden, satz, zeitraum, lfdNr);
}

bool alleVorhandenEinesVorhanden(const FeldListe& liste1, const std::string& zeile1,
                                 const FeldListe& liste2, const std::string& zeile2,
                                 const char* satz, const std::string& zeitraum,
                                 const std::string& lfdNr) {
  return zweiListenMitStatus(liste1, zeile1, modusAlle, statusVorhanden, verknuepfungUnd,  //
                             liste2, zeile2, modusEines, statusVorhanden, satz, zeitraum, lfdNr);
}

bool alleVorhandenOderEinesVorhanden(const FeldListe& liste1, const std::string& zeile1,
                                     const FeldListe& liste2, const std::string& zeile2,
                                     const char* satz, const std::string& zeitraum,
                                     const std::string& lfdNr) {
  return zweiListenMitStatus(liste1, zeile1, modusAlle, statusVorhanden, verknuepfungOder,  //
                             liste2, zeile2, modusEines, statusVorhanden, satz, zeitraum, lfdNr);
}

bool feldFehltFeldVorhanden(const std::string& feldA, const std::string& zeileA,
                            const std::string& feldB, const std::string& zeileB, const char* satz,
                            const std::string& zeitraum, const std::string& lfdNr) {
  return keinesVorhandenEinesVorhanden({feldA}, zeileA, {feldB}, zeileB, satz, zeitraum, lfdNr);
}

bool inEinerZeileVorhanden(const char*, const std::string&, const std::string& feldKennung, int von,
                           int bis, const std::string& lfdNr) {
  return inEinerZeile(
      von, bis, [&](int zeile) { return istVorhanden(feldKennung, zeilenText(zeile), lfdNr); });
}

bool inAllenZeilenVorhanden(const char*, const std::string&, const std::string& feldKennung,
                            int von, int bis, const std::string& lfdNr) {
  return !inEinerZeile(
      von, bis, [&](int zeile) { return !istVorhanden(feldKennung, zeilenText(zeile), lfdNr); });
}

bool keinesInZeilenVorhanden(const ZeilenAnzahlen& felder, const char*, const std::string&,
                             const std::string& lfdNr) {
  bool keines = true;
  fuerJedeZeile(felder, [&](const std::string& feld, const std::string& zeile) {
    if (istVorhanden(feld, zeile, lfdNr)) {
      keines = false;
    }
  });
  return keines;
}

bool einesInZeilenVorhanden(const ZeilenAnzahlen& felder, const char* satz,
                            const std::string& zeitraum, const std::string& lfdNr) {
  return !keinesInZeilenVorhanden(felder, satz, zeitraum, lfdNr);
}

}  // namespace tamvorin
