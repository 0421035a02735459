/*
 * Runs the formal check on cases with a few fields and reads back what it has made of their
 * values. A small data service derives the format of a field from its id, so a table of ids and
 * years covers the rules per type without any master data. The helper normalisiere sets up that
 * service for the type and year of the case, expects the check to return 0 and hands back all
 * field values.
 */
#include "check/normalisierung.h"

#include <boost/smart_ptr/make_shared.hpp>

#include "koltbasis/datenquelle.h"
#include "support/pruefung.h"

namespace test {
namespace {

/// A field's id is its type character. With a '0' behind it the field keeps leading zeros; '-' has
/// no format, and '?' no meta information.
struct KleinerDatenService : UfaVzDatenService {
  bool getKennzahlMetaInformation(const FeldSchluessel& schluessel,
                                  kolt::data::KennzahlMetaInformation& meta) override {
    // The id must not be empty, as front() reads its first character.
    const char typ = schluessel.feldKennung.front();
    if (typ != '-') {
      // '?' gets a format of type N although the method returns false for it. If the check ignored
      // that result, the value would change like that of a number field.
      meta.setFormat(boost::make_shared<kolt::koltbasis::FeldFormatJa>("", typ == '?' ? 'N' : typ));
    }
    meta.setHatFuehrende0(schluessel.feldKennung.ends_with('0'));
    return typ != '?';
  }
};

Werte normalisiere(Pruefung& p, bool mitService = true) {
  // Has to be set up before the check runs. Without mitService the factory returns null, and the
  // check must then leave the value as it is.
  const kolt::host::Datenquelle quelle({{p.unterfallart, {p.zeitraum}}}, [&](auto&, auto&) {
    return mitService ? std::make_unique<KleinerDatenService>() : nullptr;
  });
  EXPECT_EQ(tamvorin::formalePlausipruefung(p.fall, p.unterfallart, p.zeitraum, nullptr,
                                            p.zeitraum.text.c_str(), nullptr),
            0);
  return werteVon(p.fall.felder);
}

TEST(Normalisation, DependsOnTheTypeAndTheYear) {
  // The value +007 has a blank before its sign. In 2003 the number types reduce it to 7, and in
  // 2007 the amount types make it 7,00. In 2002 the zeros stay, as they do in 2005 for an id with
  // a 0 behind it. In 2008 nothing changes.
  const struct {
    Texte felder;
    int jahr;
    std::string erwartet;
  } faelle[] = {{{"G", "M", "N", "O", "U"}, 2003, "7"},
                {{"%", "F", "P", "R", "S", "V"}, 2007, "7,00"},
                {{"N"}, 2002, "007"},
                {{"P0"}, 2005, "007,00"},
                {{"N", "P"}, 2008, " +007"},
                {{"D", "C", "-", "?"}, 2005, " +007"}};
  for (const auto& fall : faelle) {
    for (const std::string& feld : fall.felder) {
      Pruefung p(fall.jahr, {{feld, " +007"}});
      EXPECT_EQ(normalisiere(p).at(feld), fall.erwartet) << feld << " in " << fall.jahr;
    }
  }
  Pruefung ohneService(2005, {{"N", " +007"}});
  EXPECT_EQ(normalisiere(ohneService, false).at("N"), " +007");
}

TEST(Normalisation, WritesOnlyWhatChangesAndLogsEachValue) {
  Umgebung umgebung;
  Pruefung p(2005, {{"N", "7"}, {"P/2/3", "07"}});
  normalisiere(p);
  // Both writes come after the last lookup for the upper-casing, row 12 of copy 2. The 7 in N is
  // already in its final form and is not written, yet the log still names that field.
  EXPECT_THAT(p.verlauf(), testing::EndsWith(" lit?0200003/12/2 setze:P/2/3 setze:P/2/3"));
  EXPECT_EQ(umgebung.log(),
            (Texte{"traceEnter formalePlausipruefung(..)", "debug Zeitraum:2005 Feldkennung: N",
                   "debug Zeitraum:2005 Feldkennung: P", "traceLeave formalePlausipruefung(..)"}));
}

TEST(Normalisation, UpperCasesTwelveRowsOfTwoCopiesInEveryYear) {
  // Row 12 of copy 2 is the last place that changes; row 13 and copy 3 lie just outside the range
  // and keep their small letters.
  Pruefung p(2010,
             {{"0200003", "a"}, {"0200003/12/2", "b"}, {"0200003/13", "c"}, {"0200003/1/3", "d"}});
  EXPECT_EQ(
      normalisiere(p),
      (Werte{{"0200003", "A"}, {"0200003/12/2", "B"}, {"0200003/13", "c"}, {"0200003/1/3", "d"}}));
}

}  // namespace
}  // namespace test
