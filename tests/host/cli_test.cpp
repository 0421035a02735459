#include <nlohmann/json.hpp>

#include "support/prozess.h"
#include "support/pruefung.h"

namespace test {
namespace {

using nlohmann::json;
using testing::HasSubstr;

const std::string guterFall = R"({"jahr": 2002, "felder": {"3011101": "0", "3011401": "0"}})";

Lauf host(const std::string& argumente, const std::string& eingabe = "") {
  return starte("'" KOLT_HOST "' " + argumente, eingabe);
}

void erwarteFehlerzeile(const Lauf& lauf, const std::string& ausschnitt) {
  EXPECT_EQ(lauf.status, 2) << ausschnitt;
  EXPECT_THAT(lauf.fehler, HasSubstr(ausschnitt));
  EXPECT_EQ(std::ranges::count(lauf.fehler, '\n'), 1) << lauf.fehler;
}

TEST(KoltHost, ShowsWhatWasRegistered) {
  const Lauf lauf = host("info");
  EXPECT_EQ(lauf.status, 0);
  EXPECT_EQ(json::parse(lauf.ausgabe), R"({
      "produktVersion": "17, 4, 6, 64001", "fileVersion": "2013, 3, 15, 0", "typen": [1],
      "erweiterungen": [
        {"factory": "kolt_plugin_get_check_service", "unterfallart": 50, "vorbedingungen": [3, 1],
         "jahre": [2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010]},
        {"factory": "PLUGIN_NAMESPACE_get_feldinfo_service_instance", "unterfallart": 50,
         "vorbedingungen": [],
         "jahre": [2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010, 2000, 2001]}]})"_json);
}

TEST(KoltHost, ChecksTheExamples) {
  const Lauf lauf = starte("cd '" BEISPIELE "' && '" KOLT_HOST
                           "' check passes.json findings.json no-tax-number.json");
  EXPECT_EQ(lauf.status, 1);
  EXPECT_EQ(lauf.fehler, "");
  EXPECT_EQ(lauf.ausgabe,
            "passes.json, case 1: passed\n"
            "findings.json, case 1: failed\n"
            "  10007  ???????\n"
            "  30232  3006001\n"
            "  30232  3009201\n"
            "  30314  3006001\n"
            "  30367  3006201\n"
            "no-tax-number.json, case 1: passed\n");
  EXPECT_EQ(host("check -", guterFall).status, 0);
}

TEST(KoltHost, AnswersWithTheCaseAfterTheCheck) {
  const Lauf lauf = host("check --json -", R"({
      "jahr": 2005, "fallKennung": "S", "steuernummer": "1234567890123", "angabe8": "Süd",
      "angabe6": 1, "angabe7": "2", "angabe10": "nein",
      "felder": {"3002601/0/1": "X", "3007404/2/1": "+01,5", "3007401/1/2": "ÿ"}})");
  EXPECT_EQ(json::parse(lauf.ausgabe), R"({
      "ergebnis": 1, "steuernummer": "1234567890123",
      "fehler": [{"id": 30070, "regel": "1", "felder": ["???????"], "lfdNr": 1, "zeile": 1}],
      "felder": {"0100070": "", "0100071": "Süd", "0100076": "2", "3000301": "1234/567890123",
                 "3002601": "X", "3007404/2": "1,50", "3007401/1/2": "ÿ"}})"_json);

  EXPECT_EQ(
      json::parse(
          host("check --json -", R"({"jahr": 2005, "vorsatzKennung": "2"})").ausgabe)["fehler"],
      R"([{"id": 10071, "regel": "0", "felder": [], "lfdNr": 0, "zeile": 0}])"_json);
}

TEST(KoltHost, RejectsABadCaseAndGoesOn) {
  const struct {
    std::string fall;
    std::string meldung;
    bool mitForceErlaubt = false;
  } faelle[] = {
      {"[{}]", "expected an object"},
      {"5", "expected an object"},
      {"{}", R"("jahr": is missing)"},
      {R"({"jahr": "2005"})", R"("jahr": expected a number)"},
      {R"({"jahr": 2005.5})", R"("jahr": expected a whole number)"},
      {R"({"jahr": 4294969301})", R"("jahr": the number does not fit)"},
      {R"({"jahr": 1e999, "felder": {"\"}": []}})", R"("jahr": the number does not fit)"},
      {R"({"jahr": 2005, "jahr": 2006})", R"("jahr": is given twice)"},
      {R"({"jahr": 2005, "a\nb": 1})", R"("a?b": unknown key)"},
      {R"({"jahr": 2005, "vordrucke": [1]})", R"("vordrucke": expected a string)"},
      {R"({"jahr": 2005, "freitext": "5 €"})", R"("freitext": has a character outside)"},
      {R"({"jahr": 2005, "felder": {"3011101": 5}})", R"("3011101": expected a string)"},
      {R"({"felder": {"3011101": )" + std::string(99999, '[') + std::string(99999, ']') + "}}",
       R"("3011101": expected a string)"},
      {R"({"jahr": 2005, "felder": {"301110": ""}})", R"("301110": malformed key)"},
      {R"({"jahr": 2005, "felder": {"3011101/": ""}})", "malformed key"},
      {R"({"jahr": 2005, "felder": {"3011101/1/1/1": ""}})", "malformed key"},
      {R"({"jahr": 2005, "felder": {"3011101/4294967297": ""}})", "malformed key"},
      {R"({"jahr": 2005, "felder": {"3002601": "", "3002601": ""}})",
       R"("3002601": this occurrence)"},
      {R"({"jahr": 2005, "felder": {"3002601": "", "3002601/0": ""}})",
       R"("3002601/0": this occurrence)"},
      {R"({"jahr": 2011})", R"("jahr": the plug-in did not register)", true},
      {R"({"jahr": 5})", R"("jahr": the plug-in did not register)", true},
      {R"({"jahr": 2005, "unterfallart": 10})", R"("unterfallart": the plug-in did not)", true},
      {R"({"jahr": 2005, "felder": {"3003303": "1"}})", R"("3003303": the year 2005 has no)", true},
      {R"({"jahr": 2005, "felder": {"3011101": "1.900,00"}})", R"("3011101": "1.900,00" is not)",
       true},
      {R"({"jahr": 2010, "felder": {"3011101/2/2": "1900.00"}})", R"("3011101/2/2": "1900.00")",
       true},
  };
  for (const auto& fall : faelle) {
    const Lauf lauf = host("check -", guterFall + fall.fall + guterFall);
    erwarteFehlerzeile(lauf, fall.meldung);
    EXPECT_THAT(lauf.fehler, HasSubstr("standard input, case 2: "));
    EXPECT_EQ(lauf.ausgabe, "standard input, case 1: passed\nstandard input, case 3: passed\n");
    EXPECT_EQ(host("check --force -", fall.fall).status, fall.mitForceErlaubt ? 1 : 2)
        << fall.meldung;
  }
}

TEST(KoltHost, BrokenJsonEndsOnlyItsOwnFile) {
  const Lauf lauf =
      host("check - '" BEISPIELE "/passes.json'", guterFall + "{\"jahr\": \xFF}" + guterFall);
  erwarteFehlerzeile(lauf, "standard input, case 2: broken JSON");
  EXPECT_EQ(lauf.ausgabe,
            "standard input, case 1: passed\n" BEISPIELE "/passes.json, case 1: passed\n");
}

TEST(KoltHost, SaysInOneLineWhatItCannotDo) {
  const Werte faelle = {{"", "expected one of"},
                        {"check", "FILE is required"},
                        {"check fehlt.json", "fehlt.json: cannot be read"},
                        {"check .", ".: cannot be read"},
                        {"check '[a,b]'", "[a,b]: cannot be read"},
                        {"check -", "holds no case"},
                        {"info >/dev/full", "cannot write"},
                        {"--plugin fehlt.so info", "fehlt.so"},
                        {"--plugin '" BEISPIELE "/passes.json' info", "cannot load the plug-in"},
                        {"--plugin '" KEIN_PLUGIN "' info", "lacks the entry point"},
                        {"forms 20x5", "is not a year"},
                        {"forms 1999", "did not register the year 1999"},
                        {"field 2011 3002301", "Jahr: 2011 wird nicht unterstützt!"},
                        {"field 2005 3002301/x", "malformed key"}};
  for (const auto& [argumente, meldung] : faelle) {
    const Lauf lauf = host(argumente);
    erwarteFehlerzeile(lauf, meldung);
    EXPECT_EQ(lauf.ausgabe, "");
  }
  erwarteFehlerzeile(
      starte("head -c 20000 '" PLUGIN_PFAD "' >halb.so && '" KOLT_HOST "' --plugin halb.so info"),
      "halb.so: not a complete library");
}

TEST(KoltHost, DescribesFormsAndFields) {
  EXPECT_EQ(host("forms 2005").ausgabe, R"({"formular":"ESt1A","sortId":50001}
{"formular":"USt2A","sortId":50002}
{"formular":"UR","sortId":50003}
{"formular":"UN","sortId":50004}
)");
  EXPECT_EQ(json::parse(host("field 2009 3002301").ausgabe), R"({
      "feld": "3002301", "gefunden": true, "formular": "USt2A", "kennzahl": "238",
      "sachbereich": "11", "untersachbereich": "", "sonderDruck": "", "zeilenindex": 1,
      "lfdNrVordruck": 1, "maxLaenge": 0, "fuehrende0": false, "eingefKZ": 0, "maxMZI": 1,
      "auswahl": [], "format": {"art": "GeldOhneCent", "typZeichen": "N",
                                "argumente": [-1, "NurMinusVorzeichen", 0, -1, 12, "Y", "N"]}})"_json);

  const Lauf fehlt = host("field 2009 3002301/1/2");
  EXPECT_EQ(fehlt.status, 1);
  EXPECT_EQ(json::parse(fehlt.ausgabe), R"({"feld": "3002301/1/2", "gefunden": false})"_json);

  const Werte formate = {{"3007402", R"(Datum["TT.MM.JJJJ"])"},
                         {"3001401", R"(DatumBereich["TT.MM-TT.MM"])"},
                         {"3007404", R"(Zahl[-1,"OhneVorzeichen",2,-1,-1,"Y","N"])"},
                         {"3011101", R"(GeldMitCent[-1,"NurMinusVorzeichen",2,-1,12,"Y","N"])"},
                         {"0100076", R"(JaNein["1","2"])"},
                         {"3200903", R"(String[8,"\\d+"])"},
                         {"3201001", R"(Vordefiniert[34,"IBAN"])"}};
  for (const auto& [feld, erwartet] : formate) {
    const json format = json::parse(host("field 2009 " + feld).ausgabe)["format"];
    EXPECT_EQ(format["art"].get<std::string>() + format["argumente"].dump(), erwartet);
  }
}

TEST(KoltHost, VerboseLinesGoToStandardErrorInUtf8) {
  const Lauf lauf = host("--verbose check -", guterFall);
  EXPECT_EQ(lauf.ausgabe, "standard input, case 1: passed\n");
  EXPECT_THAT(lauf.fehler, HasSubstr("TamVorin.validate erfolgreich"));
  EXPECT_THAT(lauf.fehler, HasSubstr("Logische Prüfung ..."));
}

}  // namespace
}  // namespace test
