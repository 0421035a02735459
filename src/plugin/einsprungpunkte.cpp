// Everything that the library exports; exports.map lists the same names.
#include <algorithm>

#include "feldinfo/feldinfo_service.h"
#include "feldinfo/registrierung.h"
#include "kolt/layout.h"
#include "kolt/plugin.h"
#include "kolt/protokoll.h"
#include "plugin/validierungs_service.h"

namespace {

constexpr char produktVersion[] = "17, 4, 6, 64001";
constexpr char fileVersion[] = "2013, 3, 15, 0";

constexpr int pluginTyp = 1;
constexpr int umsatzsteuer = 50;
constexpr int erstesJahr = 2000;
constexpr int letztesJahr = 2010;

kolt::logger::Protokoll holeProtokoll() {
  return kolt::logger::Protokoll(
      kolt::logger::Logger::getInstance("kolt.check.tamvorin.TamVorinPlugin"));
}

ZeitraeumeJeUnterfallart gepruefteZeitraeume() {
  ZeitraeumeJeUnterfallart zeitraeume;
  auto& jahre = zeitraeume[Unterfallart(umsatzsteuer)];
  for (int jahr = erstesJahr; jahr <= letztesJahr; ++jahr) {
    jahre.emplace_back(jahr, "YYYY");
  }
  return zeitraeume;
}

}  // namespace

extern "C" {

void kolt_plugin_get_types(std::list<int>* types) {
  constexpr const char* name = "TamVorinPlugin::kolt_plugin_get_types";
  const auto protokoll = holeProtokoll();
  protokoll.enter(name);
  types->push_back(pluginTyp);
  protokoll.leave(name);
}

bool kolt_plugin_initialize(KoltPluginV1* plugin) {
  constexpr const char* name = "TamVorinPlugin::kolt_plugin_initialize";
  const auto protokoll = holeProtokoll();
  protokoll.enter(name);

  plugin->setProduktVersion(produktVersion);
  plugin->setFileVersion(fileVersion);

  // These live until the host has taken the extension, whenever it makes its copies.
  const ZeitraeumeJeUnterfallart zeitraeume = gepruefteZeitraeume();
  const Bedingung vorbedingungen[] = {Bedingung(3), Bedingung(1)};

  KoltValidierungsServiceErweiterung erweiterung(zeitraeume);
  erweiterung.setServiceFactoryName("kolt_plugin_get_check_service");
  for (const Bedingung& bedingung : vorbedingungen) {
    erweiterung.addVorbedingung(bedingung);
  }
  plugin->addErweiterung(erweiterung);

  protokoll.leave(name);
  return tamVorin::feldinfo::registriereFeldInfoErweiterung(plugin);
}

void getKoltSharedLibProductversion(char* puffer) { std::ranges::copy(produktVersion, puffer); }

void getKoltSharedLibFileversion(char* puffer) { std::ranges::copy(fileVersion, puffer); }

// The two factories. Each answers the same object until the library is unloaded, and may be called
// from several threads at once. After an exception, the next call tries again.

[[gnu::visibility("default")]] kolt::service::ValidierungsService* kolt_plugin_get_check_service() {
  return holeProtokoll().verfolge("TamVorinPlugin::kolt_plugin_get_check_service",
                                  tamvorin::getValidierungsServiceInstance);
}

[[gnu::visibility("default")]] kolt::service::FeldInfoDatenService*
PLUGIN_NAMESPACE_get_feldinfo_service_instance() {
  static tamVorin::feldinfo::FeldInfoServiceErweiterungImpl service;
  return &service;
}

}  // extern "C"
