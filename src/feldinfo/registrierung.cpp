/*
 * Asks the form table for the periods of each supported case type, thins them out, and hands the
 * result to the host in one extension object.
 */
#include "feldinfo/registrierung.h"

#include <iterator>
#include <utility>

#include "feldinfo/formular_tabelle.h"

namespace tamVorin::feldinfo {

bool registriereFeldInfoErweiterung(KoltPluginV1* plugin) {
  ZeitraeumeJeUnterfallart zeitraeume;
  const FormularTabelle tabelle;
  for (const Unterfallart& ufa : tabelle.getSupportedUnterfallarten()) {
    auto liste = tabelle.getSupportedVeranlagungszeitraeume(ufa);
    entferneWiederholungen(liste);
    zeitraeume.emplace(ufa, std::move(liste));
  }

  KoltFeldInfoDatenServiceErweiterung erweiterung(zeitraeume);
  erweiterung.setServiceFactoryName("PLUGIN_NAMESPACE_get_feldinfo_service_instance");
  plugin->addErweiterung(erweiterung);
  return true;
}

// Not `list::unique`, which requires a symmetric test.
void entferneWiederholungen(std::list<Veranlagungszeitraum>& zeitraeume) {
  const Veranlagungszeitraum* behalten = nullptr;
  for (auto naechster = zeitraeume.begin(); naechster != zeitraeume.end();) {
    // Compares with the last period kept, not the last one seen. Within one month, days 10, 5, 12
    // become 10, 12.
    if (behalten != nullptr && naechster->jahr == behalten->jahr &&
        naechster->quartal == behalten->quartal && naechster->monat == behalten->monat &&
        naechster->tag <= behalten->tag) {
      naechster = zeitraeume.erase(naechster);
    } else {
      // The pointer stays valid because erasing from a `std::list` leaves its other elements in
      // place.
      behalten = &*naechster++;
    }
  }
}

}  // namespace tamVorin::feldinfo
