// Lets the first allocation of an operation fail, then the second, and so on to its last. Each
// round loads the library afresh, with the logger, its traces and the dialog switched on.
#include <iostream>

#include "koltbasis/befundliste.h"
#include "koltplugin/geladenes_plugin.h"
#include "support/pruefung.h"
#include "support/speicher.h"

namespace test {
namespace {

using kolt::host::Befund;
using kolt::host::GeladenesPlugin;

class Speichermangel : public testing::Test {
 protected:
  Speichermangel() {
    // These must not allocate: they are called while an allocation is due to fail.
    kolt::host::umgebung().logger = [this](const auto&) { ++logzeilen; };
    kolt::host::umgebung().dialog = [this](const kolt::host::Dialogaufruf& aufruf) {
      offeneDialoge_ += aufruf.art == "initDialog" ? 1 : 0;
      offeneDialoge_ -= aufruf.art == "closeDialog" ? 1 : 0;
    };
  }

  /// Repeats `runde`, which calls `scheitert` once, until no allocation is left to fail.
  void durchlaufe(const std::function<void()>& runde) {
    runde();  // Without a failure, so that the host makes the loggers that it keeps.
    do {
      ++n_;
      const long vorher = speicher::belegt();
      runde();
      ASSERT_FALSE(HasFailure()) << "allocation " << n_;
      ASSERT_EQ(speicher::belegt(), vorher) << "a leak after allocation " << n_ << " failed";
    } while (erreicht_);
    EXPECT_GT(n_, 1);
    std::cout << "let each of " << n_ - 1 << " allocations fail\n";
  }

  /// Runs `operation` with the round's allocation failing. True when that very exception came out.
  template <class Operation>
  bool scheitert(const Operation& operation) {
    bool geworfen = false;
    speicher::lassScheitern(n_);
    try {
      operation();
    } catch (const speicher::Erschoepft&) {
      geworfen = true;
    }
    erreicht_ = speicher::istGescheitert();
    EXPECT_EQ(offeneDialoge_, 0);
    verschluckt += erreicht_ && !geworfen ? 1 : 0;
    return geworfen;
  }

  void durchlaufePruefung(const Werte& werte, const std::vector<Befund>& befunde,
                          const std::string& steuernummer) {
    const SteuerFallId id = fallId(2005);
    Werte endstand;
    durchlaufe([&] {
      const GeladenesPlugin plugin(PLUGIN_PFAD);
      plugin.feldInfoService();  // Its creation has a sweep of its own.
      kolt::host::Steuerfall fall(id);
      fall.kopf = {
          .fallKennung = "O", .freitext = std::string(2000, 'f'), .angabe11 = "-ein langes Ende"};
      fuelle(fall.felder, werte);
      kolt::host::Befundliste liste;
      int ergebnis = -1;
      const auto pruefe = [&] {
        ergebnis = plugin.validierungsService().validate(
            fall, id.unterfallart, id.veranlagungszeitraum, liste, nullptr, nullptr);
      };

      if (scheitert(pruefe)) {
        EXPECT_EQ(std::ranges::mismatch(liste.befunde, befunde).in1, liste.befunde.end());
        liste.befunde.clear();
        pruefe();
      }
      EXPECT_EQ(ergebnis, befunde.empty() ? 0 : 1);
      EXPECT_EQ(liste.befunde, befunde);
      EXPECT_EQ(fall.steuerFallId.steuerId.steuernummer, steuernummer);
      if (endstand.empty()) {
        endstand = werteVon(fall.felder);
      }
      EXPECT_EQ(werteVon(fall.felder), endstand);
    });
    EXPECT_EQ(verschluckt, 0);
  }

  /// Asks about a field, and answers how many lines that logged.
  int frageAb(kolt::service::FeldInfoDatenService& service) {
    const int vorher = logzeilen;
    kolt::data::KennzahlMetaInformation meta;
    const bool gefunden =
        service.getKennzahlMetaInformation(Unterfallart(50), vz(2010), {0, "3202905", 1, 1}, meta);
    EXPECT_TRUE(gefunden && meta.kennzahl == "856" && meta.format && meta.format->get() == 'N');
    return logzeilen - vorher;
  }

  int logzeilen = 0;
  int verschluckt = 0;  ///< Failures that did not come out as an exception.

 private:
  Umgebung umgebung_{/*debug=*/true, /*mitDialog=*/true};
  long n_ = 0;
  bool erreicht_ = false;
  int offeneDialoge_ = 0;
};

/// An index that held a record twice would make a query look its form up twice, and log more.
constexpr int logzeilenJeAbfrage = 11;

// Not every failure comes out here: the form table's destructor drops a trace that it cannot write.
TEST_F(Speichermangel, InTheInitialisation) {
  durchlaufe([&] {
    const kolt::host::Bibliothek bibliothek(PLUGIN_PFAD);
    auto& initialisiere = bibliothek.funktion<bool(KoltPluginV1*)>("kolt_plugin_initialize");
    KoltPluginV1 plugin;
    bool ok = false;
    if (scheitert([&] { ok = initialisiere(&plugin); })) {
      plugin = {};
      ok = initialisiere(&plugin);
    }
    EXPECT_TRUE(ok);
    ASSERT_EQ(plugin.erweiterungen.size(), 2);
    for (const auto& erweiterung : plugin.erweiterungen) {
      EXPECT_EQ(dynamic_cast<KoltServiceErweiterung&>(*erweiterung)
                    .zeitraeume.at(Unterfallart(50))
                    .size(),
                11);
    }
  });
}

TEST_F(Speichermangel, InTheCreationOfTheFieldInformationService) {
  durchlaufe([&] {
    const kolt::host::Bibliothek bibliothek(PLUGIN_PFAD);
    auto& factory = bibliothek.funktion<kolt::service::FeldInfoDatenService*()>(
        "PLUGIN_NAMESPACE_get_feldinfo_service_instance");
    scheitert(factory);
    EXPECT_EQ(frageAb(*factory()), logzeilenJeAbfrage);
  });
  EXPECT_EQ(verschluckt, 0);
}

TEST_F(Speichermangel, InAMetaInformationQuery) {
  durchlaufe([&] {
    const GeladenesPlugin plugin(PLUGIN_PFAD);
    auto& service = plugin.feldInfoService();
    scheitert([&] { frageAb(service); });
    EXPECT_EQ(frageAb(service), logzeilenJeAbfrage);
  });
  EXPECT_EQ(verschluckt, 0);
}

TEST_F(Speichermangel, InTheCheckOfANewCaseThatPasses) {
  durchlaufePruefung({{"3000901", "Nordwind Schiffahrt GmbH"},
                      {"3001101", "Hafenweg 3"},
                      {"3001201", "20457 Hamburg-Altstadt"},
                      {"3002601", "X"},
                      {"3011101", "00000000000000000"},
                      {"3011401", "0"}},
                     {}, "2005NRDW57-ein langes Ende");
}

TEST_F(Speichermangel, InTheCheckOfACaseThatFails) {
  durchlaufePruefung({{"3000601", "2"}, {"3006201", "5"}},
                     {{190021, "Neuaufnahme", {"3000901", "3001101", "3001201"}, 1, 1},
                      {30010, "1", {"3000601"}, 1, 1},
                      {30070, "1", {"???????"}, 1, 1},
                      {10007, "1", {"???????"}, 1, 1},
                      {30367, "1", {"3006201"}, 1, 1}},
                     "1234567890123");
}

}  // namespace
}  // namespace test
