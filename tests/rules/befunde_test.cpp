// What the rules find.
#include "feldinfo/stammdaten/ableitung.h"
#include "rules/logische_plausipruefung.h"
#include "support/laufende_pruefung.h"

namespace test {
namespace {

using tamVorin::stammdaten::erstesJahr;
using tamVorin::stammdaten::letztesJahr;
using testing::IsEmpty;

/// The fields that a year has, each with its Kennzahl, which may be empty.
Werte felderVon(int jahr) {
  // Holds a Kennzahl as the value of its field, not an amount. Tests that use this map as input
  // therefore hand those texts to the rules as if they had been entered.
  Werte felder;
  for (const auto& zeile : tamVorin::stammdaten::feldzeilen) {
    if (giltIn(zeile, jahr)) {
      // If several rows of one field apply to the year, emplace keeps the first and ignores the
      // rest.
      felder.emplace(zeile.feldkennung, zeile.kennzahl);
    }
  }
  return felder;
}

/// The fields of a nil return, which no rule objects to, with `werte` on top.
Werte nullmeldungMit(Werte werte) {
  // insert leaves existing keys alone, so a test's own values win over the nil return: given
  // 3011101 as "5", the result holds "5" and not "0". The argument is taken by value, so the
  // caller's map stays unchanged.
  werte.insert({{"3002601", "X"}, {"3011101", "0"}, {"3011401", "0"}});
  return werte;
}

// Runs all the rules for one year and returns their findings in the order in which they were
// reported. On the way it checks that the status is 1 exactly when there is a finding, so the
// tests below need not look at it. The header must be in place before the run, since rules read
// it.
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
  // Both containers sort, which puts the ids in ascending order in the text. The set also folds
  // repeated findings: 30137 is reported once for each field of its pair, but its year counts
  // once.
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
    // The text shows only the first and last year, so a gap between them would go unnoticed
    // without this count. Years 2002, 2003 and 2005 would give 3 against 2005 - 2002 + 1 = 4.
    EXPECT_EQ(std::ssize(jahre), bis - von + 1) << "a gap in the years of " << id;
    text += (text.empty() ? "" : " ") + std::to_string(id) + ':';
    // With the next line this gives "-" for 1997 to 2013, "2008-" for 2008 to 2013, "-2005" for
    // 1997 to 2005, and "2004" without a dash for that year alone.
    text += von == erstes ? "" : std::to_string(von);
    text += von == bis ? "" : '-' + (bis == letztes ? "" : std::to_string(bis));
  }
  return text;
}

// Lays a few fields over a nil return, runs all 17 years and compares every id that fires. A row
// therefore also proves that no other rule reacts and that its own stay silent outside their
// years. The first row, without fields, shows that the nil return adds nothing itself. When a
// rule's years change, all rows that trigger it need the new span.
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
      // A whole pair, which lacks only its total.
      {{"3005001", "3005002"}, "30364:2007- 30365:2002-2006"},
      {{"3005301", "3005302"}, "30364:2007- 30365:2002-2006"},
      {{"3005701", "3005702"}, "30364:2007- 30365:2002-2006"},
      {{"3101303", "3101304"}, "30391:2001-2006 30392:2007-"},
      {{"3101401", "3101402"}, "30390:1999-2000 30391:2001-2006 30392:2007-"},
      {{"3102303", "3102304"}, "30401:2001-2006 30406:2007-"},
      {{"3102501", "3102502"}, "30402:2002-2003"},
      {{"3102902", "3102903"}, "30402:2002-2003"},
      {{"3202701", "3202702"}, "30410:1999-2000 30411:2001 30430:1999-2000 30431:2001"},
      {{"3102307", "3102308"}, "30403:2004 30405:2005-2009 30407:2010 30408:2011-"},
      {{"3102404", "3102405"}, "30403:2004 30405:2005-2009"},
      {{"3102503", "3102504"}, "30403:2004 30405:2005-2009 30407:2010 30408:2011-"},
      {{"3102505", "3102506"}, "30408:2011-"},
      {{"3102205", "3102206"}, "30407:2010 30408:2011-"},
      {{"3102602", "3102603"}, "30405:2005-2009"},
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
      {{"3202401"}, "30430:1999-2000 30431:2001"},
      {{"3202601"}, "30430:1999-2000 30431:2001"},
      {{"3103801"}, "30415:2011-"},
      {{"3104401"}, "30416:2011-"},
      {{"3104802"}, "30417:2011-"},
      {{"3201902"}, "30418:2011-"},
      // An item that only the longer of two lists has.
      {{"3006503"}, "30367:2004-"},
      {{"3008803"}, "30371:2005-"},
      {{"3008804"}, "30381:2005-"},
      {{"3202501"}, "30430:1999-2000"},
      {{"3202502"}, "30410:1999-2000"},
      // A total with one item: wrong, but not missing.
      {{"3006901", "3006201"}, "30150:- 30316:2002-2003 30317:2004-"},
      {{"3008901", "3008701"}, "30160:- 30320:1999-2004 30321:2005-"},
      {{"3008902", "3008702"}, "30170:- 30330:1999-2004 30331:2005-"},
      {{"3202801", "3202402"}, "30210:1999-2001 30360:1999-2000 30361:2001"},
      {{"3203001", "3202501"}, "30220:1999-2001 30421:2001"},
      // An amount without any detail.
      {{"3011101"},
       "30440:1999 30441:2000 30442:2001 30443:2002 30444:2003 30445:2004 30446:2005-2006 "
       "30447:2007-2009 30448:2010 30449:2011-"},
      // Bank details.
      {{"3200901"}, "30614:2011-"},
      {{"3200903"}, "30603:2009- 30611:2009- 30613:2009- 30614:2011-"},
      {{"3201001"}, "30612:2009- 30613:2009- 30614:2011-"},
      {{"3201002"}, "30612:2009- 30613:2009- 30614:2011-"},
      {{"3200904", "3200905"}, "30615:2011-"},
  };
  for (const auto& [felder, erwartet] : faelle) {
    Werte werte;
    for (const std::string& feld : felder) {
      // The order within a row matters. The first field's "2" is not a valid tick, and as a total
      // it disagrees with a single item of "1", which is how a wrong total is told from a missing
      // one. Swapping {"3006901", "3006201"} would give the item 2 and the total 1.
      werte[feld] = feld == felder.front() ? "2" : "1";
    }
    // A row that names 3011101 replaces the zero of the nil return, which is how the row for an
    // amount without details gets its findings.
    EXPECT_EQ(idsUndJahre(nullmeldungMit(werte)), erwartet) << testing::PrintToString(felder);
  }
  // Here the nil return is left out, so the fields it would supply are missing too, and the header
  // marks a new case.
  EXPECT_EQ(idsUndJahre({}, {.fallKennung = "O"}), "10007:2005- 30070:- 190021:1999-");
  // The first range ends on 31.03 and the second begins on 30.03, so they overlap by a day and the
  // rule fires. In the next check the second begins on 01.04 and nothing is found.
  EXPECT_EQ(idsUndJahre(nullmeldungMit({{"3001401", "01.01-31.03"}, {"3001501", "30.03-31.12"}})),
            "30080:1999-2007 30081:2008-");
  EXPECT_EQ(idsUndJahre(nullmeldungMit({{"3001401", "01.01-31.03"}, {"3001501", "01.04-31.12"}})),
            "");
  // Again without the nil return. With 3002701 given, 10007 no longer fires as it does for the
  // empty return above, whereas 3011401 alone does not satisfy 30070. Without the new-case header,
  // 190021 stays silent.
  EXPECT_EQ(idsUndJahre({{"3002701", "X"}, {"3005201", "1"}, {"3011401", "1"}}), "30070:-");
}

// Takes two runs for each pair: one where total and carried value differ, and one where both are
// "0". The second shows that the finding really comes from the difference. The fourth text may be
// left out of a row and is then empty, which means that equal values must bring no findings in any
// year.
TEST(Rules, ACarriedValueMustEqualItsTotal) {
  // The total, its carried value, what their difference brings, and what is found without one.
  const std::array<std::string, 4> faelle[] = {
      {"3006001", "3009201", "30230:1999 30231:2000-2001 30232:2002-"},
      {"3006901", "3009901", "30240:-"},
      {"3008901", "3010001", "30250:-"},
      {"3008902", "3009701", "30260:-"},
      {"3101501", "3009401", "30270:-"},
      {"3102401", "3009501", "30280:-"},
      {"3103001", "3009502", "30281:2002-2003", "30502:2004-2009 30503:2010-"},
      {"3102601", "3009502", "30282:2004-2009 30283:2010-", "30501:2002-2003"},
      {"3102901", "3009601", "30290:1999", "30364:2007- 30365:2002-2006"},
      {"3202801", "3009301", "30300:1999-2001"},
      {"3203001", "3010801", "30310:1999-2001", "30420:1999-2000 30421:2001"},
      {"3102904", "3009602", "30311:2004-"},
      {"3202102", "3010602", "30313:2011-"}};
  // For two of the pairs the fourth text fills the years that the third leaves open. 3009502 goes
  // with 3103001 in 2002 and 2003 and with 3102601 from 2004 on, so in the other years the carried
  // value counts as one without its total.
  for (const auto& [summe, uebertrag, erwartet, sonst] : faelle) {
    // Other rules may fire as well, hence only a part is compared. The space added on both sides
    // marks the end of a span: "30290:1999 " does not match "30290:1999-2001 ", and the last entry
    // of the text can still match.
    EXPECT_THAT(idsUndJahre(nullmeldungMit({{summe, "0"}, {uebertrag, "1"}})) + ' ',
                testing::HasSubstr(erwartet + ' '));
    // Compares the whole text, so an unexpected finding from some other rule fails here.
    EXPECT_EQ(idsUndJahre(nullmeldungMit({{summe, "0"}, {uebertrag, "0"}})), sonst) << summe;
  }
}

// Runs single returns for one year each and compares the full findings: id, fields, text and
// order. The s suffix on some values is essential, because a plain literal such as "1\0x" would be
// cut at the NUL and become "1". A tick with that value passes, while a carried value with it
// differs from "1".
TEST(Rules, FindWhatIsWrongWithAReturn) {
  using namespace std::string_literals;
  // The sums show how close a total must be. In 2003, 60 + 39,9995 misses 100 by 0,0005 and
  // passes, while 60 + 39,998 misses it by 0,002 and is reported. In 2011 the decimal sum 30346
  // already reports the 0,0005. There 0,1 + 0,2 must also equal 0,3 exactly, which binary floating
  // point would not give.
  const struct {
    const char* name;
    // The year decides which rules run, and so which id a mistake gets: overlapping dates are
    // 30081 in 2008, but would be 30080 in 2007.
    int jahr;
    // Laid over the nil return, so a row lists only what departs from it. An empty text replaces
    // the nil return's value too, as with 3011401 in the row about cents.
    Werte felder;
    kolt::host::Kopfdaten kopf;
    // The order counts. A row that leaves this out expects the return to pass.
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
                  {"3008901", "1"},
                  {"3010001", "2"},
                  {"3102401", "0"},
                  {"3005001", "1"},
                  {"3000601", "2"}},
       .fehler = {{30010, "3000601"},
                  {30090, "3005001"},
                  {30190, "3102401"},
                  {30250, "3008901"},
                  {30250, "3010001"},
                  {30452, "3009201"},
                  {30320, "3008901"},
                  {30366, "3006502"},
                  {30366, "3006501"},
                  {30380, "3008702"},
                  {30391, "3101102"}}},
      {.name = "a missing total comes before a missing detail",
       .jahr = 2001,
       .felder = {{"3101102", "1"}, {"3011101", "5"}},
       .fehler = {{30391, "3101102"}, {30442, "3011101"}, {30442, "3011401"}}},
      {.name = "also from 2002, and the bank details come last",
       .jahr = 2009,
       .felder = {{"3101302", "1"}, {"3011101", "5"}, {"3201001", "I"}, {"3201002", "B"}},
       .fehler = {{30392, "3101302"},
                  {30447, "3011101"},
                  {30447, "3011401"},
                  {30613, "3200901", "USt_Bankverbindungsdaten"}}},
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
      {.name = "an account number may hold every digit, but a bank code only eight",
       .jahr = 2010,
       .felder = {{"3200901", "N"}, {"3200902", "1234567890"}, {"3200903", "123456789"}},
       .fehler = {{30603, "3200903", "USt_BLZ_Eingabe"}}},
      {.name = "an IBAN with its BIC",
       .jahr = 2010,
       .felder = {{"3200901", "N"}, {"3201001", "I"}, {"3201002", "B"}}},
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
    // The row's name is printed on failure, as the findings alone would not tell which row they
    // belong to.
    EXPECT_EQ(pruefe(fall.jahr, nullmeldungMit(fall.felder), fall.kopf), fall.fehler) << fall.name;
  }
}

// Checks each section on its own first, so that a failure names the section, and then all of them
// together, so that a rule which mixes up fields of two sections shows as well.
TEST(Rules, PassACorrectReturnAndEachSectionOfIt) {
  // Each year takes the fields that it has. No two amounts are the same, so a total is right only
  // with exactly its own items.
  // clang-format off
  const struct {
    const char* name;
    // All amounts of a section, whatever the year. In "triangular trade" the total of 2000 is
    // 480,00 + 45,00 + 14,14 = 539,14, that of 2001 is 480,00 + 14,14 + 9,00 = 503,14, and from
    // 2007 it is 570,00 + 14,14 + 9,00 = 593,14. The amounts that do not count in a year make a
    // wrong choice of items visible.
    Werte betraege;
    // An entry holds until the next one begins. A new one is needed whenever the items of a total
    // change, as for input tax in 2002, when 440,50 joins and 10031,80 becomes 10472,30.
    std::map<int, Werte> summenAb;  // The totals and their carried values, from a year on.
  } abschnitte[] = {
      {"tax on supplies",
       {{"3003302", "16000,00"}, {"3003304", "19000,00"}, {"3003404", "320,16"},
        {"3003406", "380,19"},   {"3003504", "96,48"},    {"3003506", "114,57"},
        {"3003704", "63,14"},    {"3003804", "21,35"},    {"3004402", "1400,07"},
        {"3005001", "5000"},     {"3005002", "750,00"},   {"3005004", "74,70"},
        {"3005301", "4000"},     {"3005302", "200,50"},   {"3005502", "56,70"},
        {"3005701", "3000"},     {"3005702", "165,00"},   {"3005901", "13,30"},
        {"3102901", "42,10"}},
       {{2000, {{"3006001", "19128,80"}, {"3009201", "19128,80"}}},
        {2007, {{"3006001", "22224,92"}, {"3009201", "22224,92"}}}}},
      {"input tax",
       {{"3006201", "8000,10"}, {"3006301", "710,20"}, {"3006401", "620,30"},
        {"3006501", "350,60"},  {"3006502", "440,50"}, {"3006503", "530,40"},
        {"3006601", "260,70"},  {"3006701", "170,80"}, {"3006801", "-80,90"}},
       {{2000, {{"3006901", "10031,80"}, {"3009901", "10031,80"}}},
        {2002, {{"3006901", "10472,30"}, {"3009901", "10472,30"}}},
        {2004, {{"3006901", "11002,70"}, {"3009901", "11002,70"}}}}},
      {"input tax to be deducted later",
       {{"3008701", "300,01"}, {"3008801", "20,02"}, {"3008803", "1,04"}},
       {{2000, {{"3008901", "320,03"}, {"3010001", "320,03"}}},
        {2005, {{"3008901", "321,07"}, {"3010001", "321,07"}}}}},
      {"input tax to be paid back",
       {{"3008702", "400,10"}, {"3008802", "30,20"}, {"3008804", "2,40"}},
       {{2000, {{"3008902", "430,30"}, {"3009701", "430,30"}}},
        {2005, {{"3008902", "432,70"}, {"3009701", "432,70"}}}}},
      {"acquisitions",
       {{"3100903", "1900,00"}, {"3101102", "1600,00"}, {"3101202", "150,00"},
        {"3101302", "70,07"},   {"3101303", "600"},     {"3101304", "54,00"},
        {"3101401", "2500"},    {"3101402", "400,50"}},
       {{2000, {{"3101501", "2220,57"}, {"3009401", "2220,57"}}},
        {2001, {{"3101501", "2124,57"}, {"3009401", "2124,57"}}},
        {2007, {{"3101501", "2424,57"}, {"3009401", "2424,57"}}}}},
      {"triangular trade",
       {{"3101702", "570,00"}, {"3102102", "480,00"}, {"3102202", "45,00"},
        {"3102302", "14,14"},  {"3102303", "100"},    {"3102304", "9,00"}},
       {{2000, {{"3102401", "539,14"}, {"3009501", "539,14"}}},
        {2001, {{"3102401", "503,14"}, {"3009501", "503,14"}}},
        {2007, {{"3102401", "593,14"}, {"3009501", "593,14"}}}}},
      {"reverse charge",
       {{"3102203", "7000"},   {"3102204", "1120,00"}, {"3102205", "9000"}, {"3102206", "1710,00"},
        {"3102306", "640,00"}, {"3102307", "1500"},    {"3102308", "240,00"},
        {"3102403", "35,00"},  {"3102404", "800"},     {"3102405", "128,00"},
        {"3102501", "200"},    {"3102502", "18,00"},   {"3102503", "410"},  {"3102504", "65,60"},
        {"3102602", "75"},     {"3102603", "12,00"},   {"3102702", "128,16"},
        {"3102803", "7,07"},   {"3102902", "50"},      {"3102903", "4,50"}},
       {{2002, {{"3103001", "832,73"},  {"3009502", "832,73"}}},
        {2004, {{"3102601", "1553,60"}, {"3009502", "1553,60"}}},
        {2005, {{"3102601", "1565,60"}, {"3009502", "1565,60"}}},
        {2010, {{"3102601", "3135,60"}, {"3009502", "3135,60"}}}}},
      {"a total of one item",
       {{"3102804", "2200"}, {"3102805", "352,00"}},
       {{2004, {{"3102904", "352,00"}, {"3009602", "352,00"}}}}},
      {"form UN",
       {{"3202401", "6000"}, {"3202402", "960,00"}, {"3202501", "900"}, {"3202502", "135,00"},
        {"3202601", "700"},  {"3202602", "49,00"},  {"3202701", "80"},  {"3202702", "7,20"}},
       {{2000, {{"3202801", "1151,20"}, {"3009301", "1151,20"},
                {"3203001", "7680,00"}, {"3010801", "7680,00"}}},
        {2001, {{"3202801", "1016,20"}, {"3009301", "1016,20"},
                {"3203001", "6780,00"}, {"3010801", "6780,00"}}}}},
  };
  // clang-format on
  for (int jahr = erstesJahr; jahr <= letztesJahr; ++jahr) {
    const Werte felder = felderVon(jahr);
    // The main amounts are not zero here, so the return also needs details, which the sections
    // below bring along.
    Werte erklaerung = {{"3002601", "X"}, {"3011101", "12400,00"}, {"3011401", "400,00"}};
    for (const auto& [name, betraege, summenAb] : abschnitte) {
      // Finds the first entry that starts after this year; the one before it is in force. For
      // input tax in 2003 this is the entry of 2004, and stepping back gives that of 2002.
      const auto spaetere = summenAb.upper_bound(jahr);
      // If even the first entry starts later, as for "reverse charge" before 2002, there is no
      // total yet and nothing to step back to. The section then consists of its amounts alone.
      Werte werte = spaetere == summenAb.begin() ? Werte() : std::prev(spaetere)->second;
      werte.insert(betraege.begin(), betraege.end());
      // The last entry of a section has no end, so this also drops totals and carried values that
      // a later year no longer has. It must come after both have been put together.
      std::erase_if(werte, [&](const auto& wert) { return !felder.contains(wert.first); });
      EXPECT_THAT(pruefe(jahr, nullmeldungMit(werte)), IsEmpty()) << name << " in " << jahr;
      // merge moves the entries out of the section's map, so it has to follow the check above. A
      // field that the return already holds keeps its value there.
      erklaerung.merge(werte);
    }
    EXPECT_THAT(pruefe(jahr, erklaerung), IsEmpty()) << "the whole return of " << jahr;
  }
}

// Watches the questions and ignores the findings. A rule that asks for a field outside its year
// would otherwise go unnoticed, because such a field simply looks empty.
TEST(Rules, AskOnlyForFieldsThatTheYearHas) {
  for (int jahr = erstesJahr; jahr <= letztesJahr; ++jahr) {
    const Werte felder = felderVon(jahr);
    // A field alone leads through the whole of a list: a total through its items, and a main field
    // through the details. All fields together reach what lies behind several conditions.
    std::vector<Werte> faelle = {{}, felder};
    // These values are "1", unlike those of the case with all fields, where the Kennzahl serves as
    // the value and may be empty.
    for (const auto& [feld, kennzahl] : felder) {
      faelle.push_back({{feld, "1"}});
    }
    // Gathers over all cases of a year, so a failure names a field once, however many cases led to
    // it.
    std::set<std::string> unbekannte;
    for (const Werte& werte : faelle) {
      LaufendePruefung p(werte, jahr);
      // Marks a new case, so that the rule which looks at name and address only then asks its
      // questions too.
      p.fall.kopf.fallKennung = "O";
      // Must be set before the rules run. Questions that name no field are passed over, since
      // there is nothing to look up in the year's list.
      p.fall.beobachter = [&](const Anfrage& anfrage) {
        if (!anfrage.feld.empty() && !felder.contains(anfrage.feld)) {
          unbekannte.insert(anfrage.feld);
        }
      };
      tamvorin::logischePlausipruefung(p.fall, satz, p.zeitraum, p, &p.status);
    }
    EXPECT_THAT(unbekannte, IsEmpty()) << jahr;
  }
}

// Derives the expected details from the field table instead of listing them: a field counts if it
// has a Kennzahl and is not among the seven below. A field newly added to the table is thus tested
// at once, and fails here until the rules know it.
TEST(Rules, CountEveryFieldWithAKennzahlAsADetailExceptTheMainData) {
  const std::set<std::string> hauptfelder = {"3000601", "3000701", "3001401", "3001501",
                                             "3001701", "3011101", "3011401"};
  for (int jahr = erstesJahr; jahr <= letztesJahr; ++jahr) {
    // The ten ids belong to one check, with another id for each span of years, from 30440 in 1999
    // to 30449 from 2011 on. Asking for the whole range keeps the test independent of the year.
    const auto fehltEinDetail = [&](const Werte& werte) {
      return std::ranges::any_of(pruefe(jahr, werte), [](const Fehler& fehler) {
        return fehler.id >= 30440 && fehler.id <= 30449;
      });
    };
    for (const auto& [feld, kennzahl] : felderVon(jahr)) {
      const bool istHauptfeld = hauptfelder.contains(feld);
      const bool istDetail = !kennzahl.empty() && !istHauptfeld;
      // Given alone, a main field calls for a detail that is not there, so the finding appears.
      // With any other field alone there is nothing that calls for one.
      EXPECT_EQ(fehltEinDetail({{feld, "1"}}), istHauptfeld) << feld << " in " << jahr;
      // Now 3011101 always calls for a detail, and the finding must vanish exactly when the other
      // field is one. Main fields and fields without a Kennzahl leave it standing. When the field
      // is 3011101 itself, the map keeps just one of the two equal entries.
      EXPECT_NE(fehltEinDetail({{feld, "1"}, {"3011101", "1"}}), istDetail)
          << feld << " in " << jahr;
    }
  }
}

TEST(Rules, From2010EveryMissingDetailIsNamed) {
  // Half a unit is enough to call for details in these years, whereas the return of 2009 above
  // still passes with the same 0,50.
  const Werte werte = nullmeldungMit({{"3011101", "0,50"}});
  const Fehlerliste in2010 = pruefe(2010, werte);
  const Fehlerliste in2011 = pruefe(2011, werte);
  // The sizes are asserted, not just expected, because the indexing below would read past the end
  // of a shorter list.
  ASSERT_EQ(in2010.size(), 78);
  ASSERT_EQ(in2011.size(), 82);
  // Index 66 is the 67th finding. One spot deep in each list pins the order as well as the text,
  // so a detail added or moved further up shifts it, and the sizes above may have to change with
  // it.
  EXPECT_EQ(in2010[66], (Fehler{30448, "3105001", "Fehlercode_30448"}));
  EXPECT_EQ(in2011[68], (Fehler{30449, "3170501", "Fehlercode_30449"}));
}

}  // namespace
}  // namespace test
