#include "runtime/summen.h"

#include <climits>

#include "runtime/berechnete_felder.h"
#include "runtime/zeilensummen.h"
#include "support/laufende_pruefung.h"

namespace test {
namespace {

using namespace tamvorin;

// Capitals are present and small letters absent.
const Werte werte = {{"A", "100,5"}, {"B", "30"},    {"C", "20"},
                     {"G", "3"},     {"LEER", ""},   {"A/2", "7"},
                     {"G/2", "4"},   {"A/2/3", "9"}, {"MAX", "9223372036854775807"}};

TEST(Values, AreReadByType) {
  LaufendePruefung p(werte);
  EXPECT_TRUE(p.ergibt(holeWertText(satz, zr, "x", z1, lfd), "", "wert:x"));
  EXPECT_TRUE(p.ergibt(holeWertInt(satz, zr, "A", z1, lfd), 100, "wert:A"));
  EXPECT_TRUE(p.ergibt(holeWertInt64(satz, zr, "x", z1, lfd), 0, "?x"));
  EXPECT_TRUE(p.ergibt(holeWertDouble(satz, zr, "LEER", z1, lfd), 0.0, "?LEER wert:LEER"));
  EXPECT_TRUE(p.ergibt(holeWertDoubleNr(satz, zr, "A", 1, 2), 7.0, "?A/2 wert:A/2"));
  EXPECT_TRUE(p.ergibt(holeWertDoubleNr(satz, zr, "A", 3, 2), 9.0, "?A/2/3 wert:A/2/3"));

  const auto lies = [&](auto lese, auto wert, const auto& erwartet) {
    const auto vorher = wert;
    EXPECT_TRUE(p.ergibt(lese(satz, zr, "x", z1, lfd, wert), false, "?x"));
    EXPECT_EQ(wert, vorher);
    EXPECT_TRUE(p.ergibt(lese(satz, zr, "A", z1, lfd, wert), true, "?A wert:A"));
    EXPECT_EQ(wert, erwartet);
  };
  lies(leseWertText, std::string("alt"), "100,5");
  lies(leseWertInt, -1, 100);
  lies(leseWertInt64, std::int64_t{-1}, 100);
  lies(leseWertDouble, -1.0, 100.5);
}

TEST(Sums, OverListsAndRows) {
  LaufendePruefung p(werte);
  EXPECT_TRUE(p.ergibt(summeWerteDouble({"A", "x", "B"}, satz, zr, z1, lfd), 130.5,
                       "?A wert:A ?x ?B wert:B"));
  EXPECT_TRUE(
      p.ergibt(summeVorhandeneInt64({"x", "A"}, satz, zr, z1, lfd), 100, "?x ?A ?A wert:A"));
  EXPECT_TRUE(p.ergibt(summeZeilenInt64(satz, "A", zr, 2, 3, lfd), 7, "?A/2 ?A/2 wert:A/2 ?A/3"));
  EXPECT_TRUE(
      p.ergibt(summeZeilenDouble(satz, "A", zr, INT_MAX, INT_MAX, lfd), 0.0, "?A/2147483647"));
  EXPECT_TRUE(p.ergibt(maximumDreierSummen({"x", "y", "z", "G", "A"}, z1, satz, zr, lfd), 3.0,
                       "?G wert:G ?x ?y ?z"));

  EXPECT_EQ(summeZeilenDouble(satz, "A", zr, 1, 9, lfd), 107.5);
  EXPECT_EQ(maximumDreierSummen({"A", "B", "C", "G"}, z1, satz, zr, lfd), 100.5);
  EXPECT_EQ(maximumDreierSummen({"G", "B", "C", "G"}, z1, satz, zr, lfd), 33);
  EXPECT_EQ(maximumDreierSummen({"G", "G", "C", "G"}, z1, satz, zr, lfd), 23);
  EXPECT_THROW(maximumDreierSummen({"A", "B", "C"}, z1, satz, zr, lfd), std::invalid_argument);
}

TEST(Sums, BehindAGate) {
  LaufendePruefung p(werte);
  const FeldListe posten = {"A", "B", "C"};
  for (const bool offen : {true, false}) {
    const FeldListe tor = {"x", offen ? "B" : "G"};  // In row 2, B is absent.
    const auto wenn = [&](auto summe) { return offen ? summe : 0; };
    EXPECT_EQ(summeMitDouble({offen ? "G" : "B"}, z2, posten, z1, satz, zr, lfd), wenn(150.5));
    EXPECT_EQ(summeOhneDouble(tor, z2, posten, z1, satz, zr, lfd), wenn(150.5));
    EXPECT_EQ(summeOhneInt64(tor, z2, posten, z1, satz, zr, lfd), wenn(150));
    EXPECT_EQ(differenzOhneDouble(tor, z2, posten, z1, satz, zr, lfd), wenn(50.5));
    EXPECT_EQ(differenzOhneInt64(tor, z2, posten, z1, satz, zr, lfd), wenn(50));
    EXPECT_EQ(summeMalFeldDouble(tor, z2, posten, z1, "G", satz, zr, lfd), wenn(451.5));
    EXPECT_EQ(summeMalFaktorDouble(tor, z2, posten, z1, 0.5, satz, zr, lfd), wenn(75.25));
    EXPECT_EQ(gewichteteSummeDouble(tor, z2, posten, z1, {2, 0.5}, satz, zr, lfd), wenn(236));
    EXPECT_EQ(gewichteteSummeInt64(tor, z2, posten, z1, {2, -1}, satz, zr, lfd), wenn(190));
    EXPECT_EQ(gewichteteSummeFelderInt64(tor, z2, posten, z1, {"G", "x"}, z2, satz, zr, lfd),
              wenn(420));
    EXPECT_EQ(
        gewichteteSummeFelderDouble(nullptr, {offen ? "x" : "G"}, posten, {"G"}, z1, satz, zr, lfd),
        wenn(351.5));
  }
  p.verlauf();
  EXPECT_TRUE(p.ergibt(summeOhneDouble({"G"}, z1, {"x", "B"}, z1, satz, zr, lfd), 0.0, "?G ?x ?B"));
  EXPECT_TRUE(p.ergibt(summeMalFeldDouble({}, z1, {"B", "x"}, z1, "G", satz, zr, lfd), 90.0,
                       "?B ?G wert:G ?B wert:B ?G wert:G ?x"));
  EXPECT_TRUE(p.ergibt(gewichteteSummeFelderInt64({}, z1, {"B"}, z1, {"G"}, z2, satz, zr, lfd), 120,
                       "?B ?B wert:B ?G/2 wert:G/2"));
}

TEST(Sums, OfIntegersWrapAround) {
  LaufendePruefung p(werte);
  EXPECT_EQ(summeVorhandeneInt64({"MAX", "G"}, satz, zr, z1, lfd), INT64_MIN + 2);
  EXPECT_EQ(differenzOhneInt64({}, z1, {"x", "MAX", "G"}, z1, satz, zr, lfd), INT64_MAX - 1);
  EXPECT_EQ(gewichteteSummeInt64({}, z1, {"MAX"}, z1, {2}, satz, zr, lfd), -2);
}

TEST(RowSums, HaveAToleranceAndAnIdForEachYear) {
  const struct {
    std::string jahr, summe;
    int id2005;
    bool mehrzeilig;
    int gemeldet;  // 0 for none.
  } faelle[] = {{"2004", "1", 5, true, 0},      {"2005", "102", 5, true, 0},
                {"2005", "102,5", 5, true, 5},  {"2006", "97,5", 5, true, 5},
                {"2006", "1", 0, true, 0},      {"2007", "100", 5, true, 0},
                {"2007", "100,01", 5, true, 7}, {"2007", "60", 5, false, 0}};
  for (const auto& f : faelle) {
    LaufendePruefung p({{"S", f.summe}, {"P", "60"}, {"P/99", "40"}, {"P/100", "1000"}});
    pruefeSummeFeld("P", "S", satz, f.jahr, lfd, &p.status, f.id2005, 7, f.mehrzeilig);
    EXPECT_EQ(p.fehler, f.gemeldet == 0 ? Fehlerliste() : (Fehlerliste{{f.gemeldet, "S"}}))
        << f.jahr << ' ' << f.summe;
  }
}

TEST(RowSums, DifferInWhatAMissingSideMeans) {
  using Form = std::function<void(int*, const std::string&)>;
  const FeldListe plus = {"P"};
  const FeldListe minus = {"M"};
  const Form liste = [&](int* s, auto& jahr) {
    pruefeSummeListeAb2007(plus, "S", satz, jahr, lfd, s, 7, false);
  };
  const Form feld = [&](int* s, auto& jahr) {
    pruefeSummeFeldAb2007("P", "S", satz, jahr, lfd, s, 7, false);
  };
  const Form listeFeld = [&](int* s, auto& jahr) {
    pruefeSummeListeFeld(plus, "S", satz, jahr, lfd, s, 0, 7, false);
  };
  const Form zwei = [&](int* s, auto& jahr) {
    pruefeSummeZweiListen(plus, minus, "S", satz, jahr, lfd, s, 0, 7, false);
  };
  const Form zweiFeld = [&](int* s, auto& jahr) {
    pruefeSummeZweiListenAb2007(plus, minus, "S", satz, jahr, lfd, s, 7, false);
  };
  const struct {
    Form form;
    Werte felder;
    std::string verlauf;
  } faelle[] = {
      {liste, {{"P", "5"}}, "?S ?P"},
      {liste, {{"S", "5"}}, "?S ?P"},
      {feld, {{"S", "9"}, {"P", "5"}}, "?S ?P ?S ?P ?P wert:P ?S wert:S status liste!S"},
      {listeFeld, {}, "?S ?P"},
      {listeFeld, {{"P", "5"}}, "?S ?P ?P wert:P ?S status feld!S"},
      {zwei, {}, "?S ?P ?S ?M"},
      {zwei, {{"S", "-5"}, {"M", "5"}}, "?S ?P ?S ?M ?S ?M ?M wert:M ?S wert:S"},
      {zweiFeld, {}, "?S ?P ?S ?M ?S"},
      {zweiFeld, {{"S", "9"}}, "?S ?P ?P ?S ?M ?M ?S wert:S status feld!S"},
      {zweiFeld, {{"P", "5"}, {"M", "5"}}, "?S ?P ?P wert:P ?S ?M ?M wert:M ?S"},
  };
  for (const auto& fall : faelle) {
    LaufendePruefung p(fall.felder);
    fall.form(&p.status, "2008");
    EXPECT_EQ(p.verlauf(), fall.verlauf);
    p.fehler.clear();
    fall.form(&p.status, "2006");
    EXPECT_EQ(p.fehler, Fehlerliste());
  }
}

TEST(RowSums, AddAllRowsOfTheirOwnCopyOfTheForm) {
  // The total 100 is right for P alone, and 80 for P less M.
  const std::pair<std::string, Fehlerliste> faelle[] = {
      {"100", {{3, "S", "1", 2}, {4, "S", "1", 2}, {5, "S", "1", 2}}},
      {"80", {{1, "S", "1", 2}, {2, "S", "1", 2}}}};
  const std::string lfd2 = "00002";
  for (const auto& [summe, fehler] : faelle) {
    LaufendePruefung p({{"S/1/2", summe}, {"P", "1000"}});
    fuelle(p.fall.felder,
           {{"P/1/2", "60"}, {"P/3/2", "30"}, {"P/99/2", "10"}, {"M/1/2", "5"}, {"M/7/2", "15"}});
    pruefeSummeFeldAb2007("P", "S", satz, zr, lfd2, &p.status, 1, true);
    pruefeSummeListeFeld({"P"}, "S", satz, zr, lfd2, &p.status, 0, 2, true);
    pruefeSummeZweiListen({"P"}, {"M"}, "S", satz, zr, lfd2, &p.status, 0, 3, true);
    pruefeSummeZweiListenFeld({"P"}, {"M"}, "S", satz, zr, lfd2, &p.status, 0, 4, true);
    pruefeSummeZweiListenAb2007({"P"}, {"M"}, "S", satz, zr, lfd2, &p.status, 5, true);
    EXPECT_EQ(p.fehler, fehler);
    EXPECT_EQ(pruefeZeilensummeExakt(p.fall, satz, zr, "S", "P", 2, 99), summe == "100");
  }
}

TEST(RowSums, TheExactOneComparesDoubles) {
  LaufendePruefung p(
      {{"S", "15"}, {"P", "10,5"}, {"P/3", "4,5"}, {"T", "0,3"}, {"Q", "0,1"}, {"Q/2", "0,2"}});
  EXPECT_TRUE(p.ergibt(pruefeZeilensummeExakt(p.fall, satz, zr, "s", "P", 1, 3), true, "text?s"));
  EXPECT_TRUE(
      p.ergibt(pruefeZeilensummeExakt(p.fall, satz, zr, "S", "x", 1, 1), true, "text?S text?x"));
  EXPECT_TRUE(p.ergibt(pruefeZeilensummeExakt(p.fall, satz, zr, "S", "P", 1, 2), false,
                       "text?S text?P ?P wert:P text?P/2 ?S wert:S"));
  EXPECT_TRUE(pruefeZeilensummeExakt(p.fall, satz, zr, "S", "P", 1, 3));
  EXPECT_FALSE(pruefeZeilensummeExakt(p.fall, satz, zr, "T", "Q", 1, 2));
}

TEST(ComputedFields, AreWrittenWhenMissingAndPositive) {
  LaufendePruefung p({{"A/2", "200"}, {"B/2", "50"}, {"K/2", "0,19"}, {"E/2", "50"}});
  setzeBerechnetesFeldAusVier("vier", "A", "B", "K", "E", 2, z2, satz, zr, lfd);
  EXPECT_EQ(p.verlauf(),
            "?vier/2 ?A/2 ?A/2 wert:A/2 ?B/2 wert:B/2 ?K/2 wert:K/2 ?E/2 wert:E/2 setze:vier/2");
  setzeBerechnetesFeldAusDrei("drei", "A", "B", "K", 1, z2, satz, zr, lfd);
  setzeBerechnetesFeldAusDrei("E", "A", "B", "K", 1, z2, satz, zr, lfd);
  setzeBerechnetesFeldAusDrei("null", "A", "A", "K", 1, z2, satz, zr, lfd);
  setzeBerechnetesFeldAusDrei("negativ", "B", "A", "K", 1, z2, satz, zr, lfd);
  setzeBerechnetesFeldAusDrei("ohneA", "x", "B", "K", -1, z2, satz, zr, lfd);
  setzeFeldWertDirekt(satz, zr, "direkt", z2, "00003", "N", "R", "wert");
  EXPECT_EQ(werteVon(p.fall.felder), (Werte{{"A/2", "200"},
                                            {"B/2", "50"},
                                            {"K/2", "0,19"},
                                            {"E/2", "50"},
                                            {"vier/2", "38,00"},
                                            {"drei/2", "28,50"},
                                            {"direkt/2/3", "wert"}}));

  fuelle(p.fall.felder, {{"A/2/3", "10"}, {"B/2/3", "4"}, {"K/2/3", "0,5"}, {"E/2/3", "2"}});
  setzeBerechnetesFeldAusVier("vier", "A", "B", "K", "E", 1, z2, satz, zr, "00003");
  EXPECT_EQ(werteVon(p.fall.felder)["vier/2/3"], "2,00");
}

}  // namespace
}  // namespace test
