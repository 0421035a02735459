/*
 * Checks the bank fields of one return and reports a finding for each field that a broken rule
 * names. The entry function binds the case, the collector and the status pointer into a
 * short-lived object, then has it check single values, groups of fields and, from 2011, two
 * further fields. No check stops a later one, so one return can break several rules.
 */
#include "runtime/bankverbindung.h"

#include <initializer_list>
#include <optional>
#include <string>

#include "kolt/feld_pruefungen.h"
#include "runtime/gruppen.h"
#include "runtime/meldungen.h"
#include "runtime/wertpruefungen.h"

namespace tamvorin {
namespace {

constexpr const char* knr = "3200902";
constexpr const char* blz = "3200903";
constexpr const char* iban = "3201001";
constexpr const char* bic = "3201002";

// These lists repeat the ids above as text joined by semicolons, so a changed id must be changed
// in both places.
constexpr const char* knrUndBlz = "3200902;3200903";
constexpr const char* ibanUndBic = "3201001;3201002";
constexpr const char* vierBankfelder = "3200902;3200903;3201001;3201002";
constexpr const char* fuenfBankfelder = "3200901;3200902;3200903;3201001;3201002";

constexpr std::size_t laengeBlz = 8;

struct Bankpruefung {
  const kolt::data::KoltSteuerFallBase& fall;
  PruefErgebnis& ergebnis;
  int* fehlerStatus;

  void pruefeWerte() const {
    // A field that is not given is skipped here; gaps are a matter for `pruefeGruppen`.
    if (const auto nummer = wert(knr)) {
      int fehlercode = 0;
      if (!nurErlaubteZeichen(*nummer, &fehlercode)) {
        beanstande(30601, "USt_KNR_Eingabe", {knr});
      }
      if (!enthaeltZiffer(*nummer, &fehlercode)) {
        beanstande(30602, "USt_KNR_Eingabe_min_1_Zeichen", {knr});
      }
    }
    if (const auto nummer = wert(blz)) {
      // Wrong characters and wrong length share one finding: "1234567" fails because it has seven
      // characters, not eight.
      if (nummer->find_first_not_of(ziffern) != std::string::npos || nummer->size() != laengeBlz) {
        beanstande(30603, "USt_BLZ_Eingabe", {blz});
      }
    }
  }

  void pruefeGruppen() const {
    // One field from each pair is enough, yet all four are reported, given or not.
    if (gegeben(knrUndBlz) && gegeben(ibanUndBic)) {
      beanstande(30610, "USt_Bankverbindung_KNR_BLZ", {knr, blz, iban, bic});
    }
    if (istTeilweiseGegeben(fall, FeldSchluesselListe(knrUndBlz))) {
      beanstande(30611, "USt_KNR_BLZ", {knr, blz});
    }
    if (istTeilweiseGegeben(fall, FeldSchluesselListe(ibanUndBic))) {
      beanstande(30612, "USt_IBAN_BIC", {iban, bic});
    }
    if (!fall.hasFeldWert(std::string("3200901"), 1, 1) && gegeben(vierBankfelder)) {
      beanstande(30613, "USt_Bankverbindungsdaten", {"3200901"});
    }
  }

  void pruefeAb2011() const {
    // The list of five includes 3200901, so that field alone already calls for one of these two.
    if (!fall.hasFeldWert("3200904", 1, 1) && !fall.hasFeldWert("3200905", 1, 1) &&
        gegeben(fuenfBankfelder)) {
      beanstande(30614, "", {"3200904", "3200905"});
    }
    // Together with the rule above, exactly one of the two must be given once a bank field is.
    if (fall.hasFeldWert("3200904", 1, 1) && fall.hasFeldWert("3200905", 1, 1)) {
      beanstande(30615, "", {"3200904", "3200905"});
    }
  }

  std::optional<std::string> wert(const std::string& feld) const {
    if (!fall.hasFeldWert(feld, 1, 1)) {
      return std::nullopt;
    }
    bool gefunden = false;
    return fall.getFeldWert(&gefunden, feld, 1, 1);
  }

  bool gegeben(const char* gruppe) const {
    return getAnzahl(fall, FeldSchluesselListe(gruppe), 1, 1) > 0;
  }

  // Writes through `fehlerStatus` without a test, so the pointer must not be null.
  void beanstande(std::int32_t id, const char* regelName,
                  std::initializer_list<const char*> felder) const {
    *fehlerStatus = 1;
    for (const char* feld : felder) {
      meldeUnterNamen(ergebnis, regelName, id, feld);
    }
  }
};

}  // namespace

void pruefeBankverbindung(const kolt::data::KoltSteuerFallBase& fall, int jahr,
                          PruefErgebnis& ergebnis, int* fehlerStatus) {
  const Bankpruefung pruefung{fall, ergebnis, fehlerStatus};
  pruefung.pruefeWerte();
  pruefung.pruefeGruppen();
  if (jahr >= 2011) {
    pruefung.pruefeAb2011();
  }
}

}  // namespace tamvorin
