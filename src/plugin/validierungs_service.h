#pragma once

#include "kolt/protokoll.h"
#include "kolt/services.h"

namespace tamvorin {

/// The object through which the host has tax cases checked.
class TamVorinValidierungsService : public kolt::service::ValidierungsService {
 public:
  TamVorinValidierungsService();

  int validate(kolt::data::KoltSteuerFallBase& fall, const Unterfallart& unterfallart,
               const Veranlagungszeitraum& zeitraum, PruefErgebnis& ergebnis, void* x5,
               void* x6) override;

 private:
  kolt::logger::Protokoll logger_;
};

/// The one service, made at the first request. Any number of threads may ask at once.
TamVorinValidierungsService* getValidierungsServiceInstance();

/// Deletes it. Runs when the library is unloaded.
void destroyValidierungsServiceInstance();

}  // namespace tamvorin
