#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "kolt/feld_pruefungen.h"
#include "rules/konstanten.h"
#include "runtime/feldzugriff.h"
#include "runtime/meldungen.h"

namespace tamvorin {

/// The words that rules are written in: questions about row 1 of running number 1, and reports.
///
/// The host sees every question and the form in which it is put, so nothing is remembered, and
/// `vorhanden` and `vorhandenDirekt` must not be exchanged for one another.
class Regelkontext {
 public:
  /// `fall` and `ergebnis` must be the objects that the runtime's two pointers point to.
  Regelkontext(kolt::data::KoltSteuerFallBase& fall, const char* steuerIdSatz,
               const Veranlagungszeitraum& zeitraum, PruefErgebnis& ergebnis, int* fehlerStatus)
      : fall_(fall),
        satz_(steuerIdSatz),
        jahr_(zeitraum.jahr),
        zeitraum_(zeitraum.text),
        ergebnis_(ergebnis),
        fehlerStatus_(fehlerStatus) {}

  kolt::data::KoltSteuerFallBase& fall() const { return fall_; }
  PruefErgebnis& ergebnis() const { return ergebnis_; }
  int* fehlerStatus() const { return fehlerStatus_; }

  bool gilt(Jahre jahre) const { return jahre.von <= jahr_ && jahr_ <= jahre.bis; }

  // Questions through the runtime.

  bool vorhanden(FeldId feld) const {
    return feldVorhanden(satz_, zeitraum_, feld.text(), zeile_, lfdNr_);
  }
  bool einesVorhanden(Felder felder) const {
    return std::ranges::any_of(felder, [this](FeldId feld) { return vorhanden(feld); });
  }
  /// The value up to its first NUL.
  std::string text(FeldId feld) const;
  /// The whole value.
  std::string rohtext(FeldId feld) const;
  double betrag(FeldId feld) const;
  std::int64_t ganzeZahl(FeldId feld) const;

  // Questions put to the host directly.

  bool vorhandenDirekt(FeldId feld) const { return fall_.hasFeldWert(feld.literal(), 1, 1); }
  bool einesGezaehlt(const FeldSchluesselListe& felder) const {
    return getAnzahl(fall_, felder, 1, 1) != 0;
  }
  KoltNumber zahl(FeldId feld, bool& gefunden) const;

  // Reports. Most rules set the status before they report, and a few after it.

  void setzeStatus() { *fehlerStatus_ = 1; }
  /// Sets the status, and reports each field.
  void beanstande(Id id, Felder felder);
  /// Sets the status, asks for each field again, and reports it if it is present.
  void beanstandeVorhandene(Id id, Felder felder);
  /// Sets the status, and reports without naming a field.
  void beanstandeOhneFeld(Id id);
  /// Sets the status, and reports to the collector directly, under an empty rule name.
  void beanstandeDirekt(Id id, FeldId feld);

 private:
  void melde(Id id, const std::string& feld);

  kolt::data::KoltSteuerFallBase& fall_;
  const char* satz_;
  int jahr_;
  std::string zeitraum_;
  PruefErgebnis& ergebnis_;
  int* fehlerStatus_;
  std::string zeile_ = "01";
  std::string lfdNr_ = "00001";
};

FeldSchluessel schluessel(FeldId feld);
/// `felder` must not be empty.
FeldSchluesselListe schluesselListe(Felder felder);

}  // namespace tamvorin
