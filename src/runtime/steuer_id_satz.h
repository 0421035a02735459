#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace tamvorin {

/// Fills a field of a record with as much of `text` as fits, and the rest with NULs.
inline void fuelleOhneEnde(std::span<char> feld, std::string_view text) {
  std::ranges::fill(feld.subspan(text.copy(feld.data(), feld.size())), '\0');
}

/// The same, but the field always ends with a NUL.
inline void fuelle(std::span<char> feld, std::string_view text) {
  fuelleOhneEnde(feld, text.substr(0, feld.size() - 1));
}

/// The identifiers of a case, as three NUL-terminated texts.
struct SteuerIdSatz {
  char steuernummer[14];
  char kennung2[12];
  char kennung3[13];

  /// The record as the rules pass it around.
  const char* zeichen() const { return reinterpret_cast<const char*>(this); }
};

static_assert(offsetof(SteuerIdSatz, kennung2) == 14 && offsetof(SteuerIdSatz, kennung3) == 26 &&
              sizeof(SteuerIdSatz) == 39);

/// A copy of the record `satz` with another tax number, and with the case code 'O' in its last
/// byte. A third identifier of 12 characters needs that byte for its NUL, and takes it.
std::unique_ptr<SteuerIdSatz> erzeugeSteuerIdSatzMitNummer(const std::string& steuernummer,
                                                           const char* satz);

}  // namespace tamvorin
