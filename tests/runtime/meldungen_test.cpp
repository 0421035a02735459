#include "runtime/meldungen.h"

#include "runtime/bedingte_meldungen.h"
#include "support/laufende_pruefung.h"

namespace test {
namespace {

using namespace tamvorin;

// Capitals are present and small letters absent.
const Werte werte = {{"A", ""}, {"B", ""}, {"B/2", ""}, {"B/2/3", ""}, {"Z/99", ""}, {"Z/5/3", ""}};

TEST(Reports, OnlyTheListFormKnowsWildcardsAndLists) {
  LaufendePruefung p(werte);
  EXPECT_TRUE(p.ergibt(meldeFehler(satz, zr, "A;B", "??", "?????", 7, 0), true, "liste!A;B/-1/-1"));
  EXPECT_TRUE(p.ergibt(meldeFehler(satz, zr, "A", "???", "00002", 7, 0), true, "liste!A/0/2"));
  EXPECT_TRUE(p.ergibt(meldeFehlerFeld(satz, zr, "A;B", z2, "?????", 8, 0), true, "feld!A;B/2/0"));
  EXPECT_EQ(p.fehler.back(), (Fehler{8, "A;B", "1", 0, 2}));
}

TEST(Reports, OnFieldsThatArePresent) {
  LaufendePruefung p(werte);
  p.antwort = false;
  EXPECT_TRUE(p.ergibt(meldeWennVorhanden(satz, zr, "x", z1, lfd, 7), false, "?x"));
  EXPECT_TRUE(p.ergibt(meldeWennVorhanden(satz, zr, "A", z1, lfd, 7), false, "?A liste!A"));
  EXPECT_TRUE(p.ergibt(meldeVorhandenesFeld("A", satz, zr, z1, lfd, 7), true, "?A liste!A"));

  meldeVorhandeneFelder({"B", "x", "A"}, satz, zr, z1, lfd, 7);
  EXPECT_EQ(p.verlauf(), "?B liste!B ?x ?A liste!A");
  meldeVorhandeneSchluessel(FeldSchluesselListe("A;B"), satz, 2008, 3, 7, 2);
  EXPECT_EQ(p.verlauf(), "?A/2/3 ?B/2/3 liste!B/2/3");
  meldeVorhandeneZeilen({{"B", 3}, {"A", 0}}, satz, zr, lfd, 7);
  EXPECT_EQ(p.verlauf(), "?B liste!B ?B/2 liste!B/2 ?B/3");
  EXPECT_THAT(p.fehler, testing::Each(testing::Field(&Fehler::id, 7)));
}

TEST(Reports, OnCombinations) {
  LaufendePruefung p(werte);
  EXPECT_TRUE(
      p.ergibt(meldeFeldOhneGegenfeld("A", "x", satz, zr, z1, lfd, 7), true, "?A ?x liste!A"));
  EXPECT_TRUE(p.ergibt(meldeFeldOhneGegenfeld("y", "x", satz, zr, z1, lfd, 7), false, "?y ?x"));
  EXPECT_TRUE(
      p.ergibt(meldeFeldOhneGegenfelder("A", "x", "B", satz, zr, z1, lfd, 7), false, "?A ?x ?B"));
  EXPECT_TRUE(p.ergibt(meldeFeldOhneGegenfelderText("B", "x", "y", satz, "2010", "02", "00001", 7),
                       true, "?B/2 ?x/2 ?y/2 liste!B/2"));
  EXPECT_TRUE(p.ergibt(meldeListeOhneGegenliste({"B", "A"}, {}, satz, zr, z1, lfd, 7), true,
                       "?B ?A liste!B"));
  EXPECT_TRUE(
      p.ergibt(meldeListeOhneGegenliste({"A", "x"}, {}, satz, zr, z1, lfd, 7), false, "?A ?x"));
  EXPECT_TRUE(p.ergibt(meldeListeOhneGegenliste({}, {}, satz, zr, z1, lfd, 7), false, ""));
  EXPECT_TRUE(p.ergibt(meldeBeideFelder("x", "B", satz, zr, z1, lfd, 1, 2), false, "?x"));
  EXPECT_TRUE(p.ergibt(meldeBeideFelder("A", "y", satz, zr, z1, lfd, 1, 2), false, "?A ?y"));

  p.fehler.clear();
  EXPECT_TRUE(
      p.ergibt(meldeBeideFelder("A", "B", satz, zr, z1, lfd, 1, 2), true, "?A ?B liste!A liste!B"));
  EXPECT_EQ(p.fehler, (Fehlerliste{{1, "A"}, {2, "B"}}));
}

TEST(Reports, DirectChecksSetTheStatusAfterTheReport) {
  const FeldSchluesselListe posten("Z");
  const std::pair<std::function<bool(Pruefung&)>, std::string> faelle[] = {
      {[&](auto& p) { return pruefeFeldAngegeben(p.fall, p, 7, &p.status, "B", 3, 2); }, ""},
      {[&](auto& p) { return pruefeFeldAngegeben(p.fall, p, 7, &p.status, "B", 2, 3); }, "B/3/2"},
      {[&](auto& p) { return pruefeSummeAngegeben(p.fall, p, 7, &p.status, "s", posten, 1, 99); },
       "s/99"},
      {[&](auto& p) {
         return pruefeSummeAngegebenBereich(p.fall, p, 7, &p.status, "s", posten, 1, 2, 98);
       },
       ""},
      {[&](auto& p) {
         return pruefeSummeAngegebenBereich(p.fall, p, 7, &p.status, "s", posten, 1, 2, 99);
       },
       "s"},
      {[&](auto& p) {
         return pruefeSummeAngegebenAlleZeilen(p.fall, p, 7, &p.status, "s", posten, 1);
       },
       "s"},
      {[&](auto& p) { return pruefeSummeAngegeben(p.fall, p, 7, &p.status, "A", posten, 3, 5); },
       "A/5/3"},
      {[&](auto& p) {
         return pruefeSummeAngegebenAlleZeilen(p.fall, p, 7, &p.status, "A", posten, 3);
       },
       "A/1/3"},
  };
  for (const auto& [pruefe, gemeldet] : faelle) {
    Pruefung p(2010, werte);
    EXPECT_EQ(pruefe(p), gemeldet.empty());
    if (gemeldet.empty()) {
      EXPECT_TRUE(p.fehler.empty() && p.status == 0);
    } else {
      EXPECT_THAT(p.verlauf(), testing::EndsWith(" feld!" + gemeldet + " status"));
      EXPECT_EQ(p.fehler.at(0).regel, "");
    }
  }
}

}  // namespace
}  // namespace test
