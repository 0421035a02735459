/*
 * Keeps a list of the living data sources and answers the request for a data service from it. A
 * source enters the list in its constructor and leaves it in its destructor, and the lookup takes
 * the first one that covers the type and period.
 */
#include "koltbasis/datenquelle.h"

#include <algorithm>
#include <list>
#include <utility>

namespace kolt::host {
namespace {

// Holds plain pointers without owning them; the youngest source stands in front.
std::list<const Datenquelle*> quellen;

// Stands in where no source covers the period, so that the caller gets a service that finds
// nothing instead of null.
class LeererDatenService final : public UfaVzDatenService {
 public:
  bool getKennzahlMetaInformation(const FeldSchluessel&, data::KennzahlMetaInformation&) override {
    return false;
  }
};

}  // namespace

bool enthaelt(const ZeitraeumeJeUnterfallart& zeitraeume, const Unterfallart& unterfallart,
              const Veranlagungszeitraum& zeitraum) {
  const auto eintrag = zeitraeume.find(unterfallart);
  return eintrag != zeitraeume.end() &&
         std::ranges::any_of(eintrag->second, [&](const Veranlagungszeitraum& bekannter) {
           // The text keeps the number 5 apart from the year 2005 that it is read as.
           return bekannter.jahr == zeitraum.jahr && bekannter.text == zeitraum.text;
         });
}

Datenquelle::Datenquelle(ZeitraeumeJeUnterfallart zeitraeume, Fabrik fabrik)
    : zeitraeume(std::move(zeitraeume)), fabrik(std::move(fabrik)) {
  quellen.push_front(this);
}

Datenquelle::~Datenquelle() { quellen.remove(this); }

}  // namespace kolt::host

UfaVzDatenService::~UfaVzDatenService() = default;

UfaVzDatenService* kolt::service::getUfaVzDatenService(const Unterfallart& unterfallart,
                                                       const Veranlagungszeitraum& zeitraum) {
  for (const host::Datenquelle* quelle : host::quellen) {
    if (host::enthaelt(quelle->zeitraeume, unterfallart, zeitraum)) {
      // Ownership passes to the caller here, as it does for the fallback below.
      return quelle->fabrik(unterfallart, zeitraum).release();
    }
  }
  return new host::LeererDatenService;
}
