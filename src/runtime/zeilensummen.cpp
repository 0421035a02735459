#include "runtime/zeilensummen.h"

#include <optional>

#include "runtime/meldungen.h"
#include "runtime/summen.h"
#include "runtime/vergleiche.h"
#include "runtime/vorhandensein.h"
#include "runtime/zeilen.h"

namespace tamvorin {
namespace {

constexpr const char* summenZeile = "01";
constexpr std::int32_t abgeschaltet = 0;

/// What becomes of a total without items, and of items without a total.
enum class FehlendeSeite { wirdUebergangen, zaehltAlsNull };

struct Summenpruefung {
  FehlendeSeite fehlendeSeite;
  const std::string& summe;
  const char* satz;
  const std::string& zeitraum;
  const std::string& lfdNr;
  int* fehlerStatus;
  std::int32_t id2005;
  std::int32_t id2007;
  bool mehrzeilig;

  /// `minus` is null for the forms with one list, which put no questions about a second one.
  void pruefe(const FeldListe& plus, const FeldListe* minus) const {
    std::optional<double> plusSumme;
    std::optional<double> minusSumme;
    fuerJedeZeile(1, mehrzeilig ? letzteZeile : 1, [&](int nummer) {
      const std::string zeile = zeilenText(nummer);
      addiere(plus, zeile, plusSumme);
      if (minus != nullptr) {
        addiere(*minus, zeile, minusSumme);
      }
    });
    // One form reads the total even when no row counted. That finds nothing, but the host sees it.
    const bool immer = minus != nullptr && fehlendeSeite == FehlendeSeite::zaehltAlsNull;
    if (plusSumme || minusSumme || immer) {
      vergleiche(plusSumme.value_or(0.0) - minusSumme.value_or(0.0));
    }
  }

  void addiere(const FeldListe& posten, const std::string& zeile,
               std::optional<double>& bisher) const {
    const FeldListe tor{summe};
    if (fehlendeSeite == FehlendeSeite::zaehltAlsNull) {
      if (alleVorhandenOderEinesVorhanden(tor, summenZeile, posten, zeile, satz, zeitraum, lfdNr)) {
        bisher = bisher.value_or(0.0) + summeDouble(posten, zeile, satz, zeitraum, lfdNr);
      }
    } else if (alleVorhandenEinesVorhanden(tor, summenZeile, posten, zeile, satz, zeitraum,
                                           lfdNr)) {
      bisher = bisher.value_or(0.0) +
               summeMitDouble(tor, summenZeile, posten, zeile, satz, zeitraum, lfdNr);
    }
  }

  void vergleiche(double errechnet) const {
    const int jahr = string2Int(zeitraum);
    const double angegeben = holeWertDouble(satz, zeitraum, summe, summenZeile, lfdNr);
    if ((jahr == 2005 || jahr == 2006) && id2005 != abgeschaltet &&
        !istGleichToleranz201(angegeben, errechnet)) {
      beanstande(id2005);
    } else if (jahr >= 2007 && !istGleich(angegeben, errechnet)) {
      beanstande(id2007);
    }
  }

  void beanstande(std::int32_t id) const {
    *fehlerStatus = 1;
    const auto melde =
        fehlendeSeite == FehlendeSeite::zaehltAlsNull ? meldeFehlerFeld : meldeFehler;
    melde(satz, zeitraum, summe, summenZeile, lfdNr, id, 0);
  }
};

constexpr auto uebergehen = FehlendeSeite::wirdUebergangen;
constexpr auto alsNull = FehlendeSeite::zaehltAlsNull;

}  // namespace

void pruefeSummeZweiListen(const FeldListe& plus, const FeldListe& minus, const std::string& summe,
                           const char* satz, const std::string& zeitraum, const std::string& lfdNr,
                           int* fehlerStatus, std::int32_t id2005, std::int32_t id2007,
                           bool mehrzeilig) {
  Summenpruefung{uebergehen, summe, satz, zeitraum, lfdNr, fehlerStatus, id2005, id2007, mehrzeilig}
      .pruefe(plus, &minus);
}

void pruefeSummeListe(const FeldListe& posten, const std::string& summe, const char* satz,
                      const std::string& zeitraum, const std::string& lfdNr, int* fehlerStatus,
                      std::int32_t id2005, std::int32_t id2007, bool mehrzeilig) {
  Summenpruefung{uebergehen, summe, satz, zeitraum, lfdNr, fehlerStatus, id2005, id2007, mehrzeilig}
      .pruefe(posten, nullptr);
}

void pruefeSummeListeAb2007(const FeldListe& posten, const std::string& summe, const char* satz,
                            const std::string& zeitraum, const std::string& lfdNr,
                            int* fehlerStatus, std::int32_t id2007, bool mehrzeilig) {
  pruefeSummeListe(posten, summe, satz, zeitraum, lfdNr, fehlerStatus, abgeschaltet, id2007,
                   mehrzeilig);
}

void pruefeSummeFeld(const std::string& posten, const std::string& summe, const char* satz,
                     const std::string& zeitraum, const std::string& lfdNr, int* fehlerStatus,
                     std::int32_t id2005, std::int32_t id2007, bool mehrzeilig) {
  pruefeSummeListe({posten}, summe, satz, zeitraum, lfdNr, fehlerStatus, id2005, id2007,
                   mehrzeilig);
}

void pruefeSummeFeldAb2007(const std::string& posten, const std::string& summe, const char* satz,
                           const std::string& zeitraum, const std::string& lfdNr, int* fehlerStatus,
                           std::int32_t id2007, bool mehrzeilig) {
  pruefeSummeListeAb2007({posten}, summe, satz, zeitraum, lfdNr, fehlerStatus, id2007, mehrzeilig);
}

void pruefeSummeZweiListenFeld(const FeldListe& plus, const FeldListe& minus,
                               const std::string& summe, const char* satz,
                               const std::string& zeitraum, const std::string& lfdNr,
                               int* fehlerStatus, std::int32_t id2005, std::int32_t id2007,
                               bool mehrzeilig) {
  Summenpruefung{alsNull, summe, satz, zeitraum, lfdNr, fehlerStatus, id2005, id2007, mehrzeilig}
      .pruefe(plus, &minus);
}

void pruefeSummeZweiListenAb2007(const FeldListe& plus, const FeldListe& minus,
                                 const std::string& summe, const char* satz,
                                 const std::string& zeitraum, const std::string& lfdNr,
                                 int* fehlerStatus, std::int32_t id2007, bool mehrzeilig) {
  pruefeSummeZweiListenFeld(plus, minus, summe, satz, zeitraum, lfdNr, fehlerStatus, abgeschaltet,
                            id2007, mehrzeilig);
}

void pruefeSummeListeFeld(const FeldListe& posten, const std::string& summe, const char* satz,
                          const std::string& zeitraum, const std::string& lfdNr, int* fehlerStatus,
                          std::int32_t id2005, std::int32_t id2007, bool mehrzeilig) {
  Summenpruefung{alsNull, summe, satz, zeitraum, lfdNr, fehlerStatus, id2005, id2007, mehrzeilig}
      .pruefe(posten, nullptr);
}

bool pruefeZeilensummeExakt(const kolt::data::KoltSteuerFallBase& fall, const char* satz,
                            const std::string& zeitraum, const std::string& summe,
                            const std::string& posten, std::uint32_t lfdNr,
                            std::uint32_t anzahlZeilen) {
  const auto vorhanden = [&](const std::string& feld, std::uint32_t zeile) {
    return fall.hasFeldWert(feld, static_cast<std::int32_t>(lfdNr),
                            static_cast<std::int32_t>(zeile));
  };
  if (!vorhanden(summe, 1)) {
    return true;
  }
  std::optional<double> errechnet;
  fuerJedeZeile(std::uint32_t{1}, anzahlZeilen, [&](std::uint32_t zeile) {
    if (vorhanden(posten, zeile)) {
      errechnet = errechnet.value_or(0.0) + holeWertDoubleNr(satz, zeitraum, posten, lfdNr, zeile);
    }
  });
  return !errechnet || holeWertDoubleNr(satz, zeitraum, summe, lfdNr, 1) == *errechnet;
}

}  // namespace tamvorin
