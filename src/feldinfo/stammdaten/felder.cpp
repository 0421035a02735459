/*
 * Derives the field records of all years from the hand-kept lines while compiling, so that at run
 * time only a small container has to be pointed at them. For each year, the pointers are written
 * twice into one array: first form by form in list order, then again with the forms sorted by
 * name. Both runs point into the same pool, where a field has one record however many years it
 * spans.
 */
#include <array>
#include <mutex>
#include <type_traits>

#include "feldinfo/stammdaten/ableitung.h"

namespace tamVorin {
namespace {

using namespace stammdaten;

// `teileNachVordrucken` fills one entry per form in a fixed array, so the two sizes must agree.
static_assert(anzahlVordrucke == std::extent_v<decltype(t_feldjahr::vordrucke)>);

constexpr int anzahlFelder = [] {
  int anzahl = 0;
  for (int i = 0; i < anzahlZeilen; ++i) {
    anzahl += istFortsetzung(i) ? 0 : 1;
  }
  return anzahl;
}();

/// The year records, their pointer arrays, and the pool of field records that all years share.
struct Feldblock {
  t_feldjahr jahre[anzahlJahre]{};
  // Twice the yearly entries, one half for each of the two orders.
  const t_feld* zeiger[2 * anzahlJahreseintraege]{};
  t_feld pool[anzahlFelder]{};

  constexpr Feldblock() {
    Stand stand{zeiger, pool};
    int startIndex = 0;
    for (int jahr = erstesJahr; jahr <= letztesJahr; ++jahr) {
      t_feldjahr& satz = jahre[jahr - erstesJahr];
      schreibe(satz.jahrText, jahr);
      satz.jahr = jahr;
      satz.anzahlVordrucke = anzahlVordrucke;
      // Counts fields, not pointers: if the first year has 3 fields, the second starts at 3,
      // although 6 pointers precede it.
      satz.startIndex = startIndex;
      satz.felder = stand.naechsterZeiger;
      for (const Vordruck& vordruck : vordrucke) {
        // Must come before `trageEin`, which reads the record of each line from `satzDerZeile`.
        stand.legeSaetzeAn(jahr, vordruck);
        satz.anzahlFelder += stand.trageEin(jahr, vordruck);
      }
      // Only after the loop, or the name-ordered pointers would break up the run that
      // `satz.felder` describes.
      teileNachVordrucken(satz, stand);
      startIndex += satz.anzahlFelder;
    }
  }

 private:
  /// How far the block has been filled.
  struct Stand {
    const t_feld** naechsterZeiger;
    t_feld* naechsterSatz;
    const t_feld* satzDerZeile[anzahlZeilen]{};

    /// Adds those fields of a form to the pool that begin in a year.
    constexpr void legeSaetzeAn(int jahr, const Vordruck& vordruck) {
      for (int i = 0; i < anzahlZeilen; ++i) {
        if (feldzeilen[i].vordruck != vordruck.sortId || feldzeilen[i].von != jahr) {
          continue;
        }
        if (istFortsetzung(i)) {
          // The line before began in an earlier year, so its record is already set. Lines for
          // 2000-2004 and 2005-2010 thus share one record.
          satzDerZeile[i] = satzDerZeile[i - 1];
        } else {
          naechsterSatz->sortId = vordruck.sortId;
          schreibe(naechsterSatz->feldkennung, feldzeilen[i].feldkennung);
          satzDerZeile[i] = naechsterSatz++;
        }
      }
    }

    /// Appends pointers to the fields that a form has in a year, and answers how many.
    constexpr int trageEin(int jahr, const Vordruck& vordruck) {
      int anzahl = 0;
      for (int i = 0; i < anzahlZeilen; ++i) {
        if (feldzeilen[i].vordruck == vordruck.sortId && giltIn(feldzeilen[i], jahr)) {
          *naechsterZeiger++ = satzDerZeile[i];
          ++anzahl;
        }
      }
      return anzahl;
    }
  };

  static constexpr void teileNachVordrucken(t_feldjahr& satz, Stand& stand) {
    auto nachNamen = std::to_array(vordrucke);
    std::sort(nachNamen.begin(), nachNamen.end(),
              [](const Vordruck& a, const Vordruck& b) { return a.name < b.name; });
    t_feldvordruck* liste = satz.vordrucke;
    for (const Vordruck& vordruck : nachNamen) {
      schreibe(liste->vordruckName, vordruck.name);
      liste->felder = stand.naechsterZeiger;
      // Not added to `satz.anzahlFelder`, since these fields have been counted already.
      liste->anzahlFelder = stand.trageEin(satz.jahr, vordruck);
      ++liste;
    }
  }
};

constexpr Feldblock block;

FeldDataContainer container;
std::once_flag eingerichtet;

}  // namespace

void initFeldDataContainer() { container = {anzahlJahre, block.jahre}; }

FeldDataContainer* getFeldDataContainer() {
  std::call_once(eingerichtet, initFeldDataContainer);
  return &container;
}

}  // namespace tamVorin
