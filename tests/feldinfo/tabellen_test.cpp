/*
 * Queries the tables of forms and fields and the information service built on them, mostly over
 * the shipped records for 2000 to 2010. The tables answer by year, case type, sortId or field id
 * and return an empty result where nothing fits. The service adds formats and form data for a
 * single field. The keys are tested for when they compute their hash, and one test replaces the
 * global container of forms while a service is constructed.
 */
#include <sstream>
#include <typeinfo>

#include "feldinfo/feldinfo_service.h"
#include "feldinfo/registrierung.h"
#include "support/pruefung.h"

namespace test {
namespace {

using namespace tamVorin;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Keys, HashOnFirstUseAndPrintThat) {
  const FeldJahrKey feld = Feld("2010", "0100070").getKey();
  const FormularKey formular = Formular(2010, 50002).getKey();
  std::ostringstream aus;
  // The first output computes the hash but still shows the flag as it was before; the second shows
  // it set. The copy of the form key is made after the original was printed and takes over the set
  // flag. The closing true is written as a word, so printing a key leaves the stream in boolalpha
  // mode.
  aus << feld << feld << formular << FormularKey(formular) << true;
  EXPECT_EQ(
      aus.str(),
      "FeldJahrKey:={Jahr=2010, Feldkennung=0100070, hashCodeSet=false, hashCode=2557038172}\n"
      "FeldJahrKey:={Jahr=2010, Feldkennung=0100070, hashCodeSet=true, hashCode=2557038172}\n"
      "FormularKey:={Jahr=2010, sortId=50002, hashCodeSet=false, hashCode=500022010}\n"
      "FormularKey:={Jahr=2010, sortId=50002, hashCodeSet=true, hashCode=500022010}\ntrue");
  // The printed keys have their hash set and the new ones do not, so the state of the hash plays
  // no part in the comparison.
  EXPECT_TRUE(feld == FeldJahrKey("2010", "0100070") && formular == FormularKey(2010, 50002));
  EXPECT_FALSE(feld == FeldJahrKey("2009", "0100070") || formular == FormularKey(2009, 50002));
}

TEST(Keys, FormsCompareByTheirSortIdAlone) {
  // UINT32_MAX would be -1 as a signed number and so smaller than 1; the comparison has to stay
  // unsigned.
  EXPECT_TRUE(Formular(2000, 7) == Formular(2001, 7));
  EXPECT_TRUE(Formular(2000, UINT32_MAX) > Formular(2001, 1) &&
              Formular(2001, 1) < Formular(2000, 2));
  EXPECT_EQ(Formular().getStringKey(), "0#");
}

TEST(FormTable, AnswersByYearAndCaseType) {
  const FormularTabelle tabelle;
  const Unterfallart ust("50");
  // Eleven years with four forms each: the list has one entry per form, so each year appears four
  // times.
  EXPECT_EQ(tabelle.getSupportedVeranlagungszeitraeume(ust).size(), 44);
  EXPECT_THAT(tabelle.getSupportedVeranlagungszeitraeume(Unterfallart("X")), IsEmpty());
  EXPECT_TRUE(tabelle.checkByUnterfallArt(ust));
  EXPECT_FALSE(tabelle.checkByUnterfallArt(Unterfallart(12)));
  EXPECT_TRUE(tabelle.checkByJahrAndUnterfallArt(vz(2010), ust));
  EXPECT_FALSE(tabelle.checkByJahrAndUnterfallArt(vz(2011), ust));
  EXPECT_FALSE(tabelle.checkByJahrAndUnterfallArt(vz(2010), Unterfallart(12)));
  EXPECT_EQ(tabelle.findByJahrAndSortId(vz(2003), 50003).getStringKey(), "2003#UR");
  // An unknown year gives a form marked leer, not an exception. The search for a name accordingly
  // gives an empty text for an unknown sortId.
  EXPECT_TRUE(tabelle.findByJahrAndSortId(vz(2011), 50003).leer);
  EXPECT_EQ(tabelle.findVordruckNameByJahrAndSortId(vz(2008), 50002), "USt2A");
  EXPECT_EQ(tabelle.findVordruckNameByJahrAndSortId(vz(2008), 50005), "");
}

TEST(FormTable, TracesTheQueriesThatTheServiceDoesNotUse) {
  const Unterfallart ust(50);
  Umgebung umgebung;
  const FormularTabelle tabelle;
  // Discards what has been logged so far, including the construction of the table, so that the
  // expected list starts with the first query.
  umgebung.log();
  tabelle.checkByUnterfallArt(ust);
  tabelle.checkByJahrAndUnterfallArt(vz(2011), ust);
  // This query goes through findByJahrAndSortId, whose two trace lines appear between its own even
  // though sortId 1 does not exist.
  tabelle.findVordruckNameByJahrAndSortId(vz(2008), 1);
  EXPECT_THAT(
      umgebung.log(),
      ElementsAre("traceEnter checkByUnterfallArt()", "traceLeave checkByUnterfallArt()",
                  "traceEnter checkByJahrAndUnterfallArt", "traceLeave checkByJahrAndUnterfallArt",
                  "traceEnter findVordruckNameByJahrAndSortId", "traceEnter findByJahrAndSortId",
                  "traceLeave findByJahrAndSortId", "traceLeave findVordruckNameByJahrAndSortId"));
}

TEST(Registration, DropsOnlyRepetitionsThatFollowEachOther) {
  // The second 2003 goes because it follows an equal entry, while the one behind 2004 stays. Among
  // the days, 20030114 and the second 20030115 go behind the first 20030115; the later 20030116
  // and 20030201 remain.
  std::list<Veranlagungszeitraum> zeitraeume = {vz(2003), vz(2003), vz(2004), vz(2003)};
  for (const int tag : {20030115, 20030114, 20030115, 20030116, 20030201}) {
    zeitraeume.emplace_back(tag, "YYYYMMTT");
  }
  feldinfo::entferneWiederholungen(zeitraeume);
  Texte uebrig;
  std::ranges::transform(zeitraeume, std::back_inserter(uebrig), &Veranlagungszeitraum::text);
  EXPECT_THAT(uebrig, ElementsAre("2003", "2004", "2003", "20030115", "20030116", "20030201"));
}

TEST(FieldTable, HoldsEachRecordOnceHoweverManyTablesThereAre) {
  // This table is never queried. It is constructed first so that a second construction over the
  // same records would show if it added them again.
  const FeldTabelle erste;
  const FeldTabelle tabelle;
  // The id with a trailing blank is a different text and is left out, as is 3002901, without an
  // error.
  EXPECT_EQ(
      tabelle.findVordruckSortIdByFeldkennung(
          vz(2001), {"3202201", "0100070", "3102801", "3102801 ", "3002901"}),
      (FeldTabelle::FelderMitSortId{{"0100070", 50001}, {"3102801", 50002}, {"3202201", 50004}}));
  // getJahrIndex throws for 2011, but the table answers such a year with an empty result.
  EXPECT_THAT(tabelle.findVordruckSortIdByFeldkennung(vz(2011), {"0100070"}), IsEmpty());
}

TEST(FieldTable, ListsTheFieldsOfAFormAndMapsPairs) {
  const FeldTabelle tabelle;
  const kolt::common::Formular est(vz(2005), Unterfallart(50), "ESt1A", 50001, 1, 0);
  // The seven fields match the count of ESt1A in the master data for 2005. They come in descending
  // order of their ids.
  EXPECT_THAT(
      tabelle.findFelderByJahrAndVordruckIndex(vz(2005), est),
      ElementsAre("0100076", "0100075", "0100074", "0100073", "0100072", "0100071", "0100070"));
  EXPECT_THAT(tabelle.findFelderByJahrAndVordruckIndex(vz(1999), est), IsEmpty());

  // A field is returned only if its record carries the sortId of the pair. The other two pairs
  // yield nothing and do not disturb the first.
  const auto felder = tabelle.findFeldMapByJahr(
      vz(2005), {{"3102801", 50002}, {"3102901", 50003}, {"3105401", 50003}});
  ASSERT_EQ(felder.size(), 1);
  const Feld& feld = felder.find({"2005", "3102801"})->second;
  EXPECT_EQ(std::tie(feld.jahr, feld.feldkennung, feld.sortId, feld.leer),
            std::tuple("2005", "3102801", 50002, false));
}

TEST(FieldInformation, NumberAndMoneyFormatsFollowTheTypeAndTheYear) {
  using namespace kolt::koltbasis;
  const std::type_info& zahl = typeid(FeldFormatZahl);
  const std::type_info& mitCent = typeid(FeldFormatGeldMitCent);
  const std::type_info& ohneCent = typeid(FeldFormatGeldOhneCent);
  // The bounds are inclusive. The second flag is Y up to 2002 and N from 2003. In 2009 the amounts
  // move from FeldFormatZahl to a money format with 12 as their last number, with or without cents
  // depending on the type, while U stays a plain number through 2010.
  const struct {
    const char* feld;
    int von, bis;
    const std::type_info& art;
    std::string argumente;  // Type, length, sign, decimal places, two numbers and two flags.
  } faelle[] = {
      {"3002301", 2000, 2002, zahl, "N -1 NurMinusVorzeichen 0 -1 -1 YY"},
      {"3002301", 2003, 2008, zahl, "N -1 NurMinusVorzeichen 0 -1 -1 YN"},
      {"3002301", 2009, 2010, ohneCent, "N -1 NurMinusVorzeichen 0 -1 12 YN"},
      {"3011101", 2000, 2002, zahl, "P -1 NurMinusVorzeichen 2 -1 -1 YY"},
      {"3011101", 2003, 2008, zahl, "P -1 NurMinusVorzeichen 2 -1 -1 YN"},
      {"3011101", 2009, 2010, mitCent, "P -1 NurMinusVorzeichen 2 -1 12 YN"},
      {"3005901", 2000, 2002, zahl, "% -1 OhneVorzeichen 2 -1 -1 YY"},
      {"3005901", 2003, 2008, zahl, "% -1 OhneVorzeichen 2 -1 -1 YN"},
      {"3005901", 2009, 2010, mitCent, "% -1 OhneVorzeichen 2 -1 12 YN"},
      {"3000601", 2000, 2002, zahl, "U -1 OhneVorzeichen 0 -1 -1 YY"},
      {"3000601", 2003, 2010, zahl, "U -1 OhneVorzeichen 0 -1 -1 YN"},
      {"3102801", 2004, 2008, zahl, "G -1 OhneVorzeichen 0 -1 -1 NN"},
      {"3102801", 2009, 2010, ohneCent, "G -1 OhneVorzeichen 0 -1 12 NN"},
  };
  feldinfo::FeldInfoServiceErweiterungImpl service;
  for (const auto& fall : faelle) {
    for (int jahr = fall.von; jahr <= fall.bis; ++jahr) {
      SCOPED_TRACE(testing::Message() << fall.feld << " in " << jahr);
      kolt::data::KennzahlMetaInformation meta;
      service.getKennzahlMetaInformation(Unterfallart(50), vz(jahr), {0, fall.feld, 1, 1}, meta);
      // Ends the test here if there is no format, since the next line dereferences the pointer.
      ASSERT_TRUE(meta.format);
      const auto& f = dynamic_cast<const FeldFormatNumerisch&>(*meta.format);
      std::ostringstream argumente;
      argumente << f.get() << ' ' << f.laenge << ' ' << f.vorzeichen << ' ' << f.parameter1 << ' '
                << f.parameter2 << ' ' << f.parameter3 << ' ' << f.kennzeichen1 << f.kennzeichen2;
      // typeid on a reference gives the actual class of the object. The cast above accepts any
      // class derived from FeldFormatNumerisch, so it cannot tell these three apart.
      EXPECT_EQ(typeid(f), fall.art);
      EXPECT_EQ(argumente.str(), fall.argumente);
    }
  }
}

TEST(FieldInformation, OnlyTheFormOfAFieldCarriesTheStoredValues) {
  // Both forms carry 7 and 8, values that differ from the 1 and 0 expected of getFormulare. UR is
  // stored first although its sortId is the higher one.
  const t_formular formulare[] = {{2005, "UR", 50, 50003, 7, 8}, {2005, "USt2A", 50, 50002, 7, 8}};
  *getFormularDataContainer() = {2, formulare};
  // Must be constructed while the container points to the local array. The container is reset
  // right after, so the answers below show that the service took its forms over during
  // construction.
  feldinfo::FeldInfoServiceErweiterungImpl service;
  initFormularDataContainer();

  const Unterfallart ust = feldinfo::kopiereUnterfallart(Unterfallart(50));
  const auto kern = [](const auto& f) { return std::tuple(f.vordruckName, f.wert1, f.wert2); };
  // USt2A comes first because the list follows the sortId, 50002 before 50003. It shows 1 and 0 in
  // place of the stored 7 and 8.
  EXPECT_EQ(kern(service.getFormulare(ust, vz(2005)).front()), std::tuple("USt2A", 1, 0));
  kolt::common::Formular formular;
  EXPECT_TRUE(service.getFormularZuFeld(ust, vz(2005), "3100901", formular));
  // The failed query must leave the form alone: the check below still finds UR with 7 and 8 from
  // the query before.
  EXPECT_FALSE(service.getFormularZuFeld(Unterfallart(0), vz(2005), "0100070", formular));
  EXPECT_EQ(kern(formular), std::tuple("UR", 7, 8));
}

}  // namespace
}  // namespace test
