// The paths that the shipped data never reach, on hand-made records.
#include <deque>

#include "feldinfo/feldinfo_service.h"
#include "feldinfo/stammdaten/ableitung.h"
#include "support/pruefung.h"

namespace test {
namespace {

using namespace tamVorin;
using kolt::data::KennzahlMetaInformation;
using testing::ElementsAre;
using testing::IsEmpty;

// Zins occurs twice, and Übertrag equals uebertrag once Ü is sorted as ue. A set in byte order
// therefore keeps four values, with the capital Z before the small letters and Ü last. German
// order keeps three: abgabe, Übertrag, Zins.
constexpr const char* auswahlwerte[] = {"Übertrag"_latin1, "abgabe", "uebertrag", "Zins", "Zins"};
constexpr t_auswahlliste auswahl{5, auswahlwerte};
constexpr t_feldformat text{.typ = FormatTyp::text};
constexpr t_feldformat mitAuswahl{.typ = FormatTyp::textMitAuswahl, .laenge = 9, .muster = {'m'}};

// The record stores the address of the format, so a format passed in must outlive the record. The
// default is a constant with static lifetime.
t_kennzahl satz(std::string_view feld, std::string_view kennzahl,
                const t_feldformat& format = text) {
  t_kennzahl neu{.zeilenindex = 1,
                 .typZeichen = 'C',
                 .eingefKZ = ' ',
                 .maxLfdNrVordruck = 3,
                 .format = &format,
                 .auswahlliste = &auswahl};
  stammdaten::schreibe(neu.feldkennung, feld);
  stammdaten::schreibe(neu.kennzahl, kennzahl);
  return neu;
}

/// Takes the place of the Kennzahl master data, as the year 2000.
class Stammdaten {
 public:
  /// Each version is the number of its copy of the form, and its records.
  explicit Stammdaten(std::vector<std::pair<int, std::vector<t_kennzahl>>> versionen)
      : saetze_(std::move(versionen)) {
    // Runs over the member and not over the parameter, because the addresses of its records are
    // stored from here on.
    for (const auto& [lfdNr, saetze] : saetze_) {
      auto& zeiger = zeiger_.emplace_back();
      std::ranges::transform(saetze, std::back_inserter(zeiger), [](auto& s) { return &s; });
      versionen_.push_back({{}, lfdNr, static_cast<int>(zeiger.size()), zeiger.data()});
      // A deque does not move its elements when it grows at the end, so this address and the data
      // pointer taken above stay valid for later rounds.
      versionszeiger_.push_back(&versionen_.back());
    }
    // Set only after the loop, since versionszeiger_ may move its storage while it grows.
    liste_ = {{}, static_cast<int>(versionen_.size()), versionszeiger_.data()};
    *getKennzahlDataContainer() = {1, &jahr_};
  }
  // Puts the shipped master data back. Otherwise the global container would keep pointing to a
  // destroyed object, and later tests would read it.
  ~Stammdaten() { initKennzahlDataContainer(); }

 private:
  std::vector<std::pair<int, std::vector<t_kennzahl>>> saetze_;
  std::deque<std::vector<const t_kennzahl*>> zeiger_;
  std::deque<t_kennzahlversion> versionen_;
  std::vector<const t_kennzahlversion*> versionszeiger_;
  t_kennzahlversionen liste_{};
  // Holds the address of liste_, just as the global container holds that of jahr_, so the object
  // must stay where it was built.
  t_kennzahljahr jahr_{{}, 2000, &liste_};
};

TEST(KennzahlTable, AnExactVersionReplacesTheDefaultOneBeforeIt) {
  // Version 1 is the default: with versions 1 and 2, copy 3 gets the record of version 1. An exact
  // match drops a default found before it, but not one that follows, hence 21 for the order 2, 1.
  // Two exact versions both count, giving 22. Copy 0 finds nothing.
  const struct {
    std::vector<int> versionen;
    std::uint32_t lfdNr;
    std::string gefunden;
  } faelle[] = {{{1, 2}, 1, "1"},     {{1, 2}, 2, "2"}, {{2, 1}, 2, "21"}, {{1, 2}, 3, "1"},
                {{1, 2, 2}, 2, "22"}, {{1, 4}, 4, ""},  {{4, 1}, 4, "4"},  {{1}, 0, ""}};
  for (const auto& fall : faelle) {
    std::vector<std::pair<int, std::vector<t_kennzahl>>> versionen;
    for (const int nummer : fall.versionen) {  // Unsorted, so that the table has to sort them.
      versionen.push_back(
          {nummer, {satz("F", std::to_string(nummer)), satz("A", "a"), satz("B", "b")}});
    }
    const Stammdaten daten(versionen);
    std::string gefunden;
    // The id has three characters with a zero in the middle and still finds F, so it counts only
    // up to that zero. The records A and B must not appear.
    for (const Kennzahl& k :
         KennzahlTabelle().findAllByJahrFeldLfdNrVordruck(vz(2000), fall.lfdNr, {"F\0x", 3})) {
      gefunden += k.getKennzahl();
      // The result carries the copy that was asked for, even when the record comes from the
      // default version.
      EXPECT_EQ(k.getLfdNrVordruck(), fall.lfdNr);
    }
    EXPECT_EQ(gefunden, fall.gefunden) << testing::PrintToString(fall.versionen) << fall.lfdNr;
  }
}

TEST(KennzahlTable, MakesTheFormatsThatNoFieldHas) {
  using namespace kolt::koltbasis;
  Umgebung umgebung(/*debug=*/false);
  const KennzahlTabelle tabelle;
  const auto erzeuge = [&](const t_feldformat& format) {
    const t_kennzahl eintrag = satz("F", "", format);
    return tabelle.createEruFeldFormatFromStruct(&eintrag);
  };
  // A cast to a reference throws std::bad_cast for a format of the wrong class, so the cast itself
  // checks the class.
  EXPECT_EQ(
      dynamic_cast<const FeldFormatJa&>(*erzeuge({.typ = FormatTyp::ja, .jaWert = {'X'}})).jaWert,
      "X");
  EXPECT_EQ(dynamic_cast<const FeldFormatString&>(*erzeuge(mitAuswahl)).muster, "m");
  EXPECT_THAT(
      dynamic_cast<const FeldFormatEnumeration&>(*erzeuge({.typ = FormatTyp::enumeration})).werte,
      ElementsAre("Zins", "abgabe", "uebertrag", "Übertrag"_latin1));
  EXPECT_THAT(umgebung.log(), IsEmpty());

  // An unknown type gives a null pointer and a log entry with its number, not an exception.
  EXPECT_FALSE(erzeuge({.typ = FormatTyp{12}}));
  EXPECT_THAT(umgebung.log(), ElementsAre("log createEruFeldFormatFromStruct: falscher "
                                          "Feldtypenname in KennzahlDataContainer: 12"));
}

TEST(FieldInformation, SelectionListsComeFromTheFirstVersionInGermanOrder) {
  // First means first in storage, not copy 1: the version for copy 2 leads here, so D in the other
  // version is not found.
  const Stammdaten daten(
      {{2, {satz("C", "", mitAuswahl), satz("B", ""), satz("A", "", mitAuswahl)}},
       {1, {satz("D", "", mitAuswahl)}}});
  feldinfo::FeldInfoServiceErweiterungImpl service;
  // The same list serves all four queries. Each call has to replace its content, or the names of
  // earlier rounds would add up.
  std::list<kolt::data::AuswahllistenInformation> listen;
  // An empty id asks for all fields with a selection list; they come as A, C although C is stored
  // first. B has a format without selection, so the service returns false for it.
  for (const auto& [feld, erwartet] : Werte{{"", "AC"}, {"B", ""}, {"C", "C"}, {"D", ""}}) {
    EXPECT_EQ(service.getAuswahllistenInformationen(Unterfallart(1), vz(2000), feld, listen),
              !erwartet.empty());
    std::string namen;
    for (const auto& liste : listen) {
      namen += liste.feldName;
      EXPECT_THAT(liste.werte, ElementsAre("abgabe", "Übertrag"_latin1, "Zins"));
    }
    EXPECT_EQ(namen, erwartet);
  }
}

TEST(FieldInformation, ARowWithARecordOfItsOwnKeepsItsKennzahl) {
  t_kennzahl erste = satz("3002301", "1");
  erste.eingefKZ = 'j';
  t_kennzahl zweite = satz("3002301", "2");
  zweite.zeilenindex = 2;
  zweite.eingefKZ = '?';
  // Both records sit in versions for copy 1. Row 2 finds its own record with Kennzahl 2, while row
  // 3 has none and gets the information of the field with an empty Kennzahl. The j of the first
  // record is expected for all three rows, although the second one stores a question mark.
  const Stammdaten daten({{1, {erste}}, {1, {zweite}}});
  feldinfo::FeldInfoServiceErweiterungImpl service;
  for (const auto& [zeile, kennzahl] :
       std::map<std::uint32_t, std::string>{{1, "1"}, {2, "2"}, {3, ""}}) {
    KennzahlMetaInformation meta;
    EXPECT_TRUE(service.getKennzahlMetaInformation(Unterfallart(50), vz(2000),
                                                   {0, "3002301", zeile, 1}, meta));
    EXPECT_EQ(meta.kennzahl, kennzahl);
    EXPECT_EQ(meta.eingefKZ, kolt::data::kolt_eingef_kennzahl_t::j);
  }
}

TEST(Kennzahl, CarriesEveryValueThroughACopyIntoTheMetaInformation) {
  const t_kennzahl eintrag = satz("F", "");
  const auto format = KennzahlTabelle().createEruFeldFormatFromStruct(&eintrag);
  Kennzahl kennzahl;
  EXPECT_EQ(kennzahl.getVeranlagungszeitraum().zeitraumArt, 5);
  // The flag, the length and the number of rows are passed as text. The length skips the blank and
  // stops at the first letter, so it becomes -12; E becomes the enumeration value 3.
  kennzahl = Kennzahl(vz(2005), "feld", 2, 3, "sb", "usb", "kz", format, std::string("true"), "sd",
                      " -12abc", "E", "99");

  KennzahlMetaInformation m;
  fillKennzahlMetaInformation(kennzahl, m);
  EXPECT_THAT((Texte{m.veranlagungszeitraum.text, m.feldName, m.sachbereich, m.untersachbereich,
                     m.kennzahl, m.sonderDruck}),
              ElementsAre("2005", "feld", "sb", "usb", "kz", "sd"));
  EXPECT_EQ(std::tuple(m.lfdNrVordruck, m.zeilenindex, m.hatFuehrende0, m.maxLaenge, m.maxMZI,
                       static_cast<int>(m.eingefKZ)),
            std::tuple(2, 3, true, -12, 99, 3));
  // Compares the pointers: the meta information shares the format object and does not hold a copy
  // of it.
  EXPECT_EQ(m.format, format);
}

}  // namespace
}  // namespace test
