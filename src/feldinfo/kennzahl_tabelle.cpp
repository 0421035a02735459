/*
 * Answers questions about the Kennzahl records of a year by binary search in the shared master
 * data. The constructor sorts the pointer list of each version by field id, and `suche` relies on
 * that order. From a `Veranlagungszeitraum`, `versionenVon` leads to the versions of the year, and
 * `suche` cuts out the records of one field. The member functions then turn these stored records
 * into `Kennzahl` objects or selection lists, so callers receive objects instead of the raw
 * records.
 */
#include "feldinfo/kennzahl_tabelle.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <span>
#include <string_view>

#include <boost/smart_ptr/make_shared_object.hpp>

namespace tamVorin {
namespace {

// The version that may stand in for other copies of a form, as far as each record's
// `maxLfdNrVordruck` allows.
constexpr std::uint32_t standardVersion = 1;

using Saetze = std::span<const t_kennzahl* const>;

std::string_view kennungVon(const t_kennzahl* satz) { return textAus(satz->feldkennung); }

template <std::size_t N>
std::string text(const char (&feld)[N]) {
  return std::string(textAus(feld));
}

auto versionenVon(const t_kennzahljahr& jahr) {
  return folge(jahr.versionsliste->versionen, jahr.versionsliste->anzahl);
}

// The year goes through text because `getJahrIndex` compares text; its exception for an
// unsupported year passes through to the caller.
auto versionenVon(const Veranlagungszeitraum& vz) {
  return versionenVon(getKennzahlDataContainer()->daten[getJahrIndex(int2String(vz.jahr))]);
}

Saetze suche(const t_kennzahlversion& version, const std::string& feldkennung) {
  // Stored ids end at their first NUL, so the key is cut there too; otherwise an id with trailing
  // NULs would match nothing.
  const std::string_view schluessel(feldkennung.data(), std::strlen(feldkennung.c_str()));
  const Saetze alle = folge(version.kennzahlen, version.anzahl);
  // Needs the order that the constructor has made. With ids A, B, B, D, a search for B yields the
  // two in the middle; one for C starts at D, where `find_if` stops at once, and the range is
  // empty.
  const auto erster = std::ranges::lower_bound(alle, schluessel, {}, kennungVon);
  return {erster, std::find_if(erster, alle.end(), [&](const t_kennzahl* satz) {
            return kennungVon(satz) != schluessel;
          })};
}

template <class Menge>
Menge werteVon(const t_kennzahl& satz) {
  const auto werte = folge(satz.auswahlliste->werte, satz.auswahlliste->anzahl);
  return Menge(werte.begin(), werte.end());
}

// Serves the number format and both money formats, whose constructors take the same arguments in
// the same order.
template <class Klasse>
Kennzahl::Format erzeugeNumerisch(const t_feldformat& f, char typ) {
  return boost::make_shared<Klasse>(f.laenge, text(f.vorzeichen), f.zahlParameter1,
                                    f.zahlParameter2, f.zahlParameter3, f.zahlKennzeichen1,
                                    f.zahlKennzeichen2, typ);
}

/// Empty for a type that is not known.
Kennzahl::Format erzeugeFormat(const t_kennzahl& satz) {
  using namespace kolt::koltbasis;
  const t_feldformat& f = *satz.format;
  const char typ = satz.typZeichen;

  // There is no `default`: a value outside the enumeration, such as the 0 of a value-initialised
  // format, leaves the switch and reaches the empty handle below.
  switch (f.typ) {
    case FormatTyp::datum:
      return boost::make_shared<FeldFormatDatum>(text(f.datumsformat), typ);
    case FormatTyp::datumBereich:
      return boost::make_shared<FeldFormatDatumBereich>(text(f.datumsformat), typ);
    case FormatTyp::zahl:
      return erzeugeNumerisch<FeldFormatZahl>(f, typ);
    case FormatTyp::geldMitCent:
      return erzeugeNumerisch<FeldFormatGeldMitCent>(f, typ);
    case FormatTyp::geldOhneCent:
      return erzeugeNumerisch<FeldFormatGeldOhneCent>(f, typ);
    case FormatTyp::ja:
      return boost::make_shared<FeldFormatJa>(text(f.jaWert), typ);
    case FormatTyp::jaNein:
      return boost::make_shared<FeldFormatJaNein>(text(f.jaWert), text(f.neinWert), typ);
    case FormatTyp::text:
    // The format object does not carry the selection; `findAuswahllistenByJahrFeld` delivers it
    // separately.
    case FormatTyp::textMitAuswahl:
      return boost::make_shared<FeldFormatString>(f.laenge, text(f.muster), typ);
    case FormatTyp::vordefiniert:
      return boost::make_shared<FeldFormatVordefiniert>(f.laenge, text(f.vordefiniert), typ);
    case FormatTyp::enumeration:
      // The permitted values come from the record's own list, not from the format, and the set
      // drops duplicates.
      return boost::make_shared<FeldFormatEnumeration>(werteVon<std::set<std::string>>(satz), typ);
  }
  return {};
}

}  // namespace

KennzahlTabelle::KennzahlTabelle()
    : logger_(kolt::logger::Logger::getInstance("koltdata.kolt.master.data.impl.KennzahlTabelle")) {
  logger_.ctorEnter("KennzahlTabelle()");
  const KennzahlDataContainer& container = *getKennzahlDataContainer();
  for (const t_kennzahljahr& jahr : folge(container.daten, container.anzahl)) {
    for (const t_kennzahlversion* version : versionenVon(jahr)) {
      // Moves only the pointers; the records stay where they are. The list is shared and writable
      // even through a const version, so each new table sorts it again in place.
      std::ranges::sort(folge(version->kennzahlen, version->anzahl), {}, kennungVon);
    }
  }
  logger_.ctorLeave("KennzahlTabelle()");
}

KennzahlTabelle::~KennzahlTabelle() { logger_.dtor("KennzahlTabelle()"); }

std::vector<Kennzahl> KennzahlTabelle::findAllByJahrFeldLfdNrVordruck(
    const Veranlagungszeitraum& vz, std::uint32_t lfdNr, const std::string& feldkennung) const {
  return logger_.verfolge("findAllByJahrFeldLfdNrVordruck", [&] {
    std::vector<Kennzahl> gefundene;
    bool ausStandardVersion = false;
    for (const t_kennzahlversion* version : versionenVon(vz)) {
      const auto nummer = static_cast<std::uint32_t>(version->lfdNrVordruck);
      const bool genau = nummer == lfdNr;
      // For copy 1 the default version is itself the exact one, so the limit check below does not
      // apply to it.
      if (!genau && nummer != standardVersion) {
        continue;
      }
      for (const t_kennzahl* satz : suche(*version, feldkennung)) {
        // Ends the whole search, not just this version. If the default version comes first and its
        // record has a maximum of 1, a request for copy 2 gives an empty result.
        if (!genau && (lfdNr == 0 || lfdNr > static_cast<std::uint32_t>(satz->maxLfdNrVordruck))) {
          return gefundene;
        }
        // Clears only at the first exact match after default records, because the flag is reset
        // right below; further exact matches are added. If the exact version lacks the field, the
        // default records stay.
        if (genau && ausStandardVersion) {
          gefundene.clear();
        }
        ausStandardVersion = !genau;
        // The result carries the copy asked for, even when the record comes from the default
        // version.
        gefundene.push_back(createKennzahlFromStruct(satz, vz, lfdNr));
      }
    }
    return gefundene;
  });
}

std::list<kolt::data::AuswahllistenInformation> KennzahlTabelle::findAuswahllistenByJahrFeld(
    const Veranlagungszeitraum& vz, const std::string& feldkennung) const {
  // `front` requires that the year has at least one version.
  const t_kennzahlversion& version = *versionenVon(vz).front();
  Saetze saetze = folge(version.kennzahlen, version.anzahl);
  if (!feldkennung.empty()) {
    saetze = suche(version, feldkennung);
    // `last(1)` on an empty span would be undefined, hence the 0 for a field that was not found.
    saetze = saetze.last(saetze.empty() ? 0 : 1);
  }

  std::list<kolt::data::AuswahllistenInformation> listen;
  for (const t_kennzahl* satz : saetze) {
    // Records of type `enumeration` also use their value list, but are not reported here.
    if (satz->format->typ == FormatTyp::textMitAuswahl) {
      listen.push_back(createAuswahllisteFromStruct(satz));
    }
  }
  return listen;
}

Kennzahl KennzahlTabelle::createKennzahlFromStruct(const t_kennzahl* satz,
                                                   const Veranlagungszeitraum& vz,
                                                   std::uint32_t lfdNr) const {
  const std::string eingefKZ = toupper(std::string(1, satz->eingefKZ));
  // The order is that of the `Kennzahl` constructor. Many neighbours are strings, so a swapped
  // pair would still compile. Any `fuehrende0` other than 1 counts as false.
  return {vz,
          text(satz->feldkennung),
          lfdNr,
          static_cast<std::uint32_t>(satz->zeilenindex),
          text(satz->sachbereich),
          text(satz->untersachbereich),
          text(satz->kennzahl),
          createEruFeldFormatFromStruct(satz),
          satz->fuehrende0 == 1,
          text(satz->sonderDruck),
          text(satz->maxLaenge),
          eingefKZ,
          text(satz->maxMZI)};
}

Kennzahl::Format KennzahlTabelle::createEruFeldFormatFromStruct(const t_kennzahl* satz) const {
  logger_.debug([&] {
    return "createEruFeldFormatFromStruct: erzeuge FeldFormat-Objekt vom Typ: " +
           int2String(static_cast<signed char>(satz->typZeichen));
  });
  Kennzahl::Format format = erzeugeFormat(*satz);
  // Logged but not thrown: `createKennzahlFromStruct` still builds its Kennzahl, then with an
  // empty format.
  if (!format) {
    logger_.log("createEruFeldFormatFromStruct",
                "falscher Feldtypenname in KennzahlDataContainer: " +
                    int2String(static_cast<int>(satz->format->typ)));
  }
  return format;
}

// Does not look at the format type; the caller filters. A record with a count of 0 gives an empty
// set.
kolt::data::AuswahllistenInformation KennzahlTabelle::createAuswahllisteFromStruct(
    const t_kennzahl* satz) {
  kolt::data::AuswahllistenInformation liste;
  auto werte = werteVon<kolt::data::AuswahllistenInformation::Werte>(*satz);
  liste.setFeldName(text(satz->feldkennung));
  liste.setEnumerationSet(werte);
  return liste;
}

}  // namespace tamVorin
