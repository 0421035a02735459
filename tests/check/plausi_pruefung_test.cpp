/*
 * Runs the complete check of a case: header, formal check, logical check and the writing of
 * internal values. The effects are read from the log, the dialog calls, the error list, the order
 * of accesses and the fields of the case. A bad header ends the run at once, whereas a case that
 * fails later still gets its internal values. An Umgebung has to exist before the check whose log
 * and dialog it records.
 */
#include "check/plausi_pruefung.h"

#include <cstdlib>
#include <typeinfo>

#include "support/pruefung.h"

namespace test {
namespace {

using kolt::host::Dialogaufruf;

// Enough for a case to pass in the years tested here. Cases built without these fields fail, which
// some tests below rely on.
const Werte nullmeldung = {{"3002601", "X"}, {"3011101", "0"}, {"3011401", "0"}};

bool pruefe(Pruefung& p) {
  return tamvorin::plausiPruefung(p.fall, p.unterfallart, p.zeitraum, p, nullptr, nullptr);
}

TEST(Driver, LogsAndShowsItsProgress) {
  // With debug off, the trace and debug entries stay out of the log, so the list below holds the
  // progress messages alone.
  Umgebung umgebung(/*debug=*/false, /*mitDialog=*/true);
  Pruefung p(2010, nullmeldung);
  EXPECT_TRUE(pruefe(p));

  EXPECT_EQ(
      umgebung.log(),
      (Texte{
          "log Plausi USt: Check Vorsatz",
          "log Plausi UST: Initialisiere Dialog",
          "log Plausi UST: Initialisiere Dialog beendet",
          "log Plausi UST: Transformiere KoltErklSteuerFall in DBEndsV",
          "log Plausi UST: Transformierung beendet",
          "log Plausi Jahressteuern: Begin checkVorsatz",
          "log Plausi Jahressteuern: Ende checkVorsatz",
          "log Plausi Jahressteuern: Grundangaben wurden geprueft",
          "log Plausi Jahressteuern: Pruefung auf formale Plausibilitaet",
          "log Plausi Jahressteuern: Pruefung auf formale Plausibilitaet: Fehlerfrei beendet.",
          "log Plausi Jahressteuern: Pruefung auf logische Plausibilitaet",
          "log Plausi Jahressteuern: Start: -- Logische Plausibilitätsprüfung --"_latin1,
          "log Plausi Jahressteuern: Ende: -- Logische Plausibilitätsprüfung --"_latin1,
          "log Plausi Jahressteuern: Setzen von internen Werten",
          "log Plausi UST: Plausibilitaetspruefung beendet  - Fehler koennen ausgewertet werden",
      }));
  EXPECT_EQ(umgebung.kategorien, (Texte{"tamvorin.TamVorin", "check.Vorsatz"}));

  // The ten texts are the title, seven blanks, a label and a message. The label is a parameter
  // because its spelling differs between the steps: "Status :", "Status:" and "Status".
  const auto schritt = [](int prozent, const char* beschriftung, const char* meldung) {
    return Dialogaufruf{
        "updateDialog",
        {"Plausibilitätsprüfung"_latin1, " ", " ", " ", " ", " ", " ", " ", beschriftung, meldung},
        prozent,
        100};
  };
  EXPECT_THAT(
      umgebung.dialog,
      testing::ElementsAre(
          Dialogaufruf{"initDialog", Texte(10, " "), 0, 100},
          schritt(5, "Status :", "Grundangaben geprüft. Prüfung auf doppelte Angaben ..."_latin1),
          schritt(25, "Status:", "Formale Prüfung ..."_latin1),
          schritt(55, "Status:", "Logische Prüfung ..."_latin1),
          schritt(80, "Status", "Setzen interner Daten ..."), Dialogaufruf{"closeDialog"}));
}

TEST(Driver, ShowsNoDialogWhereTheHostForbidsIt) {
  Umgebung umgebung;
  Pruefung p(2010, nullmeldung);
  pruefe(p);
  EXPECT_THAT(umgebung.dialog, testing::IsEmpty());
}

TEST(Driver, TestsTheHeaderByCaseTypeAndYear) {
  const struct {
    int unterfallart, jahr;
    const char* kennung;
    int id;  // 0 when the header is in order.
    // False puts UR in the place of ESt1A. For type 10 in 2003 that gives error 4 when the header
    // identifier is valid, while the invalid 5 gives 10066 alone, so the form is not reported on
    // top. Type 30 passes without the form and with an identifier that type 10 rejects in 2002.
    bool mitVordruck = true;
  } faelle[] = {{50, 2005, "1", 0},        {50, 2005, "4", 10071}, {50, 2005, "x", 10071},
                {10, 2001, "9", 0},        {10, 2002, "8", 0},     {10, 2002, "9", 10065},
                {10, 2002, "0", 10065},    {10, 2003, "4", 0},     {10, 2003, "5", 10066, false},
                {10, 2003, "1", 4, false}, {20, 2005, "2", 10070}, {21, 2005, "2", 10070},
                {21, 2005, "4", 0},        {77, 2005, "4", 10072}, {77, 2005, "1", 0},
                {30, 2005, "9", 0, false}};
  for (const auto& fall : faelle) {
    Pruefung p(fall.jahr, nullmeldung, fall.unterfallart);
    // Assigning the whole header resets the members that are not named here to their defaults.
    p.fall.kopf = {.vorsatzKennung = fall.kennung,
                   .vordrucke = {fall.mitVordruck ? "ESt1A" : "UR"}};
    EXPECT_EQ(pruefe(p), fall.id == 0);
    // The comparison covers the whole list, so a second error would fail it as well. A header
    // error names no field.
    EXPECT_EQ(p.fehler, fall.id == 0 ? Fehlerliste() : (Fehlerliste{{fall.id, "", "0"}}))
        << fall.unterfallart << ' ' << fall.jahr << ' ' << fall.kennung;
  }
}

TEST(Driver, StopsAtABadHeader) {
  Umgebung umgebung(false, true);
  Pruefung p(2005);
  p.fall.kopf.vorsatzKennung = "2";
  EXPECT_FALSE(pruefe(p));
  // The access history ends here: no field is read or written after a bad header, not even
  // 0100070, which the other failing cases receive.
  EXPECT_EQ(p.verlauf(), "angabe2 fallKennung ohne!");
  EXPECT_EQ(umgebung.log().back(), "log Plausi Jahressteuern: Fehler im Vorsatz");
  // The dialog is opened and closed again without any progress step in between.
  EXPECT_THAT(umgebung.dialog, testing::ElementsAre(testing::_, Dialogaufruf{"closeDialog"}));
}

TEST(Driver, WritesInternalValuesEvenIntoACaseThatFails) {
  // The first two text fields take 999 characters each and the third takes the remaining 1002,
  // which makes 3000 in total. With 1000 characters, the last one already moves to the second
  // field.
  const std::string a(999, 'a');
  const std::string b(999, 'b');
  const std::string c(1002, 'c');
  const struct {
    kolt::host::Kopfdaten kopf;
    Werte erwartet;
    int jahr = 2005;
  } faelle[] = {
      {{.angabe8 = "8", .angabe9 = "9", .angabe11 = "11"},
       {{"0100070", "11"}, {"0100071", "8"}, {"0100072", "9"}}},
      {{.freitext = a}, {{"0100073", a}}},
      {{.freitext = a + "b"}, {{"0100073", a}, {"0100074", "b"}}},
      {{.freitext = a + b}, {{"0100073", a}, {"0100074", b}}},
      {{.freitext = a + b + c}, {{"0100073", a}, {"0100074", b}, {"0100075", c}}},
      {{.angabe6 = 1, .angabe7 = "2", .angabe10 = "ja"}, {{"0100076", "1"}}},
      {{.angabe6 = 1, .angabe7 = "2", .angabe10 = "nein"}, {{"0100076", "2"}}},
      {{.angabe6 = 1, .angabe7 = "2", .angabe10 = "Ja"}, {}},
      {{.angabe6 = 1, .angabe7 = "1", .angabe10 = "ja"}, {}},
      {{.angabe6 = 0, .angabe7 = "2", .angabe10 = "ja"}, {}},
      {{.fallKennung = "S"}, {{"3000301", "1234/567890123"}}, 1999},
      {{.fallKennung = "S"}, {{"3000301", "1234/567890123"}}, 2010},
      {{.fallKennung = "S"}, {}, 1998},
      {{.fallKennung = "S"}, {}, 2011},
      {{.fallKennung = "O"}, {}},
  };
  // None of these cases holds the fields that make it pass, so the check returns false throughout
  // while the values below are still written.
  for (const auto& fall : faelle) {
    Pruefung p(fall.jahr);
    p.fall.kopf = fall.kopf;
    EXPECT_FALSE(pruefe(p));
    Werte erwartet = fall.erwartet;
    // 0100070 is written even when angabe11 is empty. try_emplace leaves the 11 expected in the
    // first case alone.
    erwartet.try_emplace("0100070", "");
    EXPECT_EQ(werteVon(p.fall.felder), erwartet);
    // When 0100076 is written, it is the last access of the run, and it goes to row 0 of copy 0.
    EXPECT_EQ(p.verlauf().ends_with("setze:0100076/0/0"), erwartet.contains("0100076"));
    // A case that fails keeps its tax number, the new case with identifier O included.
    EXPECT_EQ(p.fall.steuerFallId.steuerId.steuernummer, "1234567890123");
  }
}

TEST(Driver, GivesANewCaseThatPassesASubstituteTaxNumber) {
  // Draws the two digits in advance. The same seed is set again right before each check, so the
  // driver draws the same ones; any other use of rand in between would shift them.
  std::srand(1);
  const char los1 = "123456789"[std::rand() % 9];
  const char los2 = "123456789"[std::rand() % 9];
  // A-703 B gives the last two digits of its number, and 12 34 gives those of its first group.
  // Block 5a has one digit, so a drawn one goes in front of it. Ulm has none, and both are drawn.
  const struct {
    int jahr;
    std::string ort;
    std::string ziffern;
  } faelle[] = {{2005, "A-703 B", "03"},
                {1999, "12 34", "12"},
                {2010, "Block 5a", {los1, '5'}},
                {2011, "Ulm", {los1, los2}}};
  for (const auto& fall : faelle) {
    Pruefung p(fall.jahr, nullmeldung);
    fuelle(p.fall.felder, {{"3000901", "Nordwind GmbH"}, {"3001101", "W"}, {"3001201", fall.ort}});
    p.fall.kopf = {.fallKennung = "O", .angabe11 = "T"};
    std::srand(1);
    EXPECT_TRUE(pruefe(p));

    const SteuerId& id = p.fall.steuerFallId.steuerId;
    EXPECT_EQ((Texte{id.steuernummer, id.kennung2, id.kennung3}),
              (Texte{p.zeitraum.text + "NRDW" + fall.ziffern + "T", "zwei", "drei"}));
    // operator[] yields an empty text for a missing field, so for 2011 this also passes when the
    // field was never written.
    EXPECT_EQ(werteVon(p.fall.felder)["3000302"], fall.jahr <= 2010 ? "siehe Seite 2 ff." : "");
  }
}

TEST(Driver, ThrowsForACaseThatIsNoReturnAndClosesTheDialog) {
  // From 1999 a rule finds it out; before that, the writing of the internal values does.
  for (const int jahr : {1998, 1999}) {
    Umgebung umgebung(false, true);
    Pruefung p(jahr);
    kolt::host::SteuerfallAls<kolt::data::KoltSteuerFallBase> fall(fallId(jahr));
    EXPECT_THROW(tamvorin::plausiPruefung(fall, p.unterfallart, p.zeitraum, p, nullptr, nullptr),
                 std::bad_cast);
    // In 1998 the writing has already reached 0100070 when the cast fails. In 1999 the exception
    // comes from a rule, before any internal value is written.
    EXPECT_EQ(fall.hasFeldWert("0100070", 1, 1), jahr == 1998);
    // The dialog must be closed even though the exception leaves the driver early.
    EXPECT_EQ(umgebung.dialog.back().art, "closeDialog");
  }
}

}  // namespace
}  // namespace test
