// Items need their total, and one total needs its items.
#include "rules/familien.h"
#include "rules/posten.h"

namespace tamvorin {

// clang-format off
void pruefePostenOhneSummeTeil1(Regeln& regeln) {
  regeln.postenOhneSumme      (30365, jahre(2002, 2006), "3006001", posten3006001Ab2002);
  regeln.postenOhneSumme      (30366, jahre(2002, 2003), "3006901", posten3006901Ab2002);
  regeln.postenOhneSumme      (30367, ab(2004),          "3006901", posten3006901Ab2004);
}

void pruefePostenOhneSummeTeil2(Regeln& regeln) {
  regeln.postenOhneSumme      (30370, jahre(1999, 2004), "3008901", posten3008901Ab1999);
  regeln.postenOhneSumme      (30380, jahre(1999, 2004), "3008902", posten3008902Ab1999);
  regeln.postenOhneSumme      (30364, ab(2007),          "3006001", posten3006001Ab2007);
  regeln.postenOhneSumme      (30371, ab(2005),          "3008901", posten3008901Ab2005);
  regeln.postenOhneSumme      (30381, ab(2005),          "3008902", posten3008902Ab2005);
  regeln.postenOhneSumme      (30390, jahre(1999, 2000), "3101501", posten3101501Ab1999);
  regeln.postenOhneSumme      (30391, jahre(2001, 2006), "3101501", posten3101501Ab2001);
  regeln.postenOhneSumme      (30392, ab(2007),          "3101501", posten3101501Ab2007);
  regeln.postenOhneSumme      (30400, jahre(1999, 2000), "3102401", posten3102401Ab1999);
  regeln.postenOhneSumme      (30401, jahre(2001, 2006), "3102401", posten3102401Ab2001);
  regeln.postenOhneSumme      (30406, ab(2007),          "3102401", posten3102401Ab2007);
  regeln.postenOhneSumme      (30402, jahre(2002, 2003), "3103001", posten3103001Ab2002);
  regeln.postenOhneSumme      (30403, nur(2004),         "3102601", posten3102601Ab2004);
  regeln.postenOhneSumme      (30404, ab(2004),          "3102904", posten3102904Ab2004);
  regeln.postenOhneSummeDirekt(30415, ab(2011),          "3104201", posten3104201Ab2011);
  regeln.postenOhneSummeDirekt(30416, ab(2011),          "3104601", posten3104601Ab2011);
  regeln.postenOhneSummeDirekt(30417, ab(2011),          "3105001", posten3105001Ab2011);
  regeln.postenOhneSumme      (30405, jahre(2005, 2009), "3102601", posten3102601Ab2005);
  regeln.postenOhneSumme      (30410, jahre(1999, 2000), "3202801", posten3202801Ab1999);
  regeln.postenOhneSumme      (30411, nur(2001),         "3202801", posten3202801Ab2001);
  regeln.postenOhneSummeDirekt(30418, ab(2011),          "3202102", posten3202102Ab2011);
  regeln.summeOhnePosten      (30420, jahre(1999, 2000), "3203001", posten3203001Ab1999);
  regeln.summeOhnePosten      (30421, nur(2001),         "3203001", posten3203001Ab2001);
  regeln.postenOhneSumme      (30430, jahre(1999, 2000), "3203001", posten3203001Ab1999);
  regeln.postenOhneSumme      (30431, nur(2001),         "3203001", posten3203001Ab2001);
}
// clang-format on

}  // namespace tamvorin
