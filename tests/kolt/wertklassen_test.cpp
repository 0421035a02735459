#include <climits>
#include <sstream>
#include <tuple>

#include "kolt/auswahlliste.h"
#include "support/pruefung.h"

namespace test {
namespace {

TEST(Latin1, RecodesAtCompileTime) {
  EXPECT_STREQ("Prüfung §ß"_latin1,
               "Pr\xFC"
               "fung \xA7\xDF");
}

TEST(FeldSchluessel, ComparesAllMembersAndTakesMinusOneForZero) {
  const FeldSchluessel schluessel(0, "3000901", 1, 1);
  EXPECT_TRUE(schluessel == FeldSchluessel(-1, "3000901", 1, 1));
  for (const FeldSchluessel& anderer : std::vector<FeldSchluessel>{
           {5, "3000901", 1, 1}, {0, "300090", 1, 1}, {0, "3000901", 2, 1}, {0, "3000901", 1, 2}}) {
    EXPECT_TRUE(schluessel != anderer);
  }
}

TEST(Unterfallart, ComparesByCodeOrElseByText) {
  EXPECT_EQ(Unterfallart("50").code, 50);
  EXPECT_EQ(Unterfallart("LSTB").code, -99);
  EXPECT_EQ(Unterfallart(50).compare(Unterfallart(9)), 1);
  EXPECT_EQ(Unterfallart("Lstb").compare(Unterfallart("LSTB")), 0);
  EXPECT_EQ(Unterfallart("ab").compare(Unterfallart("abc")), -1);
  EXPECT_EQ(Unterfallart(50).compare(Unterfallart("LSTB")), -1);
  EXPECT_EQ(Unterfallart(-99).compare(Unterfallart(-1)), 1);
  EXPECT_EQ(Unterfallart("ä"_latin1).compare(Unterfallart("z")), 1);
}

TEST(Veranlagungszeitraum, ReadsKindQuarterAndShortYears) {
  const struct {
    int zahl;
    const char* format;
    std::array<int, 6> artJahrMonatTagQuartalUngueltig;
  } faelle[] = {
      {2005, "YYYY", {0, 2005, 0, 0, -1, 0}},
      {5, "YYYY", {0, 2005, 0, 0, -1, 0}},
      {98, "YY", {0, 1998, 0, 0, -1, 0}},
      {100, "YYY", {0, 2100, 0, 0, -1, 0}},
      {200512, "YYYYMM", {2, 2005, 12, 0, 44, 0}},
      {200519, "YYYYMM", {0, 2005, 19, 0, -1, 0}},
      {200541, "YYYYZZ", {3, 2005, 41, 0, 41, 0}},
      {200552, "YYYYMM", {6, 2005, 52, 0, 42, 0}},
      {50415, "YYMMTT", {1, 2005, 4, 15, 42, 0}},
      {200515, "YYYYTT", {1, 2005, 0, 15, 41, 0}},
      {2005, "YYXY", {-1, 20, 0, 0, -1, 1}},
      {12345, "YYYY", {-1, 0, 0, 0, -1, 1}},
      {INT_MAX, "YYYYYYYYYYYYY", {0, INT_MAX, 0, 0, -1, 0}},
      {INT_MIN, "-YYYYYYYYYY", {-1, 214748364, 0, 0, -1, 1}},
  };
  for (const auto& fall : faelle) {
    const Veranlagungszeitraum z(fall.zahl, fall.format);
    EXPECT_EQ((std::array{z.zeitraumArt, z.jahr, z.monat, z.tag, z.quartal, z.ungueltig}),
              fall.artJahrMonatTagQuartalUngueltig)
        << fall.zahl << ' ' << fall.format;
  }
  EXPECT_EQ((std::ostringstream() << vz(5)).str(), "5");
}

TEST(Veranlagungszeitraum, ParserNamesWhatIsWrong) {
  const auto meldung = [](const char* text, const char* format) -> std::string {
    try {
      Veranlagungszeitraum().parseZeitraum(text, format);
      return "";
    } catch (const kolt::exception::InvalidFormatException& fehler) {
      EXPECT_EQ(static_cast<int>(fehler.fehlercode), 610001002);
      return fehler.what();
    }
  };
  EXPECT_EQ(meldung("2005-03/1\\5", "YYYY-MM/T\\T"), "");
  EXPECT_EQ(meldung("205", "YYYY"), "Ungültige String Länge"_latin1);
  EXPECT_EQ(meldung("2005/03", "YYYY-MM"),
            "Angegebener Zeitraumstring entspricht nicht dem erwarteten Format. An Position 4 wird "
            "das Trennzeichen - erwartet.");
  EXPECT_EQ(meldung("20a5", "YYXY"), "Zeitraum nicht numerisch.");
  for (const char* format : {"YYYYYYYYYY", "MMMMMZZZZZ", "TTTTTTTTTT"}) {
    EXPECT_EQ(meldung("2147483647", format), "");
    EXPECT_EQ(meldung("2147483648", format), "Zeitraum nicht numerisch.");
    EXPECT_EQ(meldung("4294969301", format), "Zeitraum nicht numerisch.");  // 2005 + 2^32
  }
  EXPECT_EQ(meldung("2005", "YYXY"),
            "Ungültige Formatangabe: YYXY Zeichen X nicht erlaubt in Formatangabe!"_latin1);
}

TEST(GermanLexOrderCompare, ExpandsUmlautsAndIgnoresCase) {
  const kolt::data::GermanLexOrderCompare vor;
  const std::array aufsteigend = {"",          "é"_latin1, "_",         "a",  "ad", "ä"_latin1,
                                  "Äa"_latin1, "af",       "Öl"_latin1, "of", "Z"};
  for (std::size_t i = 0; i < aufsteigend.size(); ++i) {
    for (std::size_t k = 0; k < aufsteigend.size(); ++k) {
      EXPECT_EQ(vor(aufsteigend[i], aufsteigend[k]), i < k) << i << ' ' << k;
    }
  }
  EXPECT_FALSE(vor("Müßig"_latin1, "MUESSIG") || vor("MUESSIG", "Müßig"_latin1));
}

}  // namespace
}  // namespace test
