// What the host sees of a rule: its questions, the form of its reports, and when it sets the
// status.
#include "rules/familien.h"
#include "support/laufende_pruefung.h"

namespace test {
namespace {

using namespace tamvorin;

// Runs rules against a check that records what they do, and compares that record with an expected
// text. The first test drives single kinds of rule with these three fields, whose ids it turns
// back into letters. The second runs whole families of rules with given fields and a given year,
// and looks for a part of the record.
constexpr FeldId a = "0000001";
constexpr FeldId b = "0000002";
constexpr FeldId s = "0000003";

/// `gegeben` names the fields by the letters A, B and S, and so does the answer. Their values
/// differ.
std::string verlaufVon(const std::string& gegeben, const std::function<void(Regeln&)>& regel) {
  // Used in both directions: first to fill in the fields that are named, then to put letters for
  // ids in the record.
  const Werte kennungen = {{"A", a.text()}, {"B", b.text()}, {"S", s.text()}};
  Werte werte;
  for (const auto& [name, kennung] : kennungen) {
    if (gegeben.find(name) != std::string::npos) {
      // Read as numbers, the values are 100000001 for A, 200000002 for B and 300000003 for S. So A
      // and B add up to S, while B alone does not, which is what the "SB" cases of the sum rules
      // rely on.
      werte[kennung] = kennung + '0' + kennung;
    }
  }
  // Questions, reports and the status all end up in this one object, so its record shows their
  // order. It can be read only after the rule has run.
  LaufendePruefung p(werte, 2005);
  Regeln regeln(p.fall, satz, p.zeitraum, p, &p.status);
  regel(regeln);
  std::string verlauf = p.verlauf();
  for (const auto& [name, kennung] : kennungen) {
    verlauf = replacePattern(verlauf, kennung, name);
  }
  return verlauf;
}

TEST(RuleKinds, AskInTheirOwnOrder) {
  // The inner lambda copies the member pointer, since it is called long after this outer call has
  // returned.
  const auto paar = [](auto art) { return [=](Regeln& r) { (r.*art)(1, ab(2005), a, b); }; };
  const auto summe = [](auto art) { return [=](Regeln& r) { (r.*art)(1, ab(2005), s, {a, b}); }; };
  const auto gruppe = [](Regeln& r) { r.gruppe(1, alleJahre, {a, b}); };
  // The whole record must match, repeated questions included: with neither field given, feldpaar
  // asks for A twice before it asks for B. An empty record means that the rule asked nothing, as
  // with a rule from 2006 on in a check of 2005.
  const struct {
    std::function<void(Regeln&)> regel;
    std::string gegeben;
    std::string verlauf;
  } faelle[] = {
      {[](Regeln& r) { r.ankreuzfeld(1, nur(2005), a); }, "A", "?A wert:A status liste!A"},
      {[](Regeln& r) { r.ankreuzfeld(1, ab(2006), a); }, "A", ""},
      {[](Regeln& r) { r.nurBeiAngabe2(1, alleJahre, a, 200); }, "", "?A"},
      {[](Regeln& r) { r.nurBeiAngabe2(1, alleJahre, a, 200); }, "A", "?A angabe2 status liste!A"},
      {[](Regeln& r) {
         // Both fields are missing here, yet there is a single report, and it names no particular
         // field.
         r.mindestensEines(1, alleJahre, {a, b});
       },
       "", "?A ?B status liste!???????"},
      {gruppe, "B", "text?A text?B feld!A feld!B status"},
      {gruppe, "AB", "text?A text?B"},
      {paar(&Regeln::nichtBeide), "AB", "?A ?B status liste!A liste!B"},
      {paar(&Regeln::feldpaar), "", "?A ?A ?B"},
      {paar(&Regeln::feldpaar), "A", "?A ?B status ?A liste!A ?B"},
      {paar(&Regeln::feldpaar), "B", "?A ?A ?B status ?A ?B liste!B"},
      {paar(&Regeln::feldpaar), "AB", "?A ?B ?A"},
      {paar(&Regeln::braucht), "A", "?A ?B status liste!A"},
      {paar(&Regeln::braucht), "B", "?A"},
      {paar(&Regeln::brauchtDirekt), "A", "lit?A lit?B status feld!B"},
      {paar(&Regeln::gleicherWert), "AB", "?A ?B wert:A wert:B status liste!A liste!B"},
      {paar(&Regeln::gleicherWertDirekt), "AB", "lit?A lit?B zahl:A zahl:B status feld!A"},
      {paar(&Regeln::zeitraeumeInFolge), "AB", "?A ?B wert:A wert:B status liste!B"},
      {paar(&Regeln::zweiterNurMitErstem), "B", "?A ?B status liste!B"},
      {summe(&Regeln::summe), "A", "?S"},
      {summe(&Regeln::summe), "SB", "?S ?A ?B wert:B ?S wert:S status liste!S"},
      {summe(&Regeln::summeDirekt), "SB", "lit?S zahl:S zahl:A zahl:B status feld!S"},
      {summe(&Regeln::postenOhneSumme), "S", "?A ?B"},
      {summe(&Regeln::postenOhneSumme), "AS", "?A ?S"},
      {summe(&Regeln::postenOhneSumme), "AB", "?A ?S status ?A liste!A ?B liste!B"},
      {summe(&Regeln::postenOhneSummeDirekt), "AS", "lit?S"},
      {summe(&Regeln::postenOhneSummeDirekt), "A", "lit?S text?A text?B status feld!S"},
      {summe(&Regeln::summeOhnePosten), "AS", "?S ?A"},
      {summe(&Regeln::summeOhnePosten), "S", "?S ?A ?B status liste!S"},
  };
  for (const auto& fall : faelle) {
    EXPECT_EQ(verlaufVon(fall.gegeben, fall.regel), fall.verlauf) << "given: " << fall.gegeben;
  }
}

TEST(RuleKinds, OneOfAKindRulesAskInTheirOwnOrder) {
  // Zero amounts are present but demand no details: in 2010 the check ends after reading these two
  // numbers.
  const Werte nullen = {{"3011101", "0"}, {"3011401", "0"}};
  const struct {
    void (*familie)(Regeln&);
    int jahr;
    Werte felder;
    // A plain part of the record, not a pattern. A leading ^ or closing $ ties it to the start or
    // end, and with both it is the whole record. The spaces at the other ends keep an entry from
    // matching only half of a longer one.
    std::string ausschnitt;
  } faelle[] = {
      {pruefeUebertraege,
       2010,
       {{"3009502", "1"}},
       " key?3009502 key?3102601 feld!3102601 status key?3102601 ?3009602"},
      {pruefeUebertraege,
       2010,
       {{"3009502", "1"}, {"3102601", "2"}},
       " key?3102601 key?3009502 wert:3102601 wert:3009502 liste!3009502/0/0 status "},
      {pruefeSummen, 2010, {{"3102601", "1"}}, " zahl:3102504 feld!3102601 status "},
      {pruefeSummen, 2010, {{"3102504", "1"}}, " text?3102504 feld!3102601 status "},
      {pruefeVollstaendigkeitBis2001, 2000, nullen,
       "^?3011101 ?3011101 wert:3011101 ?3011401 ?3011401 wert:3011401 ?3011101 ?3011401$"},
      {pruefeVollstaendigkeitBis2001,
       2000,
       {{"3000701", "1"}, {"3002401", "1"}},
       "^?3011101 ?3011401 ?3011101 ?3000601 ?3001701 ?3000701 ?3002301 ?3002401$"},
      {pruefeVollstaendigkeitBis2001,
       2000,
       {{"3000601", "1"}},
       " ?3203001 status ?3000601 liste!3000601 ?3001701 "},
      {pruefeVollstaendigkeitAb2002, 2010, nullen, "^zahl:3011101 zahl:3011401$"},
      {pruefeVollstaendigkeitAb2002, 2010, {{"3011401", "0"}}, " zahl:3011401 text?3002301 "},
      {pruefeVollstaendigkeitAb2002,
       2010,
       {{"3001401", "1"}},
       " text?3202905 status feld!3002301 "},
      {pruefeVollstaendigkeitAb2002, 2011, nullen,
       "^lit?3011101 zahl:3011101 lit?3011401 zahl:3011401 lit?3011101 lit?3011401$"},
      {pruefeVollstaendigkeitAb2002,
       2011,
       {{"3011101", "1"}},
       "^lit?3011101 zahl:3011101 lit?3011401 text?3000601 "},
  };
  for (const auto& fall : faelle) {
    LaufendePruefung p(fall.felder, fall.jahr);
    Regeln regeln(p.fall, satz, p.zeitraum, p, &p.status);
    fall.familie(regeln);
    // The two marks are added as ordinary characters, so that a snippet can match them.
    EXPECT_THAT('^' + p.verlauf() + '$', testing::HasSubstr(fall.ausschnitt));
  }
}

}  // namespace
}  // namespace test
