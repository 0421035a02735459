#include <cmath>
#include <limits>

#include "kolt/feld_pruefungen.h"
#include "support/pruefung.h"

namespace test {
namespace {

TEST(HostZahlen, ReadWhatTheyCanAndClamp) {
  const struct {
    std::string text;
    int ganz;
    double gebrochen;
  } faelle[] = {{"00001", 1, 1},
                {"  +12,5x", 12, 12.5},
                {"-0,25", 0, -0.25},
                {"1.900,00", 1, 1},
                {"", 0, 0},
                {"+-1", 0, 0},
                {"1e5", 1, 1},
                {"2147483648", 2147483647, 2147483648.0},
                {"-2147483648", -2147483648, -2147483648.0},
                {"0," + std::string(400, '0') + "1", 0, 0},
                {'-' + std::string(400, '9'), -2147483648, std::numeric_limits<double>::lowest()}};
  for (const auto& fall : faelle) {
    EXPECT_EQ(string2Long(fall.text), fall.ganz) << fall.text;
    EXPECT_EQ(string2Double(fall.text), fall.gebrochen) << fall.text;
  }
  EXPECT_EQ(string2Int64("9223372036854775808"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(double2String(-28.5, 2), "-28,50");
  EXPECT_EQ(double2String(-0.001, 2), "0,00");
  EXPECT_TRUE(isNumeric(double2String(HUGE_VAL, 0)));
}

TEST(HostZahlen, NormaliseOnlyNumberTexts) {
  const struct {
    std::string text, numeric, alsFloat, ohneNullen;
  } faelle[] = {{" +12 ", "12", "12,00", " +12 "},
                {"-00,5", "-00,5", "-00,50", "-0,5"},
                {"007,123", "007,123", "007,123", "7,123"},
                {"000", "000", "000,00", "0"},
                {" 01.5", " 01.5", " 01.5", " 01.5"},
                {"+-1", "+-1", "+-1", "+-1"},
                {"01,", "01,", "01,", "01,"},
                {"  ", "  ", "  ", "  "}};
  for (const auto& fall : faelle) {
    EXPECT_EQ(formatNumeric(fall.text), fall.numeric);
    EXPECT_EQ(formatFloat(fall.text), fall.alsFloat);
    EXPECT_EQ(trimLeadingZero(fall.text), fall.ohneNullen);
  }
}

TEST(HostTexte, ChangeTheCaseOfLatin1Letters) {
  EXPECT_EQ(toupper("az{öþß÷ÿµ"_latin1), "AZ{ÖÞß÷ÿµ"_latin1);
  EXPECT_EQ(tolower("AZ[ÖÞß×"_latin1), "az[öþß×"_latin1);
}

TEST(KoltNumber, IsExactAndRoundsInThreeWays) {
  EXPECT_TRUE(KoltNumber("0,1") + KoltNumber("0,20") == KoltNumber("00,3"));
  EXPECT_TRUE(KoltNumber("100000000000000000000,01") > KoltNumber("100000000000000000000"));
  EXPECT_TRUE(KoltNumber("010") - KoltNumber(" +10,0x") == 0);

  const struct {
    std::string text;
    int stellen;
    Texte gerundet;
  } faelle[] = {{"2,5", 0, {"3", "2", "3"}},
                {"-2,49", 0, {"-2", "-2", "-3"}},
                {"-0,004", 2, {"0,00", "0,00", "-0,01"}},
                {"7", 2, {"7,00", "7,00", "7,00"}}};
  for (const auto& fall : faelle) {
    Texte gerundet;
    for (const int art : {0, 1, 2}) {
      gerundet.push_back(
          KoltNumber(fall.text).toString(fall.stellen, true, KoltNumber::RUNDUNG{art}));
    }
    EXPECT_EQ(gerundet, fall.gerundet);
  }
}

TEST(Steuerfall, KeepsEmptyValuesAndTakesZeroForOne) {
  kolt::host::Steuerfall fall(fallId(2005));
  fall.setFeldWert({0, "A", 0, 0}, "", 1);
  fall.setFeldWert({0, "A", 2, 1}, "zwei", 1);
  EXPECT_TRUE(fall.hasFeldWert("A", 1, 1));
  EXPECT_FALSE(fall.hasFeldWert("A", 2, 1));

  bool gefunden = true;
  EXPECT_TRUE(fall.getFeldZahl(&gefunden, "B", 1, 1) == 0);
  EXPECT_FALSE(gefunden);

  const FeldWertIterator& erster = *fall.getFeldWertIterator();
  fall.setFeldWert({0, "A", 1, 1}, "neu", 1);
  EXPECT_EQ(erster.getWert(), "neu");
}

TEST(Steuerfall, SumChecksSpanTheRows) {
  const Pruefung p(2010, {{"S", "0,3"}, {"A", "0,1"}, {"B/2", "0,2"}});
  const FeldSchluesselListe posten("A;B");
  EXPECT_FALSE(checkSummeNichtKorrektBerechnet(p.fall, "S", posten, 1, 1, 2));
  EXPECT_TRUE(checkSummeNichtKorrektBerechnet(p.fall, "S", posten, 1, 1, 1));
  EXPECT_FALSE(checkSummeNichtAngegeben(p.fall, "T", posten, 1, 2, 3));
  EXPECT_TRUE(checkSummeNichtAngegeben(p.fall, "T", posten, 1, 3, 9));
}

}  // namespace
}  // namespace test
