// A KEY names a field occurrence: ID, ID/ROW or ID/ROW/LFDNR.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "kolt/feld_schluessel.h"

namespace kolt::host {

/// The case type that is meant where none is given.
inline constexpr int umsatzsteuer = 50;

/// Nothing unless the whole text is a decimal number that fits.
template <class Zahl>
std::optional<Zahl> liesZahl(std::string_view text) {
  Zahl zahl{};
  const char* const ende = text.data() + text.size();
  const auto ergebnis = std::from_chars(text.data(), ende, zahl);
  return ergebnis.ec == std::errc() && ergebnis.ptr == ende ? std::optional(zahl) : std::nullopt;
}

/// Throws `HostFehler`.
FeldSchluessel liesSchluessel(std::string_view text);

/// The shortest form.
std::string schluesselText(const FeldSchluessel& schluessel);

}  // namespace kolt::host
