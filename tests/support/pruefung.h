// What a test needs to stand in the host's place: a case, a collector, a logger and a dialog.
#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "kolt/pruef_ergebnis.h"
#include "koltutil/umgebung.h"
#include "support/mitschnitt.h"

namespace test {

/// "ID", "ID/ROW" or "ID/ROW/LFDNR" to the value.
using Werte = std::map<std::string, std::string>;
using Texte = std::vector<std::string>;

inline Veranlagungszeitraum vz(int jahr) { return {jahr, "YYYY"}; }
SteuerFallId fallId(int jahr, int unterfallart = 50);
void fuelle(kolt::host::Feldspeicher& felder, const Werte& werte);
Werte werteVon(kolt::host::Feldspeicher& felder);

/// A finding. The defaults are those of `meldeFehler`.
struct Fehler {
  int id;
  std::string felder;  ///< Joined by ";".
  std::string regel = "1";
  int lfdNr = 1;
  int zeile = 1;

  bool operator==(const Fehler&) const = default;
};
using Fehlerliste = std::vector<Fehler>;
std::ostream& operator<<(std::ostream& aus, const Fehler& fehler);

/// A case with its collector and its status, and the record of all that the host gets to see.
class Pruefung : public PruefErgebnis {
 public:
  explicit Pruefung(int jahr, const Werte& werte = {}, int unterfallart = 50);

  /// What has happened since the last call, separated by blanks. F stands for a KEY:
  ///   ?F  text?F  lit?F  key?F     hasFeldWert: with a pointer, a string, a literal, a key
  ///   wert:F  zahl:F  setze:F      getFeldWert, getFeldZahl, setFeldWert
  ///   liste!F  feld!F  ohne!       addFehler in its three forms
  ///   status                       the status has turned to 1
  std::string verlauf();

  bool addFehler(const RegelId& regel, const PruefErgebnisId& id, const std::string&) override;
  bool addFehler(const RegelId& regel, const PruefErgebnisId& id, std::int32_t,
                 const std::string& feld, std::int32_t lfdNr, std::int32_t zeile,
                 const std::string&) override;
  bool addFehler(const RegelId& regel, const PruefErgebnisId& id, const FeldSchluesselListe& felder,
                 std::int32_t, std::int32_t lfdNr, std::int32_t zeile, const std::string&) override;

  Unterfallart unterfallart;
  Veranlagungszeitraum zeitraum;
  BeobachteterFall<> fall;
  Fehlerliste fehler;
  int status = 0;
  bool antwort = true;  ///< What `addFehler` answers.

 private:
  bool merke(const std::string& form, Fehler neuer);
  void notiere(const std::string& ereignis);

  std::string verlauf_;
  bool statusNotiert_ = false;
};

/// Gives the host a logger and a dialog for as long as it lives, and keeps what they are told.
class Umgebung {
 public:
  explicit Umgebung(bool debug = true, bool mitDialog = false);
  Umgebung(const Umgebung&) = delete;
  ~Umgebung();

  /// The lines since the last call, each as its operation, a blank and its text.
  Texte log();

  Texte kategorien;  ///< In the order of their first line.
  std::vector<kolt::host::Dialogaufruf> dialog;

 private:
  Texte log_;
};

}  // namespace test
