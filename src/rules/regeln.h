#pragma once

#include "rules/regelkontext.h"

namespace tamvorin {

/// The kinds of rule. A rule is one call: its result id, its years, and its fields.
/// Outside its years a rule asks nothing. A rule that fires sets the status and stops no other.
///
/// The kinds that end in `Direkt` ask the host directly, compare exact decimal numbers, and report
/// one field under an empty rule name.
class Regeln : public Regelkontext {
 public:
  using Regelkontext::Regelkontext;

  // Single fields.

  /// A field that is given must be "1".
  void ankreuzfeld(Id id, Jahre jahre, FeldId feld);
  /// A field may be given only when the second header value is `angabe2`.
  void nurBeiAngabe2(Id id, Jahre jahre, FeldId feld, int angabe2);
  /// One of the fields must be given. The finding names no field.
  void mindestensEines(Id id, Jahre jahre, Felder felder);

  // Two fields.

  /// Not both may be given; both are reported.
  void nichtBeide(Id id, Jahre jahre, FeldId a, FeldId b);
  /// Both or neither; the one given alone is reported.
  void feldpaar(Id id, Jahre jahre, FeldId a, FeldId b);
  /// All or none; all are reported.
  void gruppe(Id id, Jahre jahre, Felder felder);
  /// `feld` is reported when it is given without `noetig`.
  void braucht(Id id, Jahre jahre, FeldId feld, FeldId noetig);
  /// The same, but the missing field `noetig` is reported.
  void brauchtDirekt(Id id, Jahre jahre, FeldId feld, FeldId noetig);
  /// When both are given their texts must be equal; both are reported.
  void gleicherWert(Id id, Jahre jahre, FeldId a, FeldId b);
  /// The same for their numbers; `a` is reported.
  void gleicherWertDirekt(Id id, Jahre jahre, FeldId a, FeldId b);

  // Two date ranges, "TT.MM-TT.MM". The second is reported.

  /// The second must not begin before the first ends.
  void zeitraeumeInFolge(Id id, Jahre jahre, FeldId erster, FeldId zweiter);
  /// The second must not be given without the first.
  void zweiterNurMitErstem(Id id, Jahre jahre, FeldId erster, FeldId zweiter);

  // A total and its items.

  /// A total that is given must be the sum of its items, within 0.001.
  void summe(Id id, Jahre jahre, FeldId summenfeld, Felder posten);
  void summeDirekt(Id id, Jahre jahre, FeldId summenfeld, Felder posten);
  /// Items need their total; each item that is given is reported.
  void postenOhneSumme(Id id, Jahre jahre, FeldId summenfeld, Felder posten);
  /// The same, but the total is reported.
  void postenOhneSummeDirekt(Id id, Jahre jahre, FeldId summenfeld, Felder posten);
  /// A total needs an item; the total is reported.
  void summeOhnePosten(Id id, Jahre jahre, FeldId summenfeld, Felder posten);
};

}  // namespace tamvorin
