/*
 * Runs the whole check of one case as a fixed sequence: copy the header, test it, normalise
 * values, apply the rules, write internal values. `plausiPruefung` first publishes the case and
 * the result object through process-wide pointers, then lets a temporary `Prueflauf` do the work.
 * A failed header test ends the run early, whereas a failed rule check does not keep the internal
 * values from being written.
 */
#include "check/plausi_pruefung.h"

#include <string_view>

#include "check/fallsaetze.h"
#include "check/fortschritt.h"
#include "check/interne_werte.h"
#include "check/normalisierung.h"
#include "check/ordnungsbegriff.h"
#include "check/vorsatz.h"
#include "kolt/dialog.h"
#include "kolt/latin1.h"
#include "kolt/protokoll.h"
#include "rules/logische_plausipruefung.h"
#include "runtime/feldzugriff.h"

namespace tamvorin {
namespace {

/// One run of the check.
class Prueflauf {
 public:
  Prueflauf(kolt::data::KoltSteuerFallBase& fall, const Unterfallart& unterfallart,
            const Veranlagungszeitraum& zeitraum, PruefErgebnis& ergebnis)
      : fall_(fall), unterfallart_(unterfallart), zeitraum_(zeitraum), ergebnis_(ergebnis) {}

  bool pruefe() {
    oeffneDialog();
    liesKopf();
    // Must stay ahead of the formal check, the first step that changes the case. On this early
    // exit `steuerIdSatz_` is still null.
    if (!checkVorsatz(fall_, unterfallart_, zeitraum_, ergebnis_)) {
      dialog_.schliesse();
      return false;
    }
    // Has to come before the formal and logical checks and `ergaenzeFall`, which all dereference
    // `steuerIdSatz_`.
    liesSteuerId();
    const bool formalOk = pruefeFormal();
    const bool bestanden = pruefeLogisch(formalOk);
    ergaenzeFall(bestanden);

    log(rahmen, "Plausibilitaetspruefung beendet  - Fehler koennen ausgewertet werden");
    dialog_.schliesse();
    return bestanden;
  }

  // Static and public, so that `plausiPruefung` can log before a run exists.
  static void log(const char* kontext, const char* text) {
    kolt::logger::Protokoll(getDriverLogger()).log(kontext, text);
  }

 private:
  static constexpr const char* rahmen = "Plausi UST";
  static constexpr const char* schritt = "Plausi Jahressteuern";

  void oeffneDialog() {
    if (!einstellungen_.basisNoMessageboxes()) {
      log(rahmen, "Initialisiere Dialog");
      dialog_.oeffne();
      log(rahmen, "Initialisiere Dialog beendet");
    }
  }

  void liesKopf() {
    log(rahmen, "Transformiere KoltErklSteuerFall in DBEndsV");
    // A snapshot from before the normalisation: the case code and `angabe2` used later are the
    // ones read here.
    fuelleDBEndsV(fall_, &kopf_);
    log(rahmen, "Transformierung beendet");
  }

  void liesSteuerId() {
    steuerIdSatz_ = erzeugeSteuerIdSatz(fall_);
    dialog_.zeige(5, "Status :", "Grundangaben geprüft. Prüfung auf doppelte Angaben ..."_latin1);
    log(schritt, "Grundangaben wurden geprueft");
  }

  bool pruefeFormal() {
    dialog_.zeige(25, "Status:", "Formale Prüfung ..."_latin1);
    log(schritt, "Pruefung auf formale Plausibilitaet");
    // Four characters are the year: "200203" gives "2002".
    const std::string jahrText = zeitraum_.text.substr(0, 4);
    const bool ok = formalePlausipruefung(fall_, unterfallart_, zeitraum_, steuerIdSatz_->zeichen(),
                                          jahrText.c_str(), kopf_.angabe2) == 0;
    log(schritt, ok ? "Pruefung auf formale Plausibilitaet: Fehlerfrei beendet."
                    : "Pruefung auf formale Plausibilitaet: FEHLER bei formaler Prüfung."_latin1);
    return ok;
  }

  bool pruefeLogisch(bool formalOk) {
    dialog_.zeige(55, "Status:", "Logische Prüfung ..."_latin1);
    log(schritt, "Pruefung auf logische Plausibilitaet");
    log(schritt, "Start: -- Logische Plausibilitätsprüfung --"_latin1);
    // Only the value 1 means failed; if the rules leave the 0 or set another number, the case
    // passes.
    int fehlerStatus = 0;
    if (formalOk) {
      logischePlausipruefung(fall_, steuerIdSatz_->zeichen(), zeitraum_, ergebnis_, &fehlerStatus);
    }
    log(schritt, "Ende: -- Logische Plausibilitätsprüfung --"_latin1);
    return formalOk && fehlerStatus != 1;
  }

  void ergaenzeFall(bool bestanden) {
    dialog_.zeige(80, "Status", "Setzen interner Daten ...");
    log(schritt, "Setzen von internen Werten");
    const std::string angabe11 = fall_.getAngabe11();
    setzeInterneWerte(fall_, zeitraum_, kopf_, *steuerIdSatz_, angabe11);
    // Comes after `setzeInterneWerte`, because it replaces the tax number in the case, while
    // `steuerIdSatz_`, which that function passes on with its fields, still holds the previous
    // one.
    if (bestanden && std::string_view(kopf_.fallKennung) == "O") {
      KoltOrdnungsBegriffUst().erzeugeOrdnungsBegriff(fall_, angabe11, unterfallart_, zeitraum_);
    }
  }

  kolt::data::KoltSteuerFallBase& fall_;
  const Unterfallart& unterfallart_;
  const Veranlagungszeitraum& zeitraum_;
  PruefErgebnis& ergebnis_;

  kolt::koltutil::Einstellungen einstellungen_;
  DBEndsV kopf_{};
  std::unique_ptr<SteuerIdSatz> steuerIdSatz_;
  Fortschritt dialog_;
};

}  // namespace

bool plausiPruefung(kolt::data::KoltSteuerFallBase& fall, const Unterfallart& unterfallart,
                    const Veranlagungszeitraum& zeitraum, PruefErgebnis& ergebnis, void*, void*) {
  Prueflauf::log("Plausi USt", "Check Vorsatz");
  // Both pointers must be set before `pruefe`, since the rules and `setzeInterneWerte` depend on
  // them. A nested or parallel call would redirect them in the middle of a run.
  aktuellerSteuerfall = &fall;
  aktuellesPruefErgebnis = &ergebnis;
  // The temporary lives until the end of this statement; if `pruefe` throws, destroying it closes
  // the dialog.
  return Prueflauf(fall, unterfallart, zeitraum, ergebnis).pruefe();
}

kolt::logger::Logger* getDriverLogger() {
  return kolt::logger::Logger::getInstance("tamvorin.TamVorin");
}

}  // namespace tamvorin
