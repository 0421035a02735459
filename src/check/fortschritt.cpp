#include "check/fortschritt.h"

#include <utility>

#include "kolt/dialog.h"
#include "kolt/latin1.h"

namespace tamvorin {
namespace {

constexpr short maximum = 100;

}  // namespace

Fortschritt::~Fortschritt() {
  try {
    schliesse();
  } catch (...) {
    // The exception that is already on its way is the one that the host must get.
  }
}

void Fortschritt::oeffne() {
  initDialog(" ", " ", " ", " ", " ", " ", " ", " ", " ", " ", 0, maximum);
  offen_ = true;
}

void Fortschritt::zeige(short prozent, const char* beschriftung, const char* meldung) const {
  if (offen_) {
    updateDialog("Plausibilitätsprüfung"_latin1, " ", " ", " ", " ", " ", " ", " ", beschriftung,
                 meldung, prozent, maximum);
  }
}

void Fortschritt::schliesse() {
  if (std::exchange(offen_, false)) {
    closeDialog();
  }
}

}  // namespace tamvorin
