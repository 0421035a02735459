#pragma once

#include <memory>

#include "cli/json_strom.h"
#include "koltbasis/steuerfall.h"

namespace kolt::host {

/// The case that one value of a case file describes. Throws `HostFehler`, which names the key at
/// fault.
std::unique_ptr<Steuerfall> liesFall(const JsonKnoten& objekt);

}  // namespace kolt::host
