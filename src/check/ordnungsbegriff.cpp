/*
 * Builds a substitute tax number from the case's own data and stores it in the case. The parts are
 * joined in a fixed order: year, name key, two digits, `angabe11`. Because missing digits are
 * drawn at random, two runs over the same case can give different numbers.
 */
#include "check/ordnungsbegriff.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "runtime/namenskuerzel.h"
#include "runtime/wertpruefungen.h"

namespace tamvorin {
namespace {

// Without 0, so a drawn digit is from 1 to 9.
constexpr std::string_view ersatzZiffern = "123456789";

std::string wert(const kolt::data::KoltSteuerFallBase& fall, const char* feldKennung) {
  bool gefunden = false;
  return fall.getFeldWert(&gefunden, feldKennung, 1, 1);
}

/// The last two digits of the first number in `text`, filled up in front with drawn ones.
std::string zweiZiffern(std::string_view text) {
  // `substr` throws for a start beyond the end, so "not found" is mapped to the size, which gives
  // an empty number.
  const std::string_view abZahl = text.substr(std::min(text.find_first_of(ziffern), text.size()));
  const std::string_view zahl = abZahl.substr(0, abZahl.find_first_not_of(ziffern));

  std::string ergebnis;
  // Tens first, then units: "Weg 127 a" gives "27", "7" gives a drawn digit and then 7, and a text
  // without digits gives two drawn ones.
  for (const std::size_t vonHinten : {2U, 1U}) {
    // Never seeded here: the generator belongs to the host's process.
    ergebnis += vonHinten <= zahl.size()
                    ? zahl[zahl.size() - vonHinten]
                    : ersatzZiffern[static_cast<std::size_t>(std::rand()) % ersatzZiffern.size()];
  }
  return ergebnis;
}

}  // namespace

void KoltOrdnungsBegriffUst::erzeugeOrdnungsBegriff(kolt::data::KoltSteuerFallBase& fall,
                                                    const std::string& angabe11,
                                                    const Unterfallart& unterfallart,
                                                    const Veranlagungszeitraum& zeitraum) {
  std::string nummer = long2String(fall.getJahr());
  nummer += erzeugeNamensKuerzel(wert(fall, "3000901"), 4);
  nummer += zweiZiffern(wert(fall, "3001201"));
  nummer += angabe11;

  const SteuerId& bisher = fall.steuerFallId.steuerId;
  // Copies the other two identifiers before `setSteuerFallId` replaces the identity that `bisher`
  // refers to.
  const SteuerId neu(SteuerNummer(nummer), bisher.kennung2, bisher.kennung3);
  fall.setSteuerFallId(SteuerFallId(neu, unterfallart, zeitraum));

  if (zeitraum.jahr >= 1999 && zeitraum.jahr <= 2010) {
    fall.setFeldWert(FeldSchluessel(0, "3000302", 1, 1), "siehe Seite 2 ff.", 1);
  }
}

}  // namespace tamvorin
