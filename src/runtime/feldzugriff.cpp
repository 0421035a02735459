/*
 * Carries the text addresses that rules use to the case of the running check, and turns the texts
 * it answers into numbers. Row and running number are parsed anew at each call, and
 * `aktuellerSteuerfall` must be set before the first one. `holeWert` is the one place that fetches
 * a value; the readers wrap it, and some ask `istVorhanden` first so that an absent field is never
 * fetched. Writing builds a key from the same texts.
 */
#include "runtime/feldzugriff.h"

#include <algorithm>
#include <functional>

namespace tamvorin {
namespace {

// `Zahl` is deduced from what the converter returns, so both branches have one type. An empty text
// never reaches the converter.
template <class Zahl>
Zahl alsZahl(const std::string& text, Zahl (&wandle)(const std::string&)) {
  return text.empty() ? Zahl{} : wandle(text);
}

/// At least `stellen` digits. The host's `formatNumeric` promises nothing for a longer number.
std::string mitNullen(std::uint32_t zahl, std::size_t stellen) {
  // With 2 digits wanted, 7 gets 2 - 1 = 1 zero and becomes "07", while 123 gets 2 - 2 = 0 and
  // stays whole. Without the `min`, the unsigned difference would wrap around for 123.
  const std::string ziffern = std::to_string(zahl);
  return std::string(stellen - std::min(stellen, ziffern.size()), '0') + ziffern;
}

template <class Wert, class Wandlung>
bool lese(const std::string& feldKennung, const std::string& zeilenIndex, const std::string& lfdNr,
          Wert& wert, const Wandlung& wandle) {
  if (!istVorhanden(feldKennung, zeilenIndex, lfdNr)) {
    return false;
  }
  // The converter sees a present but empty text here, because this path does not go through
  // `alsZahl`.
  wert = wandle(holeWert(feldKennung, zeilenIndex, lfdNr));
  return true;
}

}  // namespace

kolt::data::KoltSteuerFallBase* aktuellerSteuerfall = nullptr;
PruefErgebnis* aktuellesPruefErgebnis = nullptr;

bool einFeldMitStatus(const FeldListe& felder, const char*, const std::string&,
                      const std::string& zeilenIndex, const std::string& lfdNr,
                      std::int32_t status) {
  // An empty list gives false for either status, and fields after the first match are not asked
  // for.
  return std::ranges::any_of(felder, [&](const std::string& feld) {
    return (istVorhanden(feld, zeilenIndex, lfdNr) ? statusVorhanden : statusFehlt) == status;
  });
}

const std::string& holeWert(const std::string& feldKennung, const std::string& zeilenIndex,
                            const std::string& lfdNr) {
  // The host's answer on presence is dropped, so a caller who has to tell absent from empty asks
  // `istVorhanden`.
  bool gefunden = false;
  const std::int32_t lfd = string2Long(lfdNr);
  const std::int32_t zeile = string2Long(zeilenIndex);
  // Both numbers have the same type, so swapping them would still compile: row "02" of "00001"
  // must arrive as 1, 2.
  return aktuellerSteuerfall->getFeldWert(&gefunden, feldKennung, lfd, zeile);
}

std::string holeWertText(const char*, const std::string&, const std::string& feldKennung,
                         const std::string& zeilenIndex, const std::string& lfdNr) {
  return holeWert(feldKennung, zeilenIndex, lfdNr);
}

int holeWertInt(const char*, const std::string&, const std::string& feldKennung,
                const std::string& zeilenIndex, const std::string& lfdNr) {
  return alsZahl(holeWert(feldKennung, zeilenIndex, lfdNr), string2Int);
}

std::int64_t holeWertInt64(const char*, const std::string&, const std::string& feldKennung,
                           const std::string& zeilenIndex, const std::string& lfdNr) {
  return istVorhanden(feldKennung, zeilenIndex, lfdNr)
             ? alsZahl(holeWert(feldKennung, zeilenIndex, lfdNr), string2Int64)
             : 0;
}

double holeWertDouble(const char*, const std::string&, const std::string& feldKennung,
                      const std::string& zeilenIndex, const std::string& lfdNr) {
  return istVorhanden(feldKennung, zeilenIndex, lfdNr)
             ? alsZahl(holeWert(feldKennung, zeilenIndex, lfdNr), string2Double)
             : 0.0;
}

double holeWertDoubleNr(const char* satz, const std::string& zeitraum,
                        const std::string& feldKennung, std::uint32_t lfdNr,
                        std::uint32_t zeilenIndex) {
  // The parameters come number first, the call goes row first: `lfdNr` 3 in row 12 becomes "12",
  // "00003".
  return holeWertDouble(satz, zeitraum, feldKennung, mitNullen(zeilenIndex, 2),
                        mitNullen(lfdNr, 5));
}

bool leseWertText(const char*, const std::string&, const std::string& feldKennung,
                  const std::string& zeilenIndex, const std::string& lfdNr, std::string& wert) {
  return lese(feldKennung, zeilenIndex, lfdNr, wert, std::identity());
}

bool leseWertInt(const char*, const std::string&, const std::string& feldKennung,
                 const std::string& zeilenIndex, const std::string& lfdNr, int& wert) {
  return lese(feldKennung, zeilenIndex, lfdNr, wert, string2Int);
}

bool leseWertInt64(const char*, const std::string&, const std::string& feldKennung,
                   const std::string& zeilenIndex, const std::string& lfdNr, std::int64_t& wert) {
  return lese(feldKennung, zeilenIndex, lfdNr, wert, string2Int64);
}

bool leseWertDouble(const char*, const std::string&, const std::string& feldKennung,
                    const std::string& zeilenIndex, const std::string& lfdNr, double& wert) {
  return lese(feldKennung, zeilenIndex, lfdNr, wert, string2Double);
}

void setzeFeldWert(const char*, const std::string&, const std::string& feldKennung,
                   const std::string& zeilenIndex, const std::string& lfdNr, const std::string&,
                   const std::string&, const std::string& wert) {
  // The key is given the row before the running number, unlike `getFeldWert`. A negative number
  // would turn into a huge unsigned one in the cast.
  const FeldSchluessel schluessel(0, feldKennung,
                                  static_cast<std::uint32_t>(string2Long(zeilenIndex)),
                                  static_cast<std::uint32_t>(string2Long(lfdNr)));
  aktuellerSteuerfall->setFeldWert(schluessel, wert, 1);
}

void setzeFeldWertDirekt(const char* satz, const std::string& zeitraum,
                         const std::string& feldKennung, const std::string& zeilenIndex,
                         const std::string& lfdNr, const std::string& formular,
                         const std::string& art, const std::string& wert) {
  setzeFeldWert(satz, zeitraum, feldKennung, zeilenIndex, lfdNr, formular, art, wert);
}

}  // namespace tamvorin
