/*
 * Builds one form record for each pair of year and form while compiling, ordered by year and then
 * as in the form list; the first request points the container at them.
 */
#include <array>
#include <mutex>

#include "feldinfo/stammdaten/ableitung.h"

namespace tamVorin {
namespace {

using namespace stammdaten;

constexpr auto formulare = [] {
  std::array<t_formular, std::size_t{anzahlJahre} * anzahlVordrucke> saetze{};
  auto* satz = saetze.data();
  for (int jahr = erstesJahr; jahr <= letztesJahr; ++jahr) {
    for (const Vordruck& vordruck : vordrucke) {
      *satz = {.jahr = jahr,
               .vordruckName = {},
               .unterfallart = 50,
               .sortId = vordruck.sortId,
               .wert1 = 1,
               .wert2 = 0};
      // The name goes into the record just assigned, as `satz++` yields the old position. It must
      // follow the assignment, which empties the field.
      schreibe(satz++->vordruckName, vordruck.name);
    }
  }
  return saetze;
}();

FormularDataContainer container;
std::once_flag eingerichtet;

}  // namespace

void initFormularDataContainer() { container = {std::ssize(formulare), formulare.data()}; }

FormularDataContainer* getFormularDataContainer() {
  std::call_once(eingerichtet, initFormularDataContainer);
  return &container;
}

}  // namespace tamVorin
