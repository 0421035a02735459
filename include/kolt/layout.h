// Objects of these classes are built on one side of the interface and read, copied and destroyed on
// the other. Host and plug-in both include this file, so neither compiles once a member has moved.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

#include "kolt/feld_schluessel.h"
#include "kolt/kolt_number.h"
#include "kolt/kolt_object.h"
#include "kolt/ordnungs_begriff.h"
#include "kolt/plugin.h"
#include "kolt/pruef_ergebnis.h"
#include "kolt/steuer_fall_id.h"

namespace kolt::layout {

inline constexpr std::size_t vptr = sizeof(void*);

struct Member {
  std::size_t offset;
  std::size_t groesse;
  std::size_t ausrichtung;
};

/// True when, from offset `anfang` on, a `T` holds these members in this order and nothing else.
template <class T>
constexpr bool bestehtAus(std::size_t anfang, std::initializer_list<Member> member) {
  const auto aufgerundet = [](std::size_t n, std::size_t auf) { return (n + auf - 1) / auf * auf; };
  std::size_t ende = anfang;
  for (const Member& m : member) {
    if (m.offset != aufgerundet(ende, m.ausrichtung)) {
      return false;
    }
    ende = m.offset + m.groesse;
  }
  return sizeof(T) == aufgerundet(ende, alignof(T));
}

// GCC and Clang both support offsetof on a class with virtual functions and no virtual base.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
#define KOLT_MEMBER(T, name, Typ) \
  Member { offsetof(T, name), sizeof(Typ), alignof(Typ) }

// clang-format off
static_assert(bestehtAus<FeldSchluessel>(vptr, {
    KOLT_MEMBER(FeldSchluessel, zusatz, std::int32_t),
    KOLT_MEMBER(FeldSchluessel, feldKennung, std::string),
    KOLT_MEMBER(FeldSchluessel, zeilenIndex, std::uint32_t),
    KOLT_MEMBER(FeldSchluessel, lfdNr, std::uint32_t)}));
static_assert(bestehtAus<FeldSchluesselListe>(vptr, {
    KOLT_MEMBER(FeldSchluesselListe, liste, std::vector<FeldSchluessel>)}));
static_assert(bestehtAus<PruefErgebnisId>(0, {
    KOLT_MEMBER(PruefErgebnisId, text, std::string),
    KOLT_MEMBER(PruefErgebnisId, id, std::int32_t)}));
static_assert(bestehtAus<RegelId>(0, {
    KOLT_MEMBER(RegelId, id, int),
    KOLT_MEMBER(RegelId, text, std::string)}));
static_assert(bestehtAus<Unterfallart>(0, {
    KOLT_MEMBER(Unterfallart, code, int),
    KOLT_MEMBER(Unterfallart, text, std::string)}));
static_assert(bestehtAus<Veranlagungszeitraum>(vptr, {
    KOLT_MEMBER(Veranlagungszeitraum, zeitraumArt, int),
    KOLT_MEMBER(Veranlagungszeitraum, jahr, int),
    KOLT_MEMBER(Veranlagungszeitraum, monat, int),
    KOLT_MEMBER(Veranlagungszeitraum, tag, int),
    KOLT_MEMBER(Veranlagungszeitraum, quartal, int),
    KOLT_MEMBER(Veranlagungszeitraum, text, std::string),
    KOLT_MEMBER(Veranlagungszeitraum, ungueltig, int)}));
static_assert(bestehtAus<SteuerNummer>(vptr, {
    KOLT_MEMBER(SteuerNummer, nummer, std::string)}));
static_assert(bestehtAus<SteuerId>(0, {
    KOLT_MEMBER(SteuerId, steuernummer, std::string),
    KOLT_MEMBER(SteuerId, kennung2, std::string),
    KOLT_MEMBER(SteuerId, kennung3, std::string)}));
static_assert(bestehtAus<SteuerFallId>(0, {
    KOLT_MEMBER(SteuerFallId, steuerId, SteuerId),
    KOLT_MEMBER(SteuerFallId, unterfallart, Unterfallart),
    KOLT_MEMBER(SteuerFallId, veranlagungszeitraum, Veranlagungszeitraum)}));
static_assert(bestehtAus<Bedingung>(vptr, {
    KOLT_MEMBER(Bedingung, nummer, int)}));
static_assert(bestehtAus<KoltSafeInt>(vptr, {
    KOLT_MEMBER(KoltSafeInt, wert, std::int32_t),
    KOLT_MEMBER(KoltSafeInt, reserve, std::int32_t)}));
static_assert(bestehtAus<KoltObject>(vptr, {
    KOLT_MEMBER(KoltObject, leer, bool),
    KOLT_MEMBER(KoltObject, reserve, std::int32_t)}));
static_assert(bestehtAus<KoltOrdnungsBegriff>(vptr, {}));
// clang-format on

#undef KOLT_MEMBER
#pragma GCC diagnostic pop

}  // namespace kolt::layout
