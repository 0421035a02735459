// Presence tests over fields, lists and rows. The conventions of feldzugriff.h hold.
// A test stops asking once its answer is known, except where it says otherwise.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/feldzugriff.h"
#include "runtime/zeilen.h"

namespace tamvorin {

/// How many fields of a list must have the status, and how two such tests are joined.
/// Any other value makes the test false.
inline constexpr int modusAlle = 1;
inline constexpr int modusEines = 2;
inline constexpr int verknuepfungUnd = 1;
inline constexpr int verknuepfungOder = 2;

/// Replaces the content of `liste` with the texts 0 to `letzterIndex`: three ids need a 2.
/// Throws `std::out_of_range` when there are fewer.
template <class... Texte>
void fuelleFeldListe(FeldListe& liste, int letzterIndex, const Texte*... felder) {
  const std::array<const char*, sizeof...(Texte)> texte{felder...};
  liste.clear();
  for (int index = 0; index <= letzterIndex; ++index) {
    liste.emplace_back(texte.at(static_cast<std::size_t>(index)));
  }
}

// One field or one list.

bool feldMitStatus(const std::string& feldKennung, const char* satz, const std::string& zeitraum,
                   const std::string& zeilenIndex, const std::string& lfdNr, std::int32_t status);
/// True for an empty list.
bool alleFelderMitStatus(const FeldListe& felder, const char* satz, const std::string& zeitraum,
                         const std::string& zeilenIndex, const std::string& lfdNr,
                         std::int32_t status);
bool felderMitStatus(const FeldListe& felder, int modus, std::int32_t status, const char* satz,
                     const std::string& zeitraum, const std::string& zeilenIndex,
                     const std::string& lfdNr);
/// At least two.
bool mehrereVorhanden(const FeldListe& felder, const char* satz, const std::string& zeitraum,
                      const std::string& zeilenIndex, const std::string& lfdNr);
bool genauEinesVorhanden(const std::string& feldA, const std::string& feldB, const char* satz,
                         const std::string& zeitraum, const std::string& zeilenIndex,
                         const std::string& lfdNr);

// Two lists. Both are always tested, the first one first.

bool zweiListenMitStatus(const FeldListe& liste1, const std::string& zeile1, int modus1,
                         std::int32_t status1, int verknuepfung, const FeldListe& liste2,
                         const std::string& zeile2, int modus2, std::int32_t status2,
                         const char* satz, const std::string& zeitraum, const std::string& lfdNr);
bool alleVorhandenKeinesVorhanden(const FeldListe& liste1, const FeldListe& liste2,
                                  const char* satz, const std::string& zeitraum,
                                  const std::string& zeilenIndex, const std::string& lfdNr);
bool keinesVorhandenEinesVorhanden(const FeldListe& liste1, const std::string& zeile1,
                                   const FeldListe& liste2, const std::string& zeile2,
                                   const char* satz, const std::string& zeitraum,
                                   const std::string& lfdNr);
bool alleVorhandenEinesVorhanden(const FeldListe& liste1, const std::string& zeile1,
                                 const FeldListe& liste2, const std::string& zeile2,
                                 const char* satz, const std::string& zeitraum,
                                 const std::string& lfdNr);
bool alleVorhandenOderEinesVorhanden(const FeldListe& liste1, const std::string& zeile1,
                                     const FeldListe& liste2, const std::string& zeile2,
                                     const char* satz, const std::string& zeitraum,
                                     const std::string& lfdNr);
bool feldFehltFeldVorhanden(const std::string& feldA, const std::string& zeileA,
                            const std::string& feldB, const std::string& zeileB, const char* satz,
                            const std::string& zeitraum, const std::string& lfdNr);

// Rows, from `von` to `bis` inclusive.

bool inEinerZeileVorhanden(const char* satz, const std::string& zeitraum,
                           const std::string& feldKennung, int von, int bis,
                           const std::string& lfdNr);
bool inAllenZeilenVorhanden(const char* satz, const std::string& zeitraum,
                            const std::string& feldKennung, int von, int bis,
                            const std::string& lfdNr);
/// These two ask for every row of every field.
bool keinesInZeilenVorhanden(const ZeilenAnzahlen& felder, const char* satz,
                             const std::string& zeitraum, const std::string& lfdNr);
bool einesInZeilenVorhanden(const ZeilenAnzahlen& felder, const char* satz,
                            const std::string& zeitraum, const std::string& lfdNr);

}  // namespace tamvorin
