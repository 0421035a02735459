// A total must be the sum of its items.
#include "rules/familien.h"
#include "rules/posten.h"

namespace tamvorin {
namespace {

/// Like `summe`, but the host does the adding.
void summeLautHost(Regeln& regeln, Id id, Jahre jahre, FeldId summenfeld, Felder posten) {
  // The year test stands first, so the host is not asked at all outside the rule's years. The
  // items go over as one key list, and the answer decides only whether the total is at fault, not
  // which item.
  if (regeln.gilt(jahre) && checkSummeNichtKorrektBerechnet(regeln.fall(), summenfeld.text(),
                                                            schluesselListe(posten), 1, 1, 1)) {
    // The rule name is the prefix with the id behind it, so 30357 reports as
    // "Summenpruefung30357". The finding is on the total alone.
    meldeUnterNamen(regeln.ergebnis(), "Summenpruefung" + long2String(id), id, summenfeld.text());
    regeln.setzeStatus();
  }
}

/// Like `postenOhneSummeDirekt`, but the host decides.
void summeFehltLautHost(Regeln& regeln, Id id, Jahre jahre, FeldId summenfeld, Felder posten) {
  // Here the host receives the collector and the status pointer, so this function neither reports
  // nor sets the status itself, unlike `summeLautHost`.
  if (regeln.gilt(jahre)) {
    pruefeSummeAngegeben(regeln.fall(), regeln.ergebnis(), id, regeln.fehlerStatus(),
                         summenfeld.text(), schluesselListe(posten), 1, 1);
  }
}

}  // namespace

// clang-format off
void pruefeSummen(Regeln& regeln) {
  // The same total appears once per span of years, each with its own id and item list. A return
  // for 2006 is held against 30315, one for 2007 against 30314. When a list changes, close the old
  // span and open the next without a gap or an overlap, or a year goes unchecked or is reported
  // twice.
  regeln.summe                (30315, jahre(2002, 2006), "3006001", posten3006001Ab2002);
  regeln.summe                (30314, ab(2007),          "3006001", posten3006001Ab2007);
  regeln.summe                (30316, jahre(2002, 2003), "3006901", posten3006901Ab2002);
  regeln.summe                (30317, ab(2004),          "3006901", posten3006901Ab2004);
  regeln.summe                (30320, jahre(1999, 2004), "3008901", posten3008901Ab1999);
  regeln.summe                (30330, jahre(1999, 2004), "3008902", posten3008902Ab1999);
  regeln.summe                (30321, ab(2005),          "3008901", posten3008901Ab2005);
  regeln.summe                (30331, ab(2005),          "3008902", posten3008902Ab2005);
  regeln.summe                (30340, jahre(1999, 2000), "3101501", posten3101501Ab1999);
  regeln.summe                (30341, jahre(2001, 2006), "3101501", posten3101501Ab2001);
  regeln.summe                (30342, ab(2007),          "3101501", posten3101501Ab2007);
  regeln.summe                (30350, jahre(1999, 2000), "3102401", posten3102401Ab1999);
  regeln.summe                (30351, jahre(2001, 2006), "3102401", posten3102401Ab2001);
  regeln.summe                (30356, ab(2007),          "3102401", posten3102401Ab2007);
  // Asked for 2002 and 2003 only; from 2004 the rules on 3102601 follow, the same change of source
  // that field 3009502 sees in the carry-over rules.
  regeln.summe                (30352, jahre(2002, 2003), "3103001", posten3103001Ab2002);
  // Four rules share the years of this total: 30353 for 2004, 30355 for 2005 to 2009, 30357 for
  // 2010 and 30358 from 2011. They are not listed in order of years, so look at all four before
  // moving a limit.
  regeln.summe                (30353, nur(2004),         "3102601", posten3102601Ab2004);
  summeLautHost       (regeln, 30357, nur(2010),         "3102601", posten3102601Ab2010);
  regeln.summeDirekt          (30358, ab(2011),          "3102601", posten3102601Ab2011);
  summeFehltLautHost  (regeln, 30407, nur(2010),         "3102601", posten3102601Ab2010);
  // `summeDirekt` looks only at a total that is given, so items without a total need this rule of
  // their own.
  regeln.postenOhneSummeDirekt(30408, ab(2011),          "3102601", posten3102601Ab2011);
  regeln.summe                (30355, jahre(2005, 2009), "3102601", posten3102601Ab2005);
  regeln.summe                (30354, ab(2004),          "3102904", posten3102904Ab2004);
  regeln.summeDirekt          (30345, ab(2011),          "3104201", posten3104201Ab2011);
  regeln.summeDirekt          (30346, ab(2011),          "3104601", posten3104601Ab2011);
  regeln.summeDirekt          (30347, ab(2011),          "3105001", posten3105001Ab2011);
  regeln.summe                (30360, jahre(1999, 2000), "3202801", posten3202801Ab1999);
  regeln.summe                (30361, nur(2001),         "3202801", posten3202801Ab2001);
  regeln.summeDirekt          (30348, ab(2011),          "3202102", posten3202102Ab2011);
}
// clang-format on

}  // namespace tamvorin
