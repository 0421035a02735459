// The parts of the runtime that need no tax case.
#include <cmath>

#include "runtime/ausgabedatei.h"
#include "runtime/namenskuerzel.h"
#include "runtime/vergleiche.h"
#include "runtime/wertpruefungen.h"
#include "support/prozess.h"
#include "support/pruefung.h"

namespace test {
namespace {

using namespace tamvorin;

TEST(Comparisons, OfDoublesExcludeTheirBounds) {
  const std::pair<bool (*)(double, double), double> faelle[] = {{istGleich, 0.001},
                                                                {istGleichDouble, 0.001},
                                                                {istGleichToleranz201, 2.01},
                                                                {istGleichToleranz501, 5.01}};
  for (const auto& [gleich, toleranz] : faelle) {
    EXPECT_TRUE(gleich(toleranz * 0.999, 0) && gleich(toleranz * -0.999, 0)) << toleranz;
    EXPECT_FALSE(gleich(toleranz, 0) || gleich(-toleranz, 0) || gleich(NAN, NAN)) << toleranz;
  }
}

TEST(Comparisons, OfIntegersHoldAtTheEndsOfTheRange) {
  for (const auto& [gleich, toleranz] :
       {std::pair(&istGleichToleranz3, 3), {&istGleichToleranz6, 6}}) {
    EXPECT_TRUE(gleich(INT64_MAX - toleranz + 1, INT64_MAX) && gleich(INT64_MIN, INT64_MIN));
    EXPECT_TRUE(gleich(1, 2 - toleranz));
    EXPECT_FALSE(gleich(INT64_MIN + toleranz, INT64_MIN) || gleich(-1, toleranz - 1));
    EXPECT_FALSE(gleich(INT64_MIN, INT64_MAX) || gleich(INT64_MAX, INT64_MIN));
  }
}

TEST(Comparisons, OfDecimalNumbers) {
  const struct {
    const char *a, *b;
    bool betrag, gerundet, zahl;
  } faelle[] = {{"10,004", "10,02", false, false, true}, {"10,005", "10,02", true, false, true},
                {"10,02", "10", false, true, true},      {"2,1", "3", false, true, true},
                {"2,1", "4", false, false, true},        {"-5,99", "0", false, false, true},
                {"-6", "0", false, false, false},        {"6", "0", false, false, false}};
  for (const auto& fall : faelle) {
    KoltNumber a(fall.a);
    const KoltNumber b(fall.b);
    EXPECT_EQ(istGleichGerundet(a, b), fall.gerundet) << fall.a;
    EXPECT_EQ(istGleichZahl(a, b), fall.zahl) << fall.a;
    EXPECT_EQ(istGleichBetrag(a, b), fall.betrag) << fall.a;
  }
  KoltNumber a("10,005");
  istGleichBetrag(a, KoltNumber("0"));
  EXPECT_TRUE(a == KoltNumber("10,01"));
}

TEST(ValueTests, SetTheErrorCodeOnlyWhenTheyFail) {
  int code = 0;
  EXPECT_TRUE(nurErlaubteZeichen("1 2-3.4", &code) && enthaeltZiffer("a1", &code) && code == 0);
  EXPECT_TRUE(!nurErlaubteZeichen("1,2", &code) && code == 31);
  EXPECT_TRUE(!enthaeltZiffer("", &code) && code == 32);
}

TEST(ValueTests, KnowTwoSetsOfCodes) {
  std::string a;
  std::string b;
  for (int code = -1; code <= 100; ++code) {
    a += inSchluesselMengeA(code) ? std::to_string(code) + ' ' : "";
    b += inSchluesselMengeB(code) ? std::to_string(code) + ' ' : "";
  }
  EXPECT_EQ(a, "31 32 34 35 37 41 42 43 44 49 51 59 61 71 72 73 74 79 81 82 91 99 ");
  EXPECT_EQ(b, "20 21 22 23 24 25 26 27 28 29 92 99 ");
  EXPECT_FALSE(inSchluesselMengeA(31 + (std::int64_t{1} << 32)));
}

TEST(NameKey, DropsCompanyWordsInTheirOrder) {
  const Werte faelle = {{"Schaltwerk & Partner", "YLTW"},
                        {"SUPERMARKT NORD", "SPRN"},
                        {"GMBH & CO KG", "COXX"},
                        {"UNIVERSAL STUDIO", "VRSL"},
                        {"BAU-UNION KG", "BNOU"},
                        {"ARENA", "RNAE"},
                        {"Gebrüder Öz 24"_latin1, "ZXXX"},
                        {"S.C-H mid", "YMDI"},
                        {"VEREINKGDER Ems", "MSEX"},
                        {"", "XXXX"},
                        {"&&& PARTNERPARTNERPARTNER", "XXXX"},
                        {"KKGG KGKG", "KGXX"}};
  for (const auto& [name, kuerzel] : faelle) {
    EXPECT_EQ(erzeugeNamensKuerzel(name, 4), kuerzel) << name;
  }
}

TEST(OutputFile, FollowsTheHighestNumberThatHasASuccessor) {
  const std::pair<Texte, std::string> faelle[] = {
      {{}, "1"},
      {{"0.out", "notiz.txt", "7", "-3.out", ".out"}, "1"},
      {{"1.out", "10.tar.gz", "002.out"}, "11"},
      {{"9.out", "10.out"}, "11"},
      {{"4.out", "2147483647.out", "20100531140509.out"}, "5"},
      {{"2147483646.out"}, "2147483647"}};
  for (const auto& [namen, naechste] : faelle) {
    const TempVerzeichnis ort;
    for (const std::string& name : namen) {
      ort.schreibe(name);
    }
    EXPECT_EQ(naechsteAusgabeDatei(ort.pfad), ort.pfad.string() + '/' + naechste + ".out");
  }
  EXPECT_EQ(naechsteAusgabeDatei("/gibt/es/nicht"), "/gibt/es/nicht/1.out");
}

}  // namespace
}  // namespace test
