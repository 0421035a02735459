/*
 * Implements the objects through which a plug-in registers what it offers. An extension carries
 * its periods and the name of its factory, and `addErweiterung` stores a copy of it in the
 * registration, where it can be found again by its dynamic type.
 */
#include "kolt/plugin.h"

#include <utility>

#include "kolt/layout.h"
#include "kolt/services.h"

KoltErweiterung::~KoltErweiterung() = default;

KoltServiceErweiterung::KoltServiceErweiterung(ZeitraeumeJeUnterfallart zeitraeume)
    : zeitraeume(std::move(zeitraeume)) {}

void KoltServiceErweiterung::setServiceFactoryName(const std::string& name) { factoryName = name; }

// Copies as the concrete type, so the preconditions are kept along with the base's periods and
// factory name.
std::unique_ptr<KoltErweiterung> KoltValidierungsServiceErweiterung::kopiere() const {
  return std::make_unique<KoltValidierungsServiceErweiterung>(*this);
}

void KoltValidierungsServiceErweiterung::addVorbedingung(const Bedingung& bedingung) {
  vorbedingungen.push_back(bedingung);
}

std::unique_ptr<KoltErweiterung> KoltFeldInfoDatenServiceErweiterung::kopiere() const {
  return std::make_unique<KoltFeldInfoDatenServiceErweiterung>(*this);
}

void KoltPlugin::setProduktVersion(const std::string& version) { produktVersion = version; }

void KoltPlugin::setFileVersion(const std::string& version) { fileVersion = version; }

// Because `kopiere` makes the copy, the caller may pass a temporary, and the derived part is not
// sliced off.
void KoltPluginV1::addErweiterung(const KoltErweiterung& erweiterung) {
  erweiterungen.push_back(erweiterung.kopiere());
}

// This host has no collected data, so none can be inconsistent.
int kolt::service::ValidierungsService::checkSammeldatenKonsistenz() { return 0; }
