// How rules read and write the fields of the case under check.
//
// These conventions hold in all of runtime/:
//  - An occurrence is named by three texts: the field id, the row ("01") and the running number
//    ("00001"). The host takes the two numbers the other way round.
//  - `satz` (the characters of the case's SteuerIdSatz) and `zeitraum` (the period's text) belong
//    to the calling convention of rules. Only the row sum checks read `zeitraum`, and nothing reads
//    `satz`.
//  - Whatever is not handed a case or a collector uses the two pointers below. It may be called
//    only during a check, on the thread of that check.
//  - No answer of the case is kept, and exceptions from the host pass through.
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "kolt/pruef_ergebnis.h"
#include "kolt/steuer_fall.h"

namespace tamvorin {

/// The case and the collector of the running check. The driver sets them, and nothing clears them.
extern kolt::data::KoltSteuerFallBase* aktuellerSteuerfall;
extern PruefErgebnis* aktuellesPruefErgebnis;

using FeldListe = std::list<std::string>;

/// The values of a wanted status. Any other value never matches.
inline constexpr std::int32_t statusFehlt = 0;
inline constexpr std::int32_t statusVorhanden = 1;

inline bool istVorhanden(const std::string& feldKennung, const std::string& zeilenIndex,
                         const std::string& lfdNr) {
  const std::int32_t lfd = string2Long(lfdNr);
  const std::int32_t zeile = string2Long(zeilenIndex);
  return aktuellerSteuerfall->hasFeldWert(nullptr, feldKennung, lfd, zeile);
}

inline bool feldVorhanden(const char*, const std::string&, const std::string& feldKennung,
                          const std::string& zeilenIndex, const std::string& lfdNr) {
  return istVorhanden(feldKennung, zeilenIndex, lfdNr);
}

/// True at the first field that has the wanted status.
bool einFeldMitStatus(const FeldListe& felder, const char* satz, const std::string& zeitraum,
                      const std::string& zeilenIndex, const std::string& lfdNr,
                      std::int32_t status);

/// The case's own text, without a presence test.
const std::string& holeWert(const std::string& feldKennung, const std::string& zeilenIndex,
                            const std::string& lfdNr);

/// Without a presence test. `holeWertInt` reads an empty text as 0.
std::string holeWertText(const char* satz, const std::string& zeitraum,
                         const std::string& feldKennung, const std::string& zeilenIndex,
                         const std::string& lfdNr);
int holeWertInt(const char* satz, const std::string& zeitraum, const std::string& feldKennung,
                const std::string& zeilenIndex, const std::string& lfdNr);

/// 0 for a field that is absent or empty.
std::int64_t holeWertInt64(const char* satz, const std::string& zeitraum,
                           const std::string& feldKennung, const std::string& zeilenIndex,
                           const std::string& lfdNr);
double holeWertDouble(const char* satz, const std::string& zeitraum, const std::string& feldKennung,
                      const std::string& zeilenIndex, const std::string& lfdNr);
/// The same by numbers, and with the running number first.
double holeWertDoubleNr(const char* satz, const std::string& zeitraum,
                        const std::string& feldKennung, std::uint32_t lfdNr,
                        std::uint32_t zeilenIndex);

/// False for an absent field, which leaves `wert` as it was.
bool leseWertText(const char* satz, const std::string& zeitraum, const std::string& feldKennung,
                  const std::string& zeilenIndex, const std::string& lfdNr, std::string& wert);
bool leseWertInt(const char* satz, const std::string& zeitraum, const std::string& feldKennung,
                 const std::string& zeilenIndex, const std::string& lfdNr, int& wert);
bool leseWertInt64(const char* satz, const std::string& zeitraum, const std::string& feldKennung,
                   const std::string& zeilenIndex, const std::string& lfdNr, std::int64_t& wert);
bool leseWertDouble(const char* satz, const std::string& zeitraum, const std::string& feldKennung,
                    const std::string& zeilenIndex, const std::string& lfdNr, double& wert);

/// Stores a value in the case. `formular` and `art` are not read.
void setzeFeldWert(const char* satz, const std::string& zeitraum, const std::string& feldKennung,
                   const std::string& zeilenIndex, const std::string& lfdNr,
                   const std::string& formular, const std::string& art, const std::string& wert);
/// The same under another name.
void setzeFeldWertDirekt(const char* satz, const std::string& zeitraum,
                         const std::string& feldKennung, const std::string& zeilenIndex,
                         const std::string& lfdNr, const std::string& formular,
                         const std::string& art, const std::string& wert);

}  // namespace tamvorin
