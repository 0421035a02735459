/*
 * Builds fixed-layout records from a case and compares them byte for byte with the expected
 * characters, including the zero bytes between the texts. One test fills a whole record from a
 * case that overrides the queries for the supplier and the point in time. The other builds a
 * record of three identifiers, then builds further ones from its characters under a new number.
 * Most inputs are longer than their slots, so that the cuts show.
 */
#include "check/fallsaetze.h"

#include <cstring>

#include "support/pruefung.h"

namespace test {
namespace {

/// A case with what the stand-in host has none of: a data supplier and a point in time.
struct GelieferterFall : kolt::host::Steuerfall {
  using kolt::host::Steuerfall::Steuerfall;

  DatenLieferant getDatenLieferant() const override {
    // One L more than the 45 characters expected at offset 99, so the cut is visible.
    return {std::string(46, 'L'), "L2", "L3", "L4"};
  }
  // Months count from 0 and years from 1900, so month 4 of year 106 is May 2006. It appears as
  // 20060531 at offset 77 and, for the time, as 140509 at offset 86.
  bool getZeitpunkt1(KoltDate** zeitpunkt) const override {
    *zeitpunkt = new KoltDate(
        {.tm_sec = 9, .tm_min = 5, .tm_hour = 14, .tm_mday = 31, .tm_mon = 4, .tm_year = 106});
    return true;
  }
};

TEST(DBEndsV, HoldsEachTextAtItsOffsetAndCutsIt) {
  GelieferterFall fall(fallId(2005));
  fall.kopf = {
      "1", "SX", std::string(4000, 'f'), "A1", "A2", "A3", "A4", "A5xyz!", 0, "", "A8", "A9",
      "",  "A11"};
  tamvorin::DBEndsV kopf;
  // Any byte that fuelleDBEndsV leaves untouched stays '#' and fails the comparison, padding
  // included.
  std::memset(&kopf, '#', sizeof kopf);
  tamvorin::fuelleDBEndsV(fall, &kopf);

  // clang-format off
  const std::map<std::size_t, std::string> textAb = {
      {0, "0005"}, {5, "2005"}, {10, "S"}, {12, "1234567890123"}, {26, "zwei"}, {38, "drei"},
      {50, "2005"}, {55, "50"}, {58, "1"}, {61, "00000000"}, {70, "000000"}, {77, "20060531"},
      {86, "140509"}, {93, "A2"}, {99, std::string(45, 'L')}, {145, "L2"}, {176, "L3"}, {182, "L4"},
      {212, "A3"}, {263, "A1"}, {273, "A11"}, {282, "A5xyz"}, {287, "A4"}, {298, "A8"}, {309, "A9"},
      {600, std::string(3000, 'f')}};
  // clang-format on
  std::string erwartet(3601, '\0');
  // The length of 3601 is 600 + 3000 characters of f and one closing zero. Each text replaces as
  // many zeros as it is long, so the gaps keep their zeros and later offsets stay right. A5xyz!
  // loses its last character because A4 starts directly behind it at 287.
  for (const auto& [offset, text] : textAb) {
    erwartet.replace(offset, text.size(), text);
  }
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&kopf), sizeof kopf), erwartet);
}

TEST(SteuerIdSatz, CutsItsTextsAndTheMarkerYieldsToALongIdentifier) {
  kolt::host::Steuerfall fall(fallId(2005));
  fall.steuerFallId.steuerId = {SteuerNummer("1234567890123456"), "abcdefghijklmn",
                                "ABCDEFGHIJKLMN"};
  const auto bytes = [](const auto& satz) {
    // The 39 bytes are 13 + 11 + 12 characters with a zero behind each text; the zeros are shown
    // as bars.
    return replacePattern({satz->zeichen(), 39}, {'\0'}, "|");
  };
  auto satz = tamvorin::erzeugeSteuerIdSatz(fall);
  EXPECT_EQ(bytes(satz), "1234567890123|abcdefghijk|ABCDEFGHIJKL|");
  EXPECT_EQ(bytes(tamvorin::erzeugeSteuerIdSatzMitNummer("98765432109876", satz->zeichen())),
            "9876543210987|abcdefghijk|ABCDEFGHIJKL|");
  // Shortens the third identifier to 11 characters. Only then is the last of the 39 bytes free for
  // the marker O; with 12 characters the closing zero occupies it.
  satz->kennung3[11] = '\0';
  EXPECT_EQ(bytes(tamvorin::erzeugeSteuerIdSatzMitNummer("9876543210987", satz->zeichen())),
            "9876543210987|abcdefghijk|ABCDEFGHIJK|O");
}

}  // namespace
}  // namespace test
