#pragma once

#include <functional>
#include <memory>

#include "kolt/plugin.h"
#include "kolt/services.h"

namespace kolt::host {

bool enthaelt(const ZeitraeumeJeUnterfallart& zeitraeume, const Unterfallart& unterfallart,
              const Veranlagungszeitraum& zeitraum);

/// While it lives, `getUfaVzDatenService` answers from it for the periods that it covers; the
/// youngest source wins. Sources must not be made or destroyed while a check runs.
class Datenquelle {
 public:
  using Fabrik = std::function<std::unique_ptr<UfaVzDatenService>(const Unterfallart&,
                                                                  const Veranlagungszeitraum&)>;

  Datenquelle(ZeitraeumeJeUnterfallart zeitraeume, Fabrik fabrik);
  Datenquelle(const Datenquelle&) = delete;
  Datenquelle& operator=(const Datenquelle&) = delete;
  ~Datenquelle();

  const ZeitraeumeJeUnterfallart zeitraeume;
  const Fabrik fabrik;
};

}  // namespace kolt::host
