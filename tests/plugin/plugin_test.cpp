// The plug-in as a host sees it: through the loaded library.
#include <dlfcn.h>

#include "koltplugin/geladenes_plugin.h"
#include "support/prozess.h"
#include "support/pruefung.h"

namespace test {
namespace {

using kolt::host::Bibliothek;
using kolt::host::GeladenesPlugin;
using testing::ElementsAre;

int validiere(const GeladenesPlugin& plugin, Pruefung& p) {
  return plugin.validierungsService().validate(p.fall, p.unterfallart, p.zeitraum, p, &p, nullptr);
}

TEST(Library, ExportsItsEntryPointsAndNothingElse) {
  EXPECT_EQ(starte("LC_ALL=C '" NM "' -D --defined-only '" PLUGIN_PFAD "' | cut -d' ' -f3").ausgabe,
            "PLUGIN_NAMESPACE_get_feldinfo_service_instance\n"
            "getKoltSharedLibFileversion\n"
            "getKoltSharedLibProductversion\n"
            "kolt_plugin_get_check_service\n"
            "kolt_plugin_get_types\n"
            "kolt_plugin_initialize\n");
}

TEST(Library, ReallyUnloadsAndLoadsAgain) {
  for (int runde = 0; runde < 2; ++runde) {
    {
      const GeladenesPlugin plugin(PLUGIN_PFAD);
      Pruefung p(2005, {{"3000601", "1"}});
      EXPECT_EQ(validiere(plugin, p), 1);
      EXPECT_EQ(p.fehler.size(), 3);
    }
    EXPECT_EQ(dlopen(PLUGIN_PFAD, RTLD_NOW | RTLD_NOLOAD), nullptr);
  }
}

TEST(Library, WritesVersionsAndAppendsItsType) {
  const Bibliothek bibliothek(PLUGIN_PFAD);
  std::string puffer(17, '#');
  bibliothek.funktion<void(char*)>("getKoltSharedLibFileversion")(puffer.data());
  EXPECT_EQ(puffer, std::string("2013, 3, 15, 0\0##", 17));
  bibliothek.funktion<void(char*)>("getKoltSharedLibProductversion")(puffer.data());
  EXPECT_EQ(puffer, std::string("17, 4, 6, 64001\0#", 17));

  std::list<int> typen = {7};
  bibliothek.funktion<void(std::list<int>*)>("kolt_plugin_get_types")(&typen);
  EXPECT_THAT(typen, ElementsAre(7, 1));
}

TEST(Library, TracesItsLifeCycle) {
  Umgebung umgebung;
  {
    const GeladenesPlugin plugin(PLUGIN_PFAD);
    EXPECT_EQ(umgebung.log(), (Texte{
                                  "traceEnter TamVorinPlugin::kolt_plugin_get_types",
                                  "traceLeave TamVorinPlugin::kolt_plugin_get_types",
                                  "traceEnter TamVorinPlugin::kolt_plugin_initialize",
                                  "traceLeave TamVorinPlugin::kolt_plugin_initialize",
                                  "traceCtorEnter FormularTabelle()",
                                  "traceCtorLeave FormularTabelle()",
                                  "traceEnter getSupportedVeranlagungszeitraeume()",
                                  "traceLeave getSupportedVeranlagungszeitraeume()",
                                  "traceDtorEnter FormularTabelle()",
                                  "traceDtorLeave FormularTabelle()",
                              }));
    Pruefung p(2010);
    validiere(plugin, p);
    const Texte log = umgebung.log();
    EXPECT_THAT((Texte{log.at(0), log.at(1), log.at(2), log.back()}),
                ElementsAre("traceEnter TamVorinPlugin::kolt_plugin_get_check_service",
                            "traceLeave TamVorinPlugin::kolt_plugin_get_check_service",
                            "traceEnter KoltCheck.validate",
                            "traceLeave TamVorin.validate nicht erfolgreich"));
    plugin.feldInfoService();
    EXPECT_EQ(umgebung.log().size(), 8);
  }
  EXPECT_THAT(umgebung.log(),
              ElementsAre("traceDtorEnter FormularTabelle()", "traceDtorLeave FormularTabelle()",
                          "traceDtorEnter KennzahlTabelle()", "traceDtorLeave KennzahlTabelle()",
                          "traceDtorEnter FeldTabelle()", "traceDtorLeave FeldTabelle()",
                          "traceDtorEnter KennzahlTabelle()", "traceDtorLeave KennzahlTabelle()"));
  EXPECT_THAT(
      umgebung.kategorien,
      ElementsAre("kolt.check.tamvorin.TamVorinPlugin",
                  "koltdata.kolt.master.data.impl.FormularTabelle",
                  "tamvorin.TamVorinValidierungsService", "tamvorin.TamVorin", "check.Vorsatz",
                  "lornq42.CheckFormalePlausi", "koltdata.kolt.master.data.impl.KennzahlTabelle",
                  "koltdata.kolt.master.data.impl.FeldTabelle"));
}

TEST(Library, NormalisesWithItsOwnFieldInformation) {
  const GeladenesPlugin plugin(PLUGIN_PFAD);
  for (const int jahr : {2002, 2005, 2008}) {
    Pruefung p(jahr, {{"3000601", "01"}, {"3002601", "X"}, {"3011101", "0"}, {"3011401", "0"}});
    EXPECT_EQ(validiere(plugin, p), jahr == 2005 ? 0 : 1);
    EXPECT_EQ(p.fehler, jahr == 2005 ? Fehlerliste() : (Fehlerliste{{30010, "3000601"}}));
  }
}

TEST(Library, AnswersTheFormQueries) {
  const GeladenesPlugin plugin(PLUGIN_PFAD);
  auto& service = plugin.feldInfoService();
  const struct {
    int unterfallart, jahr;
    const char* feld;
    std::string formular;
    std::size_t anzahlFormulare;
  } faelle[] = {{50, 2005, "3102801", "USt2A", 4}, {50, 2010, "3201203", "UN", 4},
                {50, 2009, "3201203", "", 4},      {50, 2005, "", "", 4},
                {10, 2005, "3102801", "", 0},      {50, 2011, "3102801", "", 0}};
  for (const auto& fall : faelle) {
    const Unterfallart ufa(fall.unterfallart);
    kolt::common::Formular formular;
    EXPECT_EQ(service.getFormularZuFeld(ufa, vz(fall.jahr), fall.feld, formular),
              !fall.formular.empty());
    EXPECT_EQ(formular.getVordruckName(), fall.formular);
    EXPECT_EQ(service.isFormularZuFeldVorhanden(ufa, vz(fall.jahr), fall.feld),
              !fall.formular.empty());
    EXPECT_EQ(service.getFormulare(ufa, vz(fall.jahr)).size(), fall.anzahlFormulare);
  }
}

TEST(Library, AnswersWithMetaInformationByRowAndCopy) {
  const GeladenesPlugin plugin(PLUGIN_PFAD);
  const struct {
    int unterfallart;
    FeldSchluessel schluessel;
    std::string kennzahl;
  } faelle[] = {{50, {0, "3002301", 0, 0}, "238"},
                {50, {0, "3002301", 3, 1}, ""},
                {10, {0, "3002301", 3, 1}, "238"},
                {50, {0, "3002301", 1, 2}, "untouched"},
                {50, {0, "3003901", 1, 1}, "untouched"}};
  for (const auto& fall : faelle) {
    kolt::data::KennzahlMetaInformation meta;
    meta.kennzahl = "untouched";
    EXPECT_EQ(plugin.feldInfoService().getKennzahlMetaInformation(Unterfallart(fall.unterfallart),
                                                                  vz(2005), fall.schluessel, meta),
              fall.kennzahl != "untouched");
    EXPECT_EQ(meta.kennzahl, fall.kennzahl);
  }
}

TEST(Library, LogsAFieldWithoutAFormAndThrowsForAnUnsupportedYear) {
  Umgebung umgebung;
  const GeladenesPlugin plugin(PLUGIN_PFAD);
  auto& service = plugin.feldInfoService();
  const Unterfallart ufa(10);
  const FeldSchluessel schluessel(0, "3002301", 1, 1);
  kolt::data::KennzahlMetaInformation meta;

  service.getKennzahlMetaInformation(ufa, vz(2005), schluessel, meta);
  Texte log = umgebung.log();
  std::erase_if(log, [](const std::string& zeile) { return !zeile.starts_with("debug"); });
  EXPECT_THAT(
      log, ElementsAre("debug Kein Formular zu FeldName gefunden: 3002301",
                       "debug createEruFeldFormatFromStruct: erzeuge FeldFormat-Objekt vom Typ: 78",
                       "debug Keine Formular zu FeldName gefunden: 3002301"));

  EXPECT_THROW(service.getKennzahlMetaInformation(ufa, vz(2011), schluessel, meta),
               std::logic_error);
  EXPECT_EQ(umgebung.log().back(), "traceEnter findAllByJahrFeldLfdNrVordruck");

  std::list<kolt::data::AuswahllistenInformation> listen(1);
  EXPECT_THROW(service.getAuswahllistenInformationen(ufa, vz(2011), "", listen), std::logic_error);
  EXPECT_EQ(listen.size(), 1);
  EXPECT_FALSE(service.getAuswahllistenInformationen(ufa, vz(2005), "", listen));
  EXPECT_EQ(listen.size(), 0);
}

}  // namespace
}  // namespace test
