// Holds the derived records to counts that were made independently of the field list.
#include <numeric>
#include <sstream>

#include "feldinfo/stammdaten/formate.h"
#include "support/pruefung.h"

namespace test {
namespace {

using namespace tamVorin;
using testing::ElementsAre;

auto alle(const auto* container) { return folge(container->daten, container->anzahl); }

// Reads the first version alone, so the counts below depend on each year keeping its records
// there.
auto kennzahlenVon(const t_kennzahljahr& jahr) {
  const t_kennzahlversion& version = *jahr.versionsliste->versionen[0];
  return folge(version.kennzahlen, version.anzahl);
}

/// Each record once, in the order of storage, with the years that use it.
std::map<const t_kennzahl*, std::vector<int>> jahreJeSatz() {
  // The map sorts by address. That is the order of storage as long as the records lie in one
  // array, and the sorting checks below depend on it.
  std::map<const t_kennzahl*, std::vector<int>> saetze;
  for (const t_kennzahljahr& jahr : alle(getKennzahlDataContainer())) {
    for (const t_kennzahl* satz : kennzahlenVon(jahr)) {
      // The years are appended in container order, so front() is the first year that uses a record
      // and back() the last.
      saetze[satz].push_back(jahr.jahr);
    }
  }
  return saetze;
}

// The distance of the format from the start of the array, so the record must point into that
// array. Inserting or moving a format there shifts the numbers expected in two tests below.
auto formatNummer(const t_kennzahl* satz) {
  return static_cast<std::size_t>(satz->format - stammdaten::format::alle);
}

TEST(MasterData, FieldsPerYearAndForm) {
  Texte jahre;
  for (const t_feldjahr& jahr : alle(getFeldDataContainer())) {
    std::ostringstream text;
    text << jahr.jahrText << " from " << jahr.startIndex << ": " << jahr.anzahlFelder;
    std::vector<const t_feld*> vereint;
    for (const t_feldvordruck& vordruck : folge(jahr.vordrucke, jahr.anzahlVordrucke)) {
      text << ' ' << vordruck.vordruckName << '=' << vordruck.anzahlFelder;
      vereint.insert(vereint.end(), vordruck.felder, vordruck.felder + vordruck.anzahlFelder);
    }
    jahre.push_back(text.str());
    // Joins the fields of the forms and sorts them by sortId, then by id, to get the list of the
    // year. Pointers are compared, so both lists must refer to the same records; equal copies
    // would fail.
    std::ranges::sort(vereint, {},
                      [](auto* f) { return std::pair(f->sortId, textAus(f->feldkennung)); });
    EXPECT_THAT(vereint, testing::ElementsAreArray(jahr.felder,
                                                   static_cast<std::size_t>(jahr.anzahlFelder)));
  }
  // Each start is the sum of the counts before it: 2002 starts at 186 + 182 = 368. The counts of
  // the four forms add up to the count of the year, for 2000 as 7 + 25 + 45 + 109 = 186.
  EXPECT_EQ(jahre, (Texte{
                       "2000 from 0: 186 ESt1A=7 UN=25 UR=45 USt2A=109",
                       "2001 from 186: 182 ESt1A=7 UN=23 UR=45 USt2A=107",
                       "2002 from 368: 182 ESt1A=7 UN=15 UR=58 USt2A=102",
                       "2003 from 550: 188 ESt1A=7 UN=20 UR=58 USt2A=103",
                       "2004 from 738: 190 ESt1A=7 UN=20 UR=57 USt2A=106",
                       "2005 from 928: 199 ESt1A=7 UN=23 UR=59 USt2A=110",
                       "2006 from 1127: 199 ESt1A=7 UN=23 UR=59 USt2A=110",
                       "2007 from 1326: 199 ESt1A=7 UN=23 UR=59 USt2A=110",
                       "2008 from 1525: 199 ESt1A=7 UN=23 UR=59 USt2A=110",
                       "2009 from 1724: 200 ESt1A=7 UN=25 UR=59 USt2A=109",
                       "2010 from 1924: 194 ESt1A=7 UN=22 UR=56 USt2A=109",
                   }));
}

TEST(MasterData, YearsShareOneRecordPerFieldAndHaveAKennzahlForEach) {
  std::map<const t_feld*, std::tuple<int, int, std::string_view>> pool;
  for (const t_feldjahr& jahr : alle(getFeldDataContainer())) {
    std::set<std::string_view> kennungen;
    for (const t_feld* feld : folge(jahr.felder, jahr.anzahlFelder)) {
      // try_emplace keeps the first entry, so the pool remembers the earliest year of each record.
      pool.try_emplace(feld, jahr.jahr, feld->sortId, feld->feldkennung);
      kennungen.insert(feld->feldkennung);
    }
    const auto& kennzahlen = getKennzahlDataContainer()->daten[getJahrIndex(jahr.jahrText)];
    // The set is sorted and free of duplicates. The Kennzahl records must therefore come in the
    // order of their ids, one for each field, with none missing or left over.
    EXPECT_TRUE(std::ranges::equal(kennzahlenVon(kennzahlen), kennungen, {},
                                   [](auto* satz) { return textAus(satz->feldkennung); }));
    EXPECT_EQ(kennzahlen.versionsliste->versionen[0]->name, std::to_string(jahr.jahr) + "_00001");
  }
  // The years use 1924 + 194 = 2118 fields in total but share 261 records.
  EXPECT_EQ(pool.size(), 261);
  // Records must be stored by first year, then sortId, then id. The map supplies them by address,
  // so this checks their place in storage.
  EXPECT_TRUE(std::ranges::is_sorted(pool, {}, [](auto& eintrag) { return eintrag.second; }));
}

TEST(MasterData, KennzahlRecordsPerYearFormatAndValue) {
  const auto saetze = jahreJeSatz();
  // One counter for each year from 2000 to 2010. at() throws when a year or a format number lies
  // outside its array, so new data fails the test and does not write past the end.
  std::array<int, 11> neue{};
  std::array<int, 28> jeFormat{};
  std::map<char, int> jeTyp;
  std::map<char, int> jeEingefKZ;
  std::map<std::string, int> jeKennzahl;
  int mitNullen = 0;
  for (const auto& [satz, jahre] : saetze) {
    // Counts a record in the first year that uses it, not in each year of use.
    ++neue.at(static_cast<std::size_t>(jahre.front() - 2000));
    ++jeFormat.at(formatNummer(satz));
    ++jeTyp[satz->typZeichen];
    ++jeEingefKZ[satz->eingefKZ];
    ++jeKennzahl[satz->kennzahl];
    mitNullen += satz->fuehrende0;
  }
  EXPECT_EQ(saetze.size(), 527);
  EXPECT_TRUE(std::ranges::is_sorted(saetze, {}, [](auto& eintrag) {
    return std::pair(eintrag.second.front(), textAus(eintrag.first->feldkennung));
  }));
  // These add up to the 527 records. 2006 adds none and so takes all of its records from earlier
  // years, whereas 2003 and 2009 bring 133 each.
  EXPECT_THAT(neue, ElementsAre(186, 4, 20, 133, 22, 11, 0, 12, 2, 133, 4));
  // The counts per format, type character and eingefKZ each add up to 527 too, so a new record
  // changes one entry in every list. No entry here is 0: each of the 28 formats is in use.
  EXPECT_EQ(jeFormat, (std::array{36, 1,  7, 4, 67, 1, 3,  20, 73, 4, 2, 2, 7, 70,
                                  75, 15, 1, 1, 2,  1, 60, 56, 14, 1, 1, 1, 1, 1}));
  EXPECT_EQ(jeTyp, (std::map<char, int>{{'P', 204},
                                        {'N', 197},
                                        {'C', 45},
                                        {'%', 33},
                                        {'X', 20},
                                        {'U', 14},
                                        {'B', 4},
                                        {'O', 3},
                                        {'D', 2},
                                        {'T', 2},
                                        {'G', 2},
                                        {'Y', 1}}));
  EXPECT_EQ(jeEingefKZ, (std::map<char, int>{{' ', 506}, {'S', 11}, {'J', 7}, {'P', 2}, {'E', 1}}));
  // The empty Kennzahl is a key of its own beside 120 real ones. It stands in 249 records, which
  // leaves 278 with a value.
  EXPECT_EQ(jeKennzahl.size(), 1 + 120);
  EXPECT_EQ(jeKennzahl[""], 249);
  EXPECT_EQ(mitNullen, 228);
}

TEST(MasterData, TellingRecords) {
  Texte saetze;
  for (const auto& [s, jahre] : jahreJeSatz()) {
    std::ostringstream text;
    // Shows only the first and the last year, so a gap between them would not be visible. A blank
    // eingefKZ prints as a blank between two bars.
    text << s->feldkennung << ' ' << jahre.front() << '-' << jahre.back() << ' ' << s->typZeichen
         << '|' << s->kennzahl << '|' << s->sachbereich << '|' << formatNummer(s) << '|'
         << s->fuehrende0 << '|' << s->maxLaenge << '|' << s->eingefKZ << '|' << s->maxMZI;
    saetze.push_back(text.str());
  }
  // type|Kennzahl|Sachbereich|format|leading zeros|length|eingefKZ|rows
  for (const char* erwartet : {
           "0100070 2000-2010 C|||0|1||J|1",       "0100076 2000-2010 Y|||1|1||J|1",
           "3002301 2000-2002 N|238|11|4|1|| |1",  "3002301 2003-2008 N|238|11|13|0|| |1",
           "3002301 2009-2010 N|238|11|20|0|| |1", "3001401 2000-2007 B|200|11|3|1|| |1",
           "3001401 2008-2010 B|||3|1|| |1",       "3002506 2000-2008 C|||5|1|20|S|1",
           "3002506 2009-2010 C|||6|1|60|S|1",     "3007404 2000-2002 %|||9|1|| |99",
           "3007404 2003-2010 %|||15|0|| |99",     "3008701 2000-2002 P|||8|1|| |1",
           "3008701 2003-2003 P|||14|0|| |1",      "3008701 2004-2008 %|||15|0|| |1",
           "3008701 2009-2010 %|||22|0|| |1",      "3102801 2004-2008 G|367|11|19|0|| |1",
           "3200801 2000-2002 O|||11|1|| |1",      "3200801 2003-2008 C|||16|1|34| |1",
           "3201001 2009-2010 C|||26|1|34| |1",    "3200903 2009-2010 O|||25|1|8| |1",
       }) {
    // The line must occur exactly once. For 3002301 three lines follow each other, 2000-2002,
    // 2003-2008 and 2009-2010, since its format changes twice; a year assigned to the wrong one
    // breaks two of them.
    EXPECT_EQ(std::ranges::count(saetze, erwartet), 1) << erwartet;
  }
}

TEST(MasterData, AYearIsFoundByItsExactText) {
  // "2005 " and "02005" would give 2005 if they were read as numbers; as texts they match no year.
  for (const std::string jahr : {"1999", "2011", "", "2005 ", "02005"}) {
    // The message is Latin-1, where FC is ü. The escape ends at the t, which is no hexadecimal
    // digit.
    EXPECT_THAT([&] { getJahrIndex(jahr); }, testing::ThrowsMessage<std::logic_error>(
                                                 "Jahr: " + jahr + " wird nicht unterst\xFCtzt!"));
  }
}

}  // namespace
}  // namespace test
