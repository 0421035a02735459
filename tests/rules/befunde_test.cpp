// What the rules find.
#include "rules/logische_plausipruefung.h"
#include "support/laufende_pruefung.h"

namespace test {
namespace {

/// The fields of a nil return, which no rule objects to, with `werte` on top.
Werte nullmeldungMit(Werte werte) {
  werte.insert({{"3002601", "X"}, {"3011101", "0"}, {"3011401", "0"}});
  return werte;
}

Fehlerliste pruefe(int jahr, const Werte& werte, const kolt::host::Kopfdaten& kopf = {}) {
  LaufendePruefung p(werte, jahr);
  p.fall.kopf = kopf;
  tamvorin::logischePlausipruefung(p.fall, satz, p.zeitraum, p, &p.status);
  EXPECT_EQ(p.status, p.fehler.empty() ? 0 : 1);
  return p.fehler;
}

/// Such as "30090:1998-2005 30091:2006-": the ids that fire, each with its years. An open end
/// stands for all years from 1997 or up to 2013.
std::string idsUndJahre(const Werte& werte, const kolt::host::Kopfdaten& kopf = {}) {
  constexpr int erstes = 1997;
  constexpr int letztes = 2013;
  std::map<int, std::set<int>> jahreJeId;
  for (int jahr = erstes; jahr <= letztes; ++jahr) {
    for (const Fehler& fehler : pruefe(jahr, werte, kopf)) {
      jahreJeId[fehler.id].insert(jahr);
    }
  }
  std::string text;
  for (const auto& [id, jahre] : jahreJeId) {
    const int von = *jahre.begin();
    const int bis = *jahre.rbegin();
    EXPECT_EQ(std::ssize(jahre), bis - von + 1) << "a gap in the years of " << id;
    text += (text.empty() ? "" : " ") + std::to_string(id) + ':';
    text += von == erstes ? "" : std::to_string(von);
    text += von == bis ? "" : '-' + (bis == letztes ? "" : std::to_string(bis));
  }
  return text;
}

TEST(Rules, EachFiresInItsYearsOnly) {
  // The first field is given as "2", and a second one as "1".
  const std::pair<Texte, std::string> faelle[] = {
      {{}, ""},
      {{"3002506"}, "190020:2004-2008"},
      {{"3002507"}, "190020:2004-2008"},
      {{"3000601"}, "30010:-"},
      {{"3000701"}, "30020:1999-2001"},
      {{"3001701"}, "30030:-"},
      {{"3007301"}, "30040:1999-2001 30041:2002-2005 30042:2006-"},
      {{"3007601"}, "30050:1999-2001 30051:2002-2004 30052:2005-"},
      {{"3008501"}, "30060:1999-2001 30061:2002-2003 30062:2005- 30063:2004"},
      {{"3008601"}, "30065:2005-"},
      {{"3002701"}, "10008:2005-"},
      {{"3001501"}, "30085:1999-2007 30086:2008-"},
      // Half of a pair.
      {{"3005001"}, "30090:1998-2005 30091:2006-"},
      {{"3005301"}, "30100:1999 30101:2000-"},
      {{"3005701"}, "30110:1999 30111:2000-2001 30112:2002-2005 30113:2006-"},
      {{"3101303"}, "30115:2001-"},
      {{"3101401"}, "30120:-"},
      {{"3102303"}, "30125:2001-"},
      {{"3102501"}, "30126:2002-2003"},
      {{"3102902"}, "30127:2002-2003"},
      {{"3202701"}, "30130:1999-2001 30430:1999-2000 30431:2001"},
      {{"3102203"}, "30132:2004-2009 30138:2010-"},
      {{"3102307"}, "30133:2004-2009 30139:2010-"},
      {{"3102404"}, "30134:2004-2009"},
      {{"3102503"}, "30135:2004-2009 30145:2010 30147:2011-"},
      {{"3102505"}, "30143:2011-"},
      {{"3102205"}, "30137:2010-"},
      {{"3102602"}, "30136:2005-2009"},
      {{"3102804"}, "30131:2004-"},
      // A total alone.
      {{"3006001"}, "30140:1999 30141:2000-2001 30142:2002- 30314:2007- 30315:2002-2006"},
      {{"3006901"}, "30150:- 30316:2002-2003 30317:2004-"},
      {{"3008901"}, "30160:- 30320:1999-2004 30321:2005-"},
      {{"3008902"}, "30170:- 30330:1999-2004 30331:2005-"},
      {{"3101501"}, "30180:- 30340:1999-2000 30341:2001-2006 30342:2007-"},
      {{"3102401"}, "30190:- 30350:1999-2000 30351:2001-2006 30356:2007-"},
      {{"3103001"}, "30191:2002-2003 30352:2002-2003"},
      {{"3102601"},
       "30146:2010- 30192:2004-2009 30353:2004 30355:2005-2009 30357:2010 30358:2011-"},
      {{"3102904"}, "30193:2004- 30354:2004-"},
      {{"3102901"}, "30200:1999 30364:2007- 30365:2002-2006"},
      {{"3202801"}, "30210:1999-2001 30360:1999-2000 30361:2001"},
      {{"3203001"}, "30220:1999-2001 30420:1999-2000 30421:2001"},
      {{"3202102"}, "30225:2011- 30348:2011-"},
      {{"3104201"}, "30345:2011-"},
      {{"3104601"}, "30346:2011-"},
      {{"3105001"}, "30347:2011-"},
      // A carried value alone.
      {{"3009201"}, "30450:1999 30451:2000-2001 30452:2002-"},
      {{"3009901"}, "30460:-"},
      {{"3010001"}, "30470:-"},
      {{"3009701"}, "30480:-"},
      {{"3009401"}, "30490:-"},
      {{"3009501"}, "30500:-"},
      {{"3009502"}, "30501:2002-2003 30502:2004-2009 30503:2010-"},
      {{"3009601"}, "30510:1999"},
      {{"3009301"}, "30520:1999-2001"},
      {{"3010801"}, "30530:1999-2001"},
      {{"3009602"}, "30540:2004-"},
      {{"3010602"}, "30545:2011-"},
      // An item alone.
      {{"3006201"}, "30366:2002-2003 30367:2004-"},
      {{"3008701"}, "30370:1999-2004 30371:2005-"},
      {{"3008702"}, "30380:1999-2004 30381:2005-"},
      {{"3101302"}, "30390:1999-2000 30391:2001-2006 30392:2007-"},
      {{"3102302"}, "30400:1999-2000 30401:2001-2006 30406:2007-"},
      {{"3102306"}, "30402:2002-2003"},
      {{"3102204", "3102203"}, "30403:2004 30405:2005-2009 30407:2010 30408:2011-"},
      {{"3102805", "3102804"}, "30404:2004-"},
      {{"3202402"}, "30410:1999-2000 30411:2001"},
      {{"3103801"}, "30415:2011-"},
      {{"3104401"}, "30416:2011-"},
      {{"3104802"}, "30417:2011-"},
      {{"3201902"}, "30418:2011-"},
      // An amount without any detail.
      {{"3011101"},
       "30440:1999 30441:2000 30442:2001 30443:2002 30444:2003 30445:2004 30446:2005-2006 "
       "30447:2007-2009 30448:2010 30449:2011-"},
      // Bank details.
      {{"3200903"}, "30603:2009- 30611:2009- 30613:2009- 30614:2011-"},
      {{"3200904", "3200905"}, "30615:2011-"},
  };
  for (const auto& [felder, erwartet] : faelle) {
    Werte werte;
    for (const std::string& feld : felder) {
      werte[feld] = feld == felder.front() ? "2" : "1";
    }
    EXPECT_EQ(idsUndJahre(nullmeldungMit(werte)), erwartet) << testing::PrintToString(felder);
  }
  EXPECT_EQ(idsUndJahre({}, {.fallKennung = "O"}), "10007:2005- 30070:- 190021:1999-");
  EXPECT_EQ(idsUndJahre(nullmeldungMit({{"3001401", "01.01-31.03"}, {"3001501", "30.03-31.12"}})),
            "30080:1999-2007 30081:2008-");
}

TEST(Rules, ACarriedValueMustEqualItsTotal) {
  const std::array<std::string, 3> faelle[] = {
      {"3006001", "3009201", "30230:1999 30231:2000-2001 30232:2002-"},
      {"3006901", "3009901", "30240:-"},
      {"3008901", "3010001", "30250:-"},
      {"3008902", "3009701", "30260:-"},
      {"3101501", "3009401", "30270:-"},
      {"3102401", "3009501", "30280:-"},
      {"3103001", "3009502", "30281:2002-2003"},
      {"3102601", "3009502", "30282:2004-2009 30283:2010-"},
      {"3102901", "3009601", "30290:1999"},
      {"3202801", "3009301", "30300:1999-2001"},
      {"3203001", "3010801", "30310:1999-2001"},
      {"3102904", "3009602", "30311:2004-"},
      {"3202102", "3010602", "30313:2011-"}};
  for (const auto& [summe, uebertrag, erwartet] : faelle) {
    EXPECT_THAT(idsUndJahre(nullmeldungMit({{summe, "0"}, {uebertrag, "1"}})) + ' ',
                testing::HasSubstr(erwartet + ' '));
    EXPECT_THAT(idsUndJahre(nullmeldungMit({{summe, "0"}, {uebertrag, "0"}})),
                testing::Not(testing::HasSubstr(erwartet.substr(0, 5))));
  }
}

TEST(Rules, FindWhatIsWrongWithAReturn) {
  using namespace std::string_literals;
  const struct {
    const char* name;
    int jahr;
    Werte felder;
    kolt::host::Kopfdaten kopf;
    Fehlerliste fehler;
  } faelle[] = {
      {.name = "a tick is exactly 1, up to a NUL",
       .jahr = 2008,
       .felder = {{"3000601", "01"}, {"3001701", "1\0x"s}, {"3007301", "1"}},
       .fehler = {{30010, "3000601"}}},
      {.name = "other rows are not looked at", .jahr = 2008, .felder = {{"3000601/2", "7"}}},
      {.name = "the header value 200 allows two fields",
       .jahr = 2004,
       .felder = {{"3002506", "a"}, {"3002507", "b"}},
       .kopf = {.angabe2 = "0200"}},
      {.name = "a new case without its street",
       .jahr = 2005,
       .felder = {{"3000901", "N"}, {"3001201", "1"}},
       .kopf = {.fallKennung = "O"},
       .fehler = {{190021, "3000901;3001101;3001201", "Neuaufnahme"}}},
      {.name = "date ranges may meet on one day",
       .jahr = 2008,
       .felder = {{"3001401", "01.01-31.03"}, {"3001501", "31.03-31.12"}}},
      {.name = "the month counts before the day",
       .jahr = 2008,
       .felder = {{"3001401", "01.01-01.04"}, {"3001501", "31.03-31.12"}},
       .fehler = {{30081, "3001501"}}},
      {.name = "a short first range ends at 0",
       .jahr = 2008,
       .felder = {{"3001401", "01.01-31."}, {"3001501", "01.01-31.12"}}},
      {.name = "a short second range begins at what is there",
       .jahr = 2008,
       .felder = {{"3001401", "01.01-01.01"}, {"3001501", "31.9"}},
       .fehler = {{30081, "3001501"}}},
      {.name = "a group names all its fields",
       .jahr = 2010,
       .felder = {{"3102205", "1"}},
       .fehler = {{30137, "3102205", "Fehlercode_30137"}, {30137, "3102206", "Fehlercode_30137"}}},
      {.name = "carried values are compared as texts",
       .jahr = 2008,
       .felder = {{"3006201", "100"}, {"3006901", "100"}, {"3009901", "100,00"}},
       .fehler = {{30240, "3006901"}, {30240, "3009901"}}},
      {.name = "but one pair as numbers",
       .jahr = 2011,
       .felder = {{"3201902", "0,1"}, {"3202002", "0,2"}, {"3202102", "0,3"}, {"3010602", "0,30"}}},
      {.name = "a carried value without its source",
       .jahr = 2010,
       .felder = {{"3009502", "1"}},
       .fehler = {{30503, "3102601", "PruefungVonUebertraegen30503"}}},
      {.name = "a carried value that differs behind a NUL, and a wrong sum",
       .jahr = 2010,
       .felder = {{"3102601", "1"}, {"3009502", "1\0x"s}},
       .fehler = {{30283, "3009502", "", 0, 0}, {30357, "3102601", "Summenpruefung30357"}}},
      {.name = "a sum within the tolerance",
       .jahr = 2003,
       .felder =
           {{"3008701", "60"}, {"3008801", "39,9995"}, {"3008901", "100"}, {"3010001", "100"}}},
      {.name = "a sum outside it",
       .jahr = 2003,
       .felder = {{"3008701", "60"}, {"3008801", "39,998"}, {"3008901", "100"}, {"3010001", "100"}},
       .fehler = {{30320, "3008901"}}},
      {.name = "a decimal sum has no tolerance",
       .jahr = 2011,
       .felder = {{"3104401", "60"}, {"3104502", "39,9995"}, {"3104601", "100"}},
       .fehler = {{30346, "3104601", ""}}},
      {.name = "findings come in the order of the rules and of their items",
       .jahr = 2003,
       .felder = {{"3101102", "1"},
                  {"3008702", "1"},
                  {"3006501", "1"},
                  {"3006502", "1"},
                  {"3009201", "1"},
                  {"3005001", "1"},
                  {"3000601", "2"}},
       .fehler = {{30010, "3000601"},
                  {30090, "3005001"},
                  {30452, "3009201"},
                  {30366, "3006502"},
                  {30366, "3006501"},
                  {30380, "3008702"},
                  {30391, "3101102"}}},
      {.name = "main data without a detail",
       .jahr = 2001,
       .felder = {{"3000701", "1"}, {"3001701", "1"}, {"3011401", "-1"}, {"3003901", "1"}},
       .fehler = {{30442, "3001701"}, {30442, "3000701"}, {30442, "3011101"}, {30442, "3011401"}}},
      {.name = "a detail of that year only",
       .jahr = 2003,
       .felder = {{"3011101", "5"}, {"3202905", "1"}}},
      {.name = "up to 2009, cents alone still make a nil return",
       .jahr = 2009,
       .felder = {{"3011101", "0,50"}, {"3011401", ""}}},
      {.name = "sound bank details",
       .jahr = 2010,
       .felder = {{"3200901", "N"}, {"3200902", "12 3-4.5"}, {"3200903", "12345678"}}},
      {.name = "unsound ones",
       .jahr = 2009,
       .felder = {{"3200901", "N"}, {"3200902", "x"}, {"3200903", "1234567x"}, {"3201001", "I"}},
       .fehler = {{30601, "3200902", "USt_KNR_Eingabe"},
                  {30602, "3200902", "USt_KNR_Eingabe_min_1_Zeichen"},
                  {30603, "3200903", "USt_BLZ_Eingabe"},
                  {30610, "3200902", "USt_Bankverbindung_KNR_BLZ"},
                  {30610, "3200903", "USt_Bankverbindung_KNR_BLZ"},
                  {30610, "3201001", "USt_Bankverbindung_KNR_BLZ"},
                  {30610, "3201002", "USt_Bankverbindung_KNR_BLZ"},
                  {30612, "3201001", "USt_IBAN_BIC"},
                  {30612, "3201002", "USt_IBAN_BIC"}}},
      {.name = "an account number alone",
       .jahr = 2011,
       .felder = {{"3200902", "1"}},
       .fehler = {{30611, "3200902", "USt_KNR_BLZ"},
                  {30611, "3200903", "USt_KNR_BLZ"},
                  {30613, "3200901", "USt_Bankverbindungsdaten"},
                  {30614, "3200904", ""},
                  {30614, "3200905", ""}}},
  };
  for (const auto& fall : faelle) {
    EXPECT_EQ(pruefe(fall.jahr, nullmeldungMit(fall.felder), fall.kopf), fall.fehler) << fall.name;
  }
}

TEST(Rules, From2010EveryMissingDetailIsNamed) {
  const Werte werte = nullmeldungMit({{"3011101", "0,50"}});
  const Fehlerliste in2010 = pruefe(2010, werte);
  const Fehlerliste in2011 = pruefe(2011, werte);
  ASSERT_EQ(in2010.size(), 78);
  ASSERT_EQ(in2011.size(), 82);
  EXPECT_EQ(in2010[66], (Fehler{30448, "3105001", "Fehlercode_30448"}));
  EXPECT_EQ(in2011[68], (Fehler{30449, "3170501", "Fehlercode_30449"}));
}

}  // namespace
}  // namespace test
