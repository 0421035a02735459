/*
 * Reads cases from files or standard input one at a time, has the plug-in validate each and writes
 * the answer before the next is read. `check` goes through the files, `pruefeStrom` through the
 * cases of one stream, and `pruefeFall` handles a single case. An error within a case is reported
 * and the stream goes on, whereas broken JSON ends the stream. The highest status met on the way
 * becomes the result.
 */
#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iostream>
#include <map>
#include <system_error>

#include "cli/befehle.h"
#include "cli/falldatei.h"
#include "cli/schluessel.h"
#include "koltbasis/befundliste.h"
#include "koltutil/zahlentext.h"

namespace kolt::host {
namespace {

using nlohmann::ordered_json;

// Visits the values in the order of the case's own iterator. `aktion` may throw to stop early, as
// `pruefeAnnahme` does.
template <class Aktion>
void fuerJedenWert(Steuerfall& fall, const Aktion& aktion) {
  for (auto& wert = fall.felder.vonVorn(); wert.zustand == FeldWertIterator::aufWert;
       wert.weiter()) {
    aktion(wert.getFeldSchluessel(), wert.getWert());
  }
}

/// Throws for a case that a host would not pass on to the plug-in.
void pruefeAnnahme(const GeladenesPlugin& plugin, Steuerfall& fall) {
  const Unterfallart& ufa = fall.steuerFallId.unterfallart;
  const Veranlagungszeitraum& vz = fall.steuerFallId.veranlagungszeitraum;
  // Throws on each call, so the checks below can rely on the earlier ones having held.
  const auto verweigere = [](const std::string& name, const std::string& grund) {
    throw HostFehler(zitiert(name) + ": " + grund + " (--force checks it anyway)");
  };

  const auto& registriert = plugin.erweiterung<KoltValidierungsServiceErweiterung>().zeitraeume;
  // Tested before the year, so that an unknown case type is not reported as an unknown year.
  if (!registriert.contains(ufa)) {
    verweigere("unterfallart", "the plug-in did not register the case type " + ufa.text);
  }
  if (!enthaelt(registriert, ufa, vz)) {
    verweigere("jahr", "the plug-in did not register the year " + vz.text);
  }

  auto& feldInfo = plugin.feldInfoService();
  fuerJedenWert(fall, [&](const FeldSchluessel& schluessel, const std::string& wert) {
    // What a field is does not depend on the row or on the copy of the form.
    const FeldSchluessel erstes(0, schluessel.feldKennung, 1, 1);
    // Fresh for each value, so that no format is left over from the field before.
    data::KennzahlMetaInformation meta;
    if (!feldInfo.getKennzahlMetaInformation(ufa, vz, erstes, meta)) {
      verweigere(schluesselText(schluessel), "the year " + vz.text + " has no such field");
    }
    // Only numeric formats are held to this. A field without a format gives a null cast and
    // passes. The text is tested as `formatNumeric` returns it, while the message quotes it as it
    // was given.
    if (dynamic_cast<const koltbasis::FeldFormatNumerisch*>(meta.format.get()) != nullptr &&
        !istZahlentext(formatNumeric(wert))) {
      verweigere(schluesselText(schluessel),
                 zitiert(alsUtf8(wert)) + " is not a number such as 1900 or -1900,00");
    }
  });
}

// Runs after the validation, so the tax number and the fields are shown as the check left them.
std::string alsJson(int ergebnis, const std::vector<Befund>& befunde, Steuerfall& fall) {
  auto fehler = ordered_json::array();
  for (const Befund& befund : befunde) {
    auto felder = ordered_json::array();
    std::ranges::transform(befund.felder, std::back_inserter(felder), alsUtf8);
    fehler.push_back({{"id", befund.id},
                      {"regel", alsUtf8(befund.regel)},
                      {"felder", felder},
                      {"lfdNr", befund.lfdNr},
                      {"zeile", befund.zeile}});
  }
  // The map sorts by key, so the output does not depend on the order in the case.
  std::map<std::string, std::string> felder;
  fuerJedenWert(fall, [&](const FeldSchluessel& schluessel, const std::string& wert) {
    felder.emplace(alsUtf8(schluesselText(schluessel)), alsUtf8(wert));
  });
  return ordered_json{{"ergebnis", ergebnis},
                      {"fehler", fehler},
                      {"steuernummer", alsUtf8(fall.steuerFallId.steuerId.steuernummer)},
                      {"felder", felder}}
      .dump();
}

std::string fuerMenschen(const std::string& ort, int ergebnis, const std::vector<Befund>& befunde) {
  // Only the place is cleaned of control characters, because the line breaks added below are
  // wanted. Each finding gets an indented line with its id and its fields.
  std::string text = einzeilig(ort) + (ergebnis == 0 ? ": passed" : ": failed");
  for (const Befund& befund : befunde) {
    text += "\n  " + std::to_string(befund.id);
    for (const std::string& feld : befund.felder) {
      text += "  " + alsUtf8(feld);
    }
  }
  return text;
}

Status pruefeFall(const GeladenesPlugin& plugin, const Pruefauftrag& auftrag,
                  const std::string& ort, const JsonKnoten& objekt) {
  const auto fall = liesFall(objekt);
  if (!auftrag.force) {
    // Throws on refusal, so a refused case never reaches the validation.
    pruefeAnnahme(plugin, *fall);
  }
  const SteuerFallId id = fall->steuerFallId;  // A copy, as the check may replace the original.
  Befundliste liste;
  const int ergebnis = plugin.validierungsService().validate(
      *fall, id.unterfallart, id.veranlagungszeitraum, liste, nullptr, nullptr);
  antworte(auftrag.json ? alsJson(ergebnis, liste.befunde, *fall)
                        : fuerMenschen(ort, ergebnis, liste.befunde));
  return ergebnis == 0 ? Status::gut : Status::beanstandet;
}

Status pruefeStrom(const GeladenesPlugin& plugin, const Pruefauftrag& auftrag,
                   const std::string& name, std::istream& ein) {
  Status status = Status::gut;
  // Stops once standard output has failed, for instance when the reader of the pipe is gone.
  for (std::size_t nummer = 1; std::cout; ++nummer) {
    const std::string ort = name + ", case " + std::to_string(nummer);
    std::optional<JsonKnoten> objekt;
    try {
      objekt = liesJson(ein);
    } catch (const std::exception& fehler) {
      // Returning at once loses nothing, as `fehler` is already the highest status.
      return beklage(ort + ": " + meldungVon(fehler));  // Nobody can tell where the next begins.
    }
    if (!objekt) {
      // A stream without a first case is an error. After at least one case, the end is the normal
      // way out.
      return nummer == 1 ? beklage(name + ": holds no case") : status;
    }
    status =
        std::max(status, versuche(ort, [&] { return pruefeFall(plugin, auftrag, ort, *objekt); }));
  }
  return status;
}

Status pruefeDatei(const GeladenesPlugin& plugin, const Pruefauftrag& auftrag,
                   const std::string& pfad) {
  if (pfad == "-") {
    return pruefeStrom(plugin, auftrag, "standard input", std::cin);
  }
  std::ifstream ein(pfad, std::ios::binary);
  // On some systems a directory can be opened and fails only on reading, so `peek` forces a first
  // read. An empty file sets only the end-of-file state, passes here and is reported as holding no
  // case.
  if (!ein || (ein.peek(), ein.bad())) {
    return beklage(pfad + ": cannot be read: " + std::generic_category().message(errno));
  }
  return pruefeStrom(plugin, auftrag, pfad, ein);
}

}  // namespace

Status check(const GeladenesPlugin& plugin, const Pruefauftrag& auftrag) {
  Status status = Status::gut;
  for (const std::string& pfad : auftrag.dateien) {
    // A file that cannot be read does not keep the later ones from being checked.
    status = std::max(status, pruefeDatei(plugin, auftrag, pfad));
  }
  return status;
}

}  // namespace kolt::host
