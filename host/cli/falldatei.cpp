/*
 * Turns one parsed JSON object into a case. `liesFall` starts from a case with defaults and hands
 * each member to `liesAngabe`, which picks the target by name. Values pass through `text` or
 * `zahl`, which check type and range before anything is stored. The first fault throws and the
 * half-filled case is discarded.
 */
#include "cli/falldatei.h"

#include <limits>
#include <map>
#include <set>
#include <string_view>

#include "cli/ausgabe.h"
#include "cli/schluessel.h"
#include "koltplugin/geladenes_plugin.h"

namespace kolt::host {
namespace {

// `noreturn` tells the compiler that a check ending here does not fall through to the code below
// it.
[[noreturn]] void verwirf(const std::string& name, const std::string& grund) {
  throw HostFehler(zitiert(name) + ": " + grund);
}

void verlange(bool richtigerTyp, const JsonKnoten& knoten, const std::string& erwartet) {
  if (!richtigerTyp) {
    verwirf(knoten.name, "expected " + erwartet + ", found " + knoten.wert.type_name());
  }
}

std::string text(const JsonKnoten& knoten) {
  verlange(knoten.wert.is_string(), knoten, "a string");
  // The case holds its texts in ISO-8859-1, so a character such as the euro sign, which that set
  // lacks, is refused.
  auto latin1 = alsLatin1(knoten.wert.get_ref<const std::string&>());
  if (!latin1) {
    verwirf(knoten.name, "has a character outside ISO-8859-1");
  }
  return std::move(*latin1);
}

std::int32_t zahl(const JsonKnoten& knoten) {
  using Grenzen = std::numeric_limits<std::int32_t>;
  verlange(knoten.wert.is_number(), knoten, "a number");
  const auto wert = knoten.wert.get<double>();
  // A `double` holds each 32-bit integer exactly, so the comparison is precise. It also catches
  // the infinity that the reader puts in for a number too large to parse: 3000000000 and 1e999
  // both fail here.
  if (wert < Grenzen::min() || wert > Grenzen::max()) {
    verwirf(knoten.name, "the number does not fit 32 bits");
  }
  // Goes by how the number is written: 2009.0 is refused like 2009.5, since the parser stores both
  // as floating point.
  if (!knoten.wert.is_number_integer()) {
    verwirf(knoten.name, "expected a whole number");
  }
  return static_cast<std::int32_t>(wert);
}

/// Null when no text of the case has that name.
std::string* textfeld(Steuerfall& fall, std::string_view name) {
  // Maps each JSON name to a member, so a new text needs only one more entry. `angabe6` is absent
  // because it is a number and is handled in `liesAngabe`.
  static const std::map<std::string_view, std::string Kopfdaten::*> imKopf = {
      {"vorsatzKennung", &Kopfdaten::vorsatzKennung},
      {"fallKennung", &Kopfdaten::fallKennung},
      {"freitext", &Kopfdaten::freitext},
      {"angabe1", &Kopfdaten::angabe1},
      {"angabe2", &Kopfdaten::angabe2},
      {"angabe3", &Kopfdaten::angabe3},
      {"angabe4", &Kopfdaten::angabe4},
      {"angabe5", &Kopfdaten::angabe5},
      {"angabe7", &Kopfdaten::angabe7},
      {"angabe8", &Kopfdaten::angabe8},
      {"angabe9", &Kopfdaten::angabe9},
      {"angabe10", &Kopfdaten::angabe10},
      {"angabe11", &Kopfdaten::angabe11}};
  static const std::map<std::string_view, std::string SteuerId::*> inDerId = {
      {"steuernummer", &SteuerId::steuernummer},
      {"kennung2", &SteuerId::kennung2},
      {"kennung3", &SteuerId::kennung3}};

  if (const auto feld = imKopf.find(name); feld != imKopf.end()) {
    return &(fall.kopf.*feld->second);
  }
  const auto feld = inDerId.find(name);
  // The pointer leads into `fall` itself, so writing through it changes the case.
  return feld == inDerId.end() ? nullptr : &(fall.steuerFallId.steuerId.*feld->second);
}

void liesVordrucke(const JsonKnoten& liste, Steuerfall& fall) {
  verlange(liste.wert.is_array(), liste, "an array");
  for (const JsonKnoten& vordruck : liste.kinder) {
    // An array element has no name, so it borrows that of the list for error messages.
    fall.kopf.vordrucke.insert(text({liste.name, vordruck.wert, {}}));
  }
}

void liesFelder(const JsonKnoten& objekt, Steuerfall& fall) {
  verlange(objekt.wert.is_object(), objekt, "an object");
  for (const JsonKnoten& feld : objekt.kinder) {
    const FeldSchluessel schluessel = liesSchluessel(feld.name);
    // Compares the parsed key and not its spelling. The test must come before `setze`, or the
    // field would be found each time.
    if (fall.hasFeldWert(schluessel)) {
      verwirf(feld.name, "this occurrence is given twice");
    }
    fall.felder.setze(schluessel, text(feld));
  }
}

void liesAngabe(const JsonKnoten& angabe, Steuerfall& fall) {
  if (angabe.name == "felder") {
    liesFelder(angabe, fall);
  } else if (angabe.name == "vordrucke") {
    liesVordrucke(angabe, fall);
  } else if (angabe.name == "jahr") {
    fall.steuerFallId.veranlagungszeitraum = Veranlagungszeitraum(zahl(angabe), "YYYY");
  } else if (angabe.name == "unterfallart") {
    fall.steuerFallId.unterfallart = Unterfallart(zahl(angabe));
  } else if (angabe.name == "angabe6") {
    // The only numeric entry of the header, so it is caught before the search among the texts.
    fall.kopf.angabe6 = zahl(angabe);
  } else if (std::string* const ziel = textfeld(fall, angabe.name)) {
    *ziel = text(angabe);
  } else {
    verwirf(angabe.name, "unknown key");
  }
}

}  // namespace

std::unique_ptr<Steuerfall> liesFall(const JsonKnoten& objekt) {
  if (!objekt.wert.is_object()) {
    throw HostFehler(std::string("expected an object, found ") + objekt.wert.type_name());
  }
  // A case that names no `unterfallart` keeps `umsatzsteuer`, and texts that are not given stay
  // empty.
  auto fall = std::make_unique<Steuerfall>(SteuerFallId(
      SteuerId(SteuerNummer(""), "", ""), Unterfallart(umsatzsteuer), Veranlagungszeitraum()));
  // The views point at names inside `objekt`, which outlives this set.
  std::set<std::string_view> gelesen;
  for (const JsonKnoten& angabe : objekt.kinder) {
    if (!gelesen.insert(angabe.name).second) {
      verwirf(angabe.name, "is given twice");
    }
    liesAngabe(angabe, *fall);
  }
  // The year has no usable default, so it must be given. Testing after the loop lets it stand
  // anywhere in the object.
  if (!gelesen.contains("jahr")) {
    verwirf("jahr", "is missing");
  }
  return fall;
}

}  // namespace kolt::host
