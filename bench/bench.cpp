// Times the plug-in on three typical returns, with logging and the dialog off.
// The yardstick is the floor: what the case alone needs to answer the questions of the rules.
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include <benchmark/benchmark.h>

#include "check/fallsaetze.h"
#include "cli/falldatei.h"
#include "cli/schluessel.h"
#include "koltbasis/befundliste.h"
#include "koltplugin/geladenes_plugin.h"
#include "rules/logische_plausipruefung.h"
#include "runtime/feldzugriff.h"
#include "support/mitschnitt.h"

namespace {

using benchmark::DoNotOptimize;
using kolt::data::KoltSteuerFallBase;
using namespace kolt::host;

// Reads the file from its start on each call and returns the first case of that year. The cases
// before it are parsed and dropped. A year that the file lacks ends in an exception, so the
// callers dereference the result without a null check.
std::unique_ptr<Steuerfall> erklaerung(int jahr) {
  std::ifstream datei(ERKLAERUNGEN);
  while (const auto objekt = liesJson(datei)) {
    if (auto fall = liesFall(*objekt); fall->getJahr() == jahr) {
      return fall;
    }
  }
  throw std::runtime_error("no return of " + std::to_string(jahr) + " in " ERKLAERUNGEN);
}

/// Runs the rules as the driver does.
class Regellauf {
 public:
  // The globals keep pointers to the case and to `befunde_`, so both must stay where they are
  // while the rules run. A `Regellauf` that was moved would leave `aktuellesPruefErgebnis`
  // pointing into the old object.
  explicit Regellauf(KoltSteuerFallBase& fall)
      : fall_(fall), satz_(tamvorin::erzeugeSteuerIdSatz(fall)) {
    tamvorin::aktuellerSteuerfall = &fall;
    tamvorin::aktuellesPruefErgebnis = &befunde_;
  }

  int operator()() {
    // Starts at 0 for each run, and `miss` takes whatever else comes back as a wrong answer.
    int status = 0;
    tamvorin::logischePlausipruefung(fall_, satz_->zeichen(),
                                     fall_.steuerFallId.veranlagungszeitraum, befunde_, &status);
    return status;
  }

 private:
  KoltSteuerFallBase& fall_;
  std::unique_ptr<tamvorin::SteuerIdSatz> satz_;
  Befundliste befunde_;
};

/// A recorded call, with its arguments ready.
struct Aufruf : test::Anfrage {
  // The base `Anfrage` is initialised first, so its fields are ready to read here. Building the
  // key now keeps its cost out of the replay.
  FeldSchluessel schluessel{0, feld, static_cast<std::uint32_t>(zeile),
                            static_cast<std::uint32_t>(lfdNr)};

  // Repeats the call through the same overload that the rules used, as each form may cost a
  // different amount. `DoNotOptimize` keeps the compiler from dropping calls whose result nobody
  // reads.
  void wiederhole(const KoltSteuerFallBase& fall) const {
    bool gefunden = false;
    switch (form) {
      case hatMitZeiger:
        return DoNotOptimize(fall.hasFeldWert(nullptr, feld, lfdNr, zeile));
      case hatText:
        return DoNotOptimize(fall.hasFeldWert(feld, lfdNr, zeile));
      case hatLiteral:
        return DoNotOptimize(fall.hasFeldWert(feld.c_str(), lfdNr, zeile));
      case hatSchluessel:
        return DoNotOptimize(fall.hasFeldWert(schluessel));
      case wert:
        // The getter returns a reference, so its address is enough and no string is copied.
        return DoNotOptimize(&fall.getFeldWert(&gefunden, feld, lfdNr, zeile));
      case zahl:
        return DoNotOptimize(&fall.getFeldZahl(&gefunden, feld, lfdNr, zeile));
      case fallKennung:
        return DoNotOptimize(fall.getFallKennung());
      case angabe2:
        return DoNotOptimize(fall.getAngabe2());
      case setze:
        throw std::logic_error("rules only read");
    }
  }
};

// Copies the case into an observed twin, runs the rules on it once and returns their calls in
// order.
std::vector<Aufruf> aufrufeDerRegeln(Steuerfall& fall) {
  test::BeobachteterFall<> zwilling(fall.steuerFallId);
  zwilling.kopf = fall.kopf;
  for (auto& wert = fall.felder.vonVorn(); wert.zustand == FeldWertIterator::aufWert;
       wert.weiter()) {
    zwilling.felder.setze(wert.getFeldSchluessel(), wert.getWert());
  }
  std::vector<Aufruf> aufrufe;
  // Attached only after the fields are copied, so that filling the twin records nothing.
  zwilling.beobachter = [&](const test::Anfrage& anfrage) { aufrufe.push_back({anfrage}); };
  Regellauf{zwilling}();
  return aufrufe;
}

/// Times `schritt`, which answers 0 as long as all is well.
template <class Schritt>
void miss(benchmark::State& state, Schritt&& schritt) {
  for ([[maybe_unused]] auto durchgang : state) {
    if (schritt() != 0) {
      state.SkipWithError("the answer is wrong");
      // `SkipWithError` marks the run as failed but does not leave the loop.
      break;
    }
  }
}

// Replays the recorded calls on the plain case, not on the twin, so the observer costs nothing
// here. Loading and recording happen before `miss` and stay untimed.
void missBoden(benchmark::State& state, int jahr) {
  const auto fall = erklaerung(jahr);
  const std::vector<Aufruf> aufrufe = aufrufeDerRegeln(*fall);
  state.counters["calls"] = static_cast<double>(aufrufe.size());
  miss(state, [&] {
    for (const Aufruf& aufruf : aufrufe) {
      aufruf.wiederhole(*fall);
    }
    return 0;
  });
}

// Both temporaries live until the end of the full expression, so the case outlasts all the timed
// runs.
void missRegeln(benchmark::State& state, int jahr) { miss(state, Regellauf(*erklaerung(jahr))); }

void missPruefung(benchmark::State& state, int jahr, std::uint32_t weitereWerte) {
  const auto fall = erklaerung(jahr);
  // With i = 0 this fills row 2 of copy 1, with i = 97 row 99 of copy 1, and with i = 98 row 2 of
  // copy 2. For 1000 values the last one, i = 999, lands in row 21 of copy 11.
  for (std::uint32_t i = 0; i < weitereWerte; ++i) {
    // An amount that may have several rows: rows 2 to 99 of as many copies of the form as it takes.
    fall->felder.setze({0, "3007405", 2 + i % 98, 1 + i / 98}, "1200");
  }
  const GeladenesPlugin plugin(PLUGIN_PFAD);
  auto& service = plugin.validierungsService();
  // The result is not needed, but whatever this call sets up is then done before the timing
  // starts.
  plugin.feldInfoService();
  const SteuerFallId id = fall->steuerFallId;
  Befundliste befunde;
  miss(state, [&] {
    return service.validate(*fall, id.unterfallart, id.veranlagungszeitraum, befunde, nullptr,
                            nullptr);
  });
}

void missFeldabfrage(benchmark::State& state) {
  const GeladenesPlugin plugin(PLUGIN_PFAD);
  auto& service = plugin.feldInfoService();
  const Unterfallart ufa(umsatzsteuer);
  const Veranlagungszeitraum vz(2009, "YYYY");
  const FeldSchluessel schluessel(0, "3002301", 1, 1);
  miss(state, [&] {
    kolt::data::KennzahlMetaInformation meta;
    // The lookup answers true for a known field, while `miss` expects 0 for success.
    return service.getKennzahlMetaInformation(ufa, vz, schluessel, meta) ? 0 : 1;
  });
}

void missLaden(benchmark::State& state) {
  miss(state, [] {
    // Built and destroyed in each round, so both ends of its life are timed.
    const GeladenesPlugin plugin(PLUGIN_PFAD);
    plugin.validierungsService();
    plugin.feldInfoService();
    return 0;
  });
}

// The arguments are taken by value because the benchmarks run only later, when the loop variables
// of `main` are gone.
void meldeAn(const std::string& name, auto messung, auto... argumente) {
  benchmark::RegisterBenchmark(name.c_str(), messung, argumente...);
}

}  // namespace

int main(int argc, char** argv) {
  for (const int jahr : {2005, 2009, 2010}) {
    meldeAn("floor/" + std::to_string(jahr), missBoden, jahr);
    meldeAn("rules/" + std::to_string(jahr), missRegeln, jahr);
    meldeAn("check/" + std::to_string(jahr), missPruefung, jahr, 0U);
  }
  for (const int jahr : {2005, 2009}) {
    for (const std::uint32_t anzahl : {1000U, 10000U}) {
      meldeAn("check_large/" + std::to_string(jahr) + '/' + std::to_string(anzahl), missPruefung,
              jahr, anzahl);
    }
  }
  meldeAn("field_query", missFeldabfrage);
  meldeAn("load", missLaden);

  benchmark::Initialize(&argc, argv);
  // `Initialize` has removed the flags it knows, so what remains is unknown.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 2;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
