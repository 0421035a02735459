/*
 * Copies an identifier record by reading its texts at fixed offsets and cutting each to its field.
 */
#include "runtime/steuer_id_satz.h"

namespace tamvorin {

std::unique_ptr<SteuerIdSatz> erzeugeSteuerIdSatzMitNummer(const std::string& steuernummer,
                                                           const char* satz) {
  auto kopie = std::make_unique<SteuerIdSatz>();
  const std::string_view kennung3 = satz + offsetof(SteuerIdSatz, kennung3);
  fuelle(kopie->steuernummer, steuernummer);
  fuelle(kopie->kennung2, satz + offsetof(SteuerIdSatz, kennung2));
  fuelle(kopie->kennung3, kennung3);

  constexpr std::size_t letztesByte = sizeof(kopie->kennung3) - 1;
  // With 11 characters the NUL stands at index 11, so the 'O' at 12 lies behind the end of the
  // text.
  if (kennung3.size() < letztesByte) {
    kopie->kennung3[letztesByte] = 'O';
  }
  return kopie;
}

}  // namespace tamvorin
