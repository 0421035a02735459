#include "plugin/validierungs_service.h"

#include <memory>
#include <mutex>

#include "check/plausi_pruefung.h"

namespace tamvorin {
namespace {

std::mutex sperre;
std::unique_ptr<TamVorinValidierungsService> instanz;

struct BeimEntladen {
  ~BeimEntladen() { destroyValidierungsServiceInstance(); }
};

}  // namespace

TamVorinValidierungsService::TamVorinValidierungsService()
    : logger_(kolt::logger::Logger::getInstance("tamvorin.TamVorinValidierungsService")) {}

int TamVorinValidierungsService::validate(kolt::data::KoltSteuerFallBase& fall,
                                          const Unterfallart& unterfallart,
                                          const Veranlagungszeitraum& zeitraum,
                                          PruefErgebnis& ergebnis, void* x5, void* x6) {
  logger_.enter("KoltCheck.validate");
  const bool bestanden = plausiPruefung(fall, unterfallart, zeitraum, ergebnis, x5, x6);
  logger_.leave(bestanden ? "TamVorin.validate erfolgreich"
                          : "TamVorin.validate nicht erfolgreich");
  return bestanden ? 0 : 1;
}

TamVorinValidierungsService* getValidierungsServiceInstance() {
  static const BeimEntladen waechter;
  const std::lock_guard gesperrt(sperre);
  if (!instanz) {
    instanz = std::make_unique<TamVorinValidierungsService>();
  }
  return instanz.get();
}

void destroyValidierungsServiceInstance() {
  const std::lock_guard gesperrt(sperre);
  instanz.reset();
}

}  // namespace tamvorin
