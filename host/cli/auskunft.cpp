// The subcommands that only ask: info, forms and field.
#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "cli/befehle.h"
#include "cli/schluessel.h"

namespace kolt::host {
namespace {

using nlohmann::ordered_json;

std::string text(char zeichen) { return alsUtf8({&zeichen, 1}); }

// Converts each text on its own. An empty list gives an empty JSON array, not null.
ordered_json texte(const auto& latin1) {
  auto liste = ordered_json::array();
  std::ranges::transform(latin1, std::back_inserter(liste), alsUtf8);
  return liste;
}

// Finds the concrete format by trying one type after another. The first match wins, so a type
// derived from another one listed here would have to be tested before it. A null pointer fails
// each cast and ends as JSON null, like a type that is not listed.
ordered_json beschreibe(const koltbasis::FeldFormat* format) {
  using namespace koltbasis;
  // Gives each format the same three members, with its own parameters as a positional list. The
  // explicit `array_t` keeps that list an array whatever the number of arguments.
  const auto als = [&](const char* art, auto... argumente) {
    return ordered_json{{"art", art},
                        {"typZeichen", text(format->get())},
                        {"argumente", ordered_json::array_t{ordered_json(argumente)...}}};
  };
  // The three numeric formats share their fields through `FeldFormatNumerisch`, so the same seven
  // arguments come out in the same order for each.
  const auto numerisch = [&](const char* art, const FeldFormatNumerisch* f) {
    return als(art, f->laenge, alsUtf8(f->vorzeichen), f->parameter1, f->parameter2, f->parameter3,
               text(f->kennzeichen1), text(f->kennzeichen2));
  };

  if (const auto* f = dynamic_cast<const FeldFormatDatum*>(format)) {
    return als("Datum", alsUtf8(f->datumsformat));
  }
  if (const auto* f = dynamic_cast<const FeldFormatDatumBereich*>(format)) {
    return als("DatumBereich", alsUtf8(f->datumsformat));
  }
  if (const auto* f = dynamic_cast<const FeldFormatZahl*>(format)) {
    return numerisch("Zahl", f);
  }
  if (const auto* f = dynamic_cast<const FeldFormatGeldMitCent*>(format)) {
    return numerisch("GeldMitCent", f);
  }
  if (const auto* f = dynamic_cast<const FeldFormatGeldOhneCent*>(format)) {
    return numerisch("GeldOhneCent", f);
  }
  if (const auto* f = dynamic_cast<const FeldFormatJa*>(format)) {
    return als("Ja", alsUtf8(f->jaWert));
  }
  if (const auto* f = dynamic_cast<const FeldFormatJaNein*>(format)) {
    return als("JaNein", alsUtf8(f->jaWert), alsUtf8(f->neinWert));
  }
  if (const auto* f = dynamic_cast<const FeldFormatString*>(format)) {
    return als("String", f->laenge, alsUtf8(f->muster));
  }
  if (const auto* f = dynamic_cast<const FeldFormatVordefiniert*>(format)) {
    return als("Vordefiniert", f->laenge, alsUtf8(f->name));
  }
  if (const auto* f = dynamic_cast<const FeldFormatEnumeration*>(format)) {
    return als("Enumeration", texte(f->werte));
  }
  return nullptr;
}

/// The period of a year for which the plug-in has field information. Throws `HostFehler`.
Veranlagungszeitraum registriertesJahr(const GeladenesPlugin& plugin, const std::string& text) {
  // Empty when the text cannot be read as an `int`. This is tested before a period is built from
  // it.
  const auto jahr = liesZahl<int>(text);
  if (!jahr) {
    throw HostFehler(zitiert(text) + " is not a year");
  }
  const Unterfallart ufa(umsatzsteuer);
  Veranlagungszeitraum vz(*jahr, "YYYY");
  // The registration decides, not the field service. Only a year that fails here goes on to the
  // error below.
  if (enthaelt(plugin.erweiterung<KoltFeldInfoDatenServiceErweiterung>().zeitraeume, ufa, vz)) {
    return vz;
  }

  std::string meldung = "the plug-in did not register the year " + vz.text;
  try {  // Let the plug-in add its own words.
    std::list<data::AuswahllistenInformation> listen;
    // Called only for the exception it may throw: the field is empty and the list is dropped. If
    // the plug-in does not object, the host's own sentence stands alone.
    plugin.feldInfoService().getAuswahllistenInformationen(ufa, vz, "", listen);
  } catch (const std::logic_error& fehler) {
    // If the period holds a different year from the one typed, the plug-in's words are about that
    // other year and are left out.
    meldung += vz.jahr == *jahr ? ": " + meldungVon(fehler) : "";
  }
  throw HostFehler(meldung);
}

// Answers for one key with one line. Exceptions from reading the key or from the plug-in are left
// to `versuche` in `field`.
Status beschreibeFeld(service::FeldInfoDatenService& feldInfo, const Veranlagungszeitraum& vz,
                      const std::string& name) {
  const Unterfallart ufa(umsatzsteuer);
  const FeldSchluessel schluessel = liesSchluessel(name);
  data::KennzahlMetaInformation meta;
  // An unknown field is an answer and not an error: it goes to standard output and gives exit
  // status 1.
  if (!feldInfo.getKennzahlMetaInformation(ufa, vz, schluessel, meta)) {
    antworte(ordered_json{{"feld", name}, {"gefunden", false}}.dump());
    return Status::beanstandet;
  }
  common::Formular formular;
  // Form and selection lists are looked up by the field alone. The row and the copy in the key
  // matter only for the meta information.
  feldInfo.getFormularZuFeld(ufa, vz, schluessel.feldKennung, formular);
  std::list<data::AuswahllistenInformation> listen;
  feldInfo.getAuswahllistenInformationen(ufa, vz, schluessel.feldKennung, listen);

  // Of several selection lists only the first is shown, and without one `auswahl` is an empty
  // array. `feld` repeats the key as it was typed.
  const ordered_json antwort{
      {"feld", name},
      {"gefunden", true},
      {"formular", alsUtf8(formular.getVordruckName())},
      {"kennzahl", alsUtf8(meta.kennzahl)},
      {"sachbereich", alsUtf8(meta.sachbereich)},
      {"untersachbereich", alsUtf8(meta.untersachbereich)},
      {"sonderDruck", alsUtf8(meta.sonderDruck)},
      {"zeilenindex", meta.zeilenindex},
      {"lfdNrVordruck", meta.lfdNrVordruck},
      {"maxLaenge", meta.maxLaenge},
      {"fuehrende0", meta.hatFuehrende0},
      {"eingefKZ", meta.eingefKZ},
      {"maxMZI", meta.maxMZI},
      {"auswahl", listen.empty() ? ordered_json::array() : texte(listen.front().werte)},
      {"format", beschreibe(meta.format.get())}};
  // `dump` throws on invalid UTF-8, which is why the plug-in's texts pass through `alsUtf8` first.
  antworte(antwort.dump());
  return Status::gut;
}

// Only a validation extension has preconditions. For another kind the cast gives null and the
// array stays empty.
ordered_json vorbedingungenVon(const KoltErweiterung& erweiterung) {
  auto nummern = ordered_json::array();
  if (const auto* pruefung =
          dynamic_cast<const KoltValidierungsServiceErweiterung*>(&erweiterung)) {
    std::ranges::transform(pruefung->vorbedingungen, std::back_inserter(nummern),
                           &Bedingung::nummer);
  }
  return nummern;
}

}  // namespace

Status info(const GeladenesPlugin& plugin) {
  const KoltPluginV1& registrierung = plugin.registrierung();
  auto erweiterungen = ordered_json::array();
  for (const auto& erweiterung : registrierung.erweiterungen) {
    // A cast to a reference throws `std::bad_cast` for an extension that offers no service, so
    // `info` then fails before it has written anything.
    const auto& angebot = dynamic_cast<const KoltServiceErweiterung&>(*erweiterung);
    // One entry for each pair of extension and case type: an extension registered for two case
    // types appears twice, each time with its own years.
    for (const auto& [ufa, zeitraeume] : angebot.zeitraeume) {
      auto jahre = ordered_json::array();
      std::ranges::transform(zeitraeume, std::back_inserter(jahre), &Veranlagungszeitraum::jahr);
      erweiterungen.push_back({{"factory", alsUtf8(angebot.factoryName)},
                               {"unterfallart", ufa.code},
                               {"jahre", jahre},
                               {"vorbedingungen", vorbedingungenVon(angebot)}});
    }
  }
  const ordered_json antwort{{"produktVersion", alsUtf8(registrierung.produktVersion)},
                             {"fileVersion", alsUtf8(registrierung.fileVersion)},
                             {"typen", plugin.typen()},
                             {"erweiterungen", erweiterungen}};
  antworte(antwort.dump());
  return Status::gut;
}

Status forms(const GeladenesPlugin& plugin, const std::string& jahr) {
  // Throws before the first line is written, so an unknown year leaves standard output empty.
  const Veranlagungszeitraum vz = registriertesJahr(plugin, jahr);
  for (const auto& formular :
       plugin.feldInfoService().getFormulare(Unterfallart(umsatzsteuer), vz)) {
    const ordered_json antwort{{"formular", alsUtf8(formular.getVordruckName())},
                               {"sortId", formular.getSortId()}};
    antworte(antwort.dump());
  }
  return Status::gut;
}

Status field(const GeladenesPlugin& plugin, const std::string& jahr,
             const std::vector<std::string>& schluessel) {
  // The year is checked once for all keys, and a bad one ends the command instead of failing key
  // by key.
  const Veranlagungszeitraum vz = registriertesJahr(plugin, jahr);
  auto& feldInfo = plugin.feldInfoService();
  Status status = Status::gut;
  for (const std::string& name : schluessel) {
    // A key that throws costs one error line and the next key still gets its turn. The place is
    // empty, so the line has no prefix. The worst status stays: 0, 2 and 1 in turn give 2.
    status = std::max(status, versuche("", [&] { return beschreibeFeld(feldInfo, vz, name); }));
  }
  return status;
}

}  // namespace kolt::host
