/*
 * Rewrites field values in place, in two passes. The first upper-cases one field at fixed
 * positions; the second walks all values that the case's iterator yields and picks a conversion by
 * the type character in the field's metadata. The year decides whether the second pass runs and
 * whether it also strips leading zeros.
 */
#include "check/normalisierung.h"

#include <memory>
#include <string_view>

#include "kolt/protokoll.h"
#include "kolt/services.h"

namespace tamvorin {
namespace {

using kolt::data::KoltSteuerFallBase;
using Umformung = std::string (*)(const std::string&);

constexpr int letztesNormalisiertesJahr = 2007;
constexpr int erstesJahrOhneFuehrendeNullen = 2003;

kolt::logger::Protokoll protokoll() { return kolt::logger::Protokoll(getFormalPlausiLogger()); }

void schreibeGross(KoltSteuerFallBase& fall, const char* feldKennung) {
  // Covers 2 running numbers with 12 rows each; a value at another position keeps its case.
  for (std::uint8_t lfdNr = 1; lfdNr <= 2; ++lfdNr) {
    for (std::uint8_t zeile = 1; zeile <= 12; ++zeile) {
      if (fall.hasFeldWert(feldKennung, lfdNr, zeile)) {
        bool gefunden = true;
        const std::string gross = toupper(fall.getFeldWert(&gefunden, feldKennung, lfdNr, zeile));
        // The key takes the row before the running number, the reverse of `hasFeldWert` and
        // `getFeldWert`. Swapping them would store the text at another position.
        fall.setFeldWert(FeldSchluessel(0, feldKennung, zeile, lfdNr), gross, 1);
      }
    }
  }
}

/// Null for a type that is no number.
Umformung normalformFuer(char typZeichen) {
  // `formatNumeric` is overloaded; the return type `Umformung` selects the version with one
  // argument.
  if (std::string_view("GMNOU").find(typZeichen) != std::string_view::npos) {
    return formatNumeric;
  }
  if (std::string_view("%FPRSV").find(typZeichen) != std::string_view::npos) {
    return formatFloat;
  }
  return nullptr;
}

void formeUm(KoltSteuerFallBase& fall, const FeldWertIterator& wert, Umformung umformung) {
  const std::string neu = umformung(wert.getWert());
  // A value that is already in its target form is not written again.
  if (neu != wert.getWert()) {
    fall.setFeldWert(wert.getFeldSchluessel(), neu, 1);
  }
}

void normalisiere(KoltSteuerFallBase& fall, const FeldWertIterator& wert, UfaVzDatenService& daten,
                  int jahr) {
  kolt::data::KennzahlMetaInformation meta;
  if (!daten.getKennzahlMetaInformation(wert.getFeldSchluessel(), meta) || !meta.format) {
    return;
  }
  if (const Umformung normalform = normalformFuer(meta.format->get())) {
    formeUm(fall, wert, normalform);
    // For 2003 to 2007 both conversions run, up to 2002 just the first. The second fetches the
    // value from the iterator again, so it relies on `getWert` reflecting what was just stored.
    if (jahr >= erstesJahrOhneFuehrendeNullen && !meta.hatFuehrende0) {
      formeUm(fall, wert, trimLeadingZero);
    }
  }
}

bool stehtAufWert(FeldWertIterator& iterator) {
  // Set on each loop test, including the one that ends the loop, before the state is read.
  iterator.zustandAbgefragt = true;
  return iterator.zustand == FeldWertIterator::aufWert;
}

}  // namespace

int formalePlausipruefung(KoltSteuerFallBase& fall, const Unterfallart& unterfallart,
                          const Veranlagungszeitraum& zeitraum, const char*, const char* jahrText,
                          const char*) {
  constexpr const char* name = "formalePlausipruefung(..)";
  protokoll().enter(name);
  schreibeGross(fall, "0200003");

  // The host is asked for both, also in the years that need neither.
  FeldWertIterator* const wert = fall.getFeldWertIterator();
  // The service is deleted on every way out of this function.
  const std::unique_ptr<UfaVzDatenService> daten(
      kolt::service::getUfaVzDatenService(unterfallart, zeitraum));

  const int jahr = string2Int(jahrText);
  if (jahr <= letztesNormalisiertesJahr && wert != nullptr && daten != nullptr) {
    for (; stehtAufWert(*wert); wert->weiter()) {
      protokoll().debug([&] {
        return std::string("Zeitraum:") + jahrText + " Feldkennung: " + wert->getFeldKennung();
      });
      normalisiere(fall, *wert, *daten, jahr);
    }
  }
  protokoll().leave(name);
  return 0;
}

kolt::logger::Logger* getFormalPlausiLogger() {
  return kolt::logger::Logger::getInstance("lornq42.CheckFormalePlausi");
}

}  // namespace tamvorin
