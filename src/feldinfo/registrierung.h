#pragma once

#include <list>

#include "kolt/plugin.h"

namespace tamVorin::feldinfo {

/// Tells the host for which case types and periods there are forms, and under which name it finds
/// the factory of the field-information service. Does not create the service. Always true.
bool registriereFeldInfoErweiterung(KoltPluginV1* plugin);

/// Drops each period that lies in the same year, quarter and month as the last one kept, and not on
/// a later day.
void entferneWiederholungen(std::list<Veranlagungszeitraum>& zeitraeume);

}  // namespace tamVorin::feldinfo
