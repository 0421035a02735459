/*
 * Supplies the out-of-line members of the case interfaces and formats tax numbers.
 */
#include "koltbasis/steuerfall.h"

#include <string_view>

DatenLieferant::~DatenLieferant() = default;

VordruckId::VordruckId(std::string name) : name(std::move(name)) {}

FeldWertIterator::~FeldWertIterator() = default;

SteuerFallFeldWerte::~SteuerFallFeldWerte() = default;

namespace kolt::data {

KoltSteuerFallBase::KoltSteuerFallBase(SteuerFallId steuerFallId)
    : steuerFallId(std::move(steuerFallId)) {}

KoltSteuerFallBase::~KoltSteuerFallBase() = default;

KoltErklSteuerFall::~KoltErklSteuerFall() = default;

}  // namespace kolt::data

// Puts a slash after the fourth character if more follow: 123456 becomes 1234/56. The output needs
// room for 15 characters, as at most 14 and the terminator are written.
void Format_StNr(const char* steuerNummer, char* ausgabe) {
  constexpr std::size_t laengeFinanzamt = 4;
  constexpr std::size_t maxLaenge = 14;
  std::string text = steuerNummer;
  if (text.size() > laengeFinanzamt) {
    text.insert(laengeFinanzamt, 1, '/');
  }
  ausgabe[text.copy(ausgabe, maxLaenge)] = '\0';
}
