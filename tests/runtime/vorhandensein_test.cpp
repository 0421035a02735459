#include "runtime/vorhandensein.h"

#include <climits>

#include "support/laufende_pruefung.h"

namespace test {
namespace {

using namespace tamvorin;

// Capitals are present and small letters absent.
const Werte werte = {{"A", ""}, {"B", "1"}, {"B/2", "1"}, {"Z/3/2", "1"}};

TEST(Presence, OfOneFieldOrList) {
  LaufendePruefung p(werte);
  EXPECT_TRUE(p.ergibt(feldVorhanden(satz, zr, "Z", "03", "00002"), true, "?Z/3/2"));
  EXPECT_TRUE(p.ergibt(feldMitStatus("x", satz, zr, z1, lfd, 0), true, "?x"));
  EXPECT_TRUE(p.ergibt(feldMitStatus("A", satz, zr, z1, lfd, 2), false, "?A"));

  const struct {
    FeldListe felder;
    int modus, status;
    bool antwort;
    const char* verlauf;
  } faelle[] = {{{"x", "A", "B"}, 1, 1, false, "?x"},
                {{"x", "y"}, 1, 0, true, "?x ?y"},
                {{"x", "A", "B"}, 2, 1, true, "?x ?A"},
                {{"A", "B"}, 2, 0, false, "?A ?B"},
                {{}, 1, 1, true, ""},
                {{}, 2, 1, false, ""},
                {{"A"}, 3, 1, false, ""}};
  for (const auto& f : faelle) {
    EXPECT_TRUE(p.ergibt(felderMitStatus(f.felder, f.modus, f.status, satz, zr, z1, lfd), f.antwort,
                         f.verlauf));
  }

  EXPECT_TRUE(
      p.ergibt(mehrereVorhanden({"A", "x", "B", "y"}, satz, zr, z1, lfd), true, "?A ?x ?B"));
  EXPECT_TRUE(p.ergibt(mehrereVorhanden({"x", "A"}, satz, zr, z1, lfd), false, "?x ?A"));
  EXPECT_TRUE(p.ergibt(genauEinesVorhanden("A", "y", satz, zr, z1, lfd), true, "?A ?y"));
  EXPECT_TRUE(p.ergibt(genauEinesVorhanden("x", "B", satz, zr, z1, lfd), true, "?x ?x ?B"));
  EXPECT_TRUE(p.ergibt(genauEinesVorhanden("A", "B", satz, zr, z1, lfd), false, "?A ?B ?A"));
}

TEST(Presence, OfTwoListsAlwaysTestsBoth) {
  LaufendePruefung p(werte);
  const struct {
    std::string erstes, zweites;
    std::array<bool, 4> antworten;
  } faelle[] = {{"A", "B", {false, true, true, false}},
                {"A", "y", {false, false, true, true}},
                {"x", "B", {true, false, true, false}},
                {"x", "y", {false, false, false, false}}};
  for (const auto& [erstes, zweites, antworten] : faelle) {
    const std::string verlauf = '?' + erstes + " ?" + zweites;
    std::size_t i = 0;
    for (const auto test : {keinesVorhandenEinesVorhanden, alleVorhandenEinesVorhanden,
                            alleVorhandenOderEinesVorhanden}) {
      EXPECT_TRUE(p.ergibt(test({erstes}, z1, {zweites}, z2, satz, zr, lfd), antworten.at(i++),
                           verlauf + "/2"));
    }
    EXPECT_TRUE(p.ergibt(feldFehltFeldVorhanden(erstes, z1, zweites, z2, satz, zr, lfd),
                         antworten[0], verlauf + "/2"));
    EXPECT_TRUE(p.ergibt(alleVorhandenKeinesVorhanden({erstes}, {zweites}, satz, zr, z1, lfd),
                         antworten[3], verlauf));
  }
  for (const int verknuepfung : {0, 1}) {
    EXPECT_TRUE(p.ergibt(zweiListenMitStatus({"A", "B"}, z1, 1, 1, verknuepfung, {"B", "y"}, z2, 2,
                                             0, satz, zr, lfd),
                         verknuepfung == 1, "?A ?B ?B/2 ?y/2"));
  }
}

TEST(Presence, OfTwoListsTellsAllFromSome) {
  LaufendePruefung p(werte);
  const struct {
    FeldListe erste, zweite;
    std::array<bool, 4> antworten;
  } faelle[] = {{{"A", "x"}, {"B"}, {false, false, true, false}},
                {{"A", "x"}, {"y"}, {false, false, false, false}},
                {{"A"}, {"y", "B"}, {false, true, true, false}},
                {{"x"}, {"y", "B"}, {true, false, true, false}}};
  for (const auto& [erste, zweite, antworten] : faelle) {
    EXPECT_EQ((std::array{keinesVorhandenEinesVorhanden(erste, z1, zweite, z1, satz, zr, lfd),
                          alleVorhandenEinesVorhanden(erste, z1, zweite, z1, satz, zr, lfd),
                          alleVorhandenOderEinesVorhanden(erste, z1, zweite, z1, satz, zr, lfd),
                          alleVorhandenKeinesVorhanden(erste, zweite, satz, zr, z1, lfd)}),
              antworten);
  }
}

TEST(Presence, InRows) {
  LaufendePruefung p(werte);
  EXPECT_TRUE(p.ergibt(inEinerZeileVorhanden(satz, zr, "Z", 2, 9, "00002"), true, "?Z/2/2 ?Z/3/2"));
  EXPECT_TRUE(p.ergibt(inEinerZeileVorhanden(satz, zr, "B", 3, 1, lfd), false, ""));
  EXPECT_TRUE(p.ergibt(inEinerZeileVorhanden(satz, zr, "B", INT_MAX, INT_MAX, lfd), false,
                       "?B/2147483647"));
  EXPECT_TRUE(p.ergibt(inAllenZeilenVorhanden(satz, zr, "B", 1, 2, lfd), true, "?B ?B/2"));
  EXPECT_TRUE(p.ergibt(inAllenZeilenVorhanden(satz, zr, "B", 2, 9, lfd), false, "?B/2 ?B/3"));
  EXPECT_TRUE(p.ergibt(keinesInZeilenVorhanden({{"x", 1}, {"A", 2}, {"B", 0}}, satz, zr, lfd),
                       false, "?A ?A/2 ?x"));
  EXPECT_TRUE(p.ergibt(einesInZeilenVorhanden({{"x", 2}}, satz, zr, lfd), false, "?x ?x/2"));

  int zeilen = 0;
  fuerJedeZeile(UINT32_MAX - 1, UINT32_MAX, [&](std::uint32_t) { ++zeilen; });
  EXPECT_EQ(zeilen, 2);
}

TEST(Presence, ListsAreFilledUpToTheLastIndex) {
  FeldListe liste = {"alt"};
  fuelleFeldListe(liste, 1, "A", "B", "C");
  EXPECT_EQ(liste, (FeldListe{"A", "B"}));
  fuelleFeldListe(liste, -1);
  EXPECT_EQ(liste, FeldListe());
  EXPECT_THROW(fuelleFeldListe(liste, 1, "A"), std::out_of_range);
}

}  // namespace
}  // namespace test
