// Fields that belong together, such as an amount and the tax on it.
#include "rules/familien.h"

namespace tamvorin {

// clang-format off
void pruefeFeldpaare(Regeln& regeln) {
  regeln.feldpaar(30090, jahre(1998, 2005), "3005001", "3005002");
  regeln.feldpaar(30091, ab(2006),          "3005001", "3005002");
  regeln.feldpaar(30100, nur(1999),         "3005301", "3005302");
  regeln.feldpaar(30101, ab(2000),          "3005301", "3005302");
  regeln.feldpaar(30110, nur(1999),         "3005701", "3005702");
  regeln.feldpaar(30111, jahre(2000, 2001), "3005701", "3005702");
  regeln.feldpaar(30112, jahre(2002, 2005), "3005701", "3005702");
  regeln.feldpaar(30113, ab(2006),          "3005701", "3005702");
  regeln.feldpaar(30115, ab(2001),          "3101303", "3101304");
  regeln.feldpaar(30120, alleJahre,         "3101401", "3101402");
  regeln.feldpaar(30125, ab(2001),          "3102303", "3102304");
  regeln.feldpaar(30126, jahre(2002, 2003), "3102501", "3102502");
  regeln.feldpaar(30127, jahre(2002, 2003), "3102902", "3102903");
  regeln.feldpaar(30130, jahre(1999, 2001), "3202701", "3202702");
  regeln.feldpaar(30132, jahre(2004, 2009), "3102203", "3102204");
  regeln.feldpaar(30133, jahre(2004, 2009), "3102307", "3102308");
  regeln.feldpaar(30134, jahre(2004, 2009), "3102404", "3102405");

  regeln.gruppe  (30143, ab(2011),          {"3102505", "3102506"});
  regeln.feldpaar(30135, jahre(2004, 2009), "3102503", "3102504");
  regeln.gruppe  (30137, ab(2010),          {"3102205", "3102206"});
  regeln.gruppe  (30138, ab(2010),          {"3102203", "3102204"});
  regeln.gruppe  (30139, ab(2010),          {"3102307", "3102308"});
  regeln.gruppe  (30145, nur(2010),         {"3102503", "3102504"});
  regeln.gruppe  (30147, ab(2011),          {"3102503", "3102504"});
  regeln.braucht (30146, ab(2010),          "3102601", "3009502");

  regeln.feldpaar(30136, jahre(2005, 2009), "3102602", "3102603");
  regeln.feldpaar(30131, ab(2004),          "3102804", "3102805");
}
// clang-format on

}  // namespace tamvorin
