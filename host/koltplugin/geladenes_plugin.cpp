/*
 * Loads a plug-in library, lets it register its extensions, and turns its field information into
 * data sources. Loading runs in a fixed order: the file is checked, `dlopen` maps it, the entry
 * points are resolved, and only then does plug-in code get called. The factory names found in the
 * registration are resolved through `Bibliothek::funktion`, and `hole` calls such a factory
 * whenever a service is needed. What the plug-in supplies is usable only while the library stays
 * loaded.
 */
#include "koltplugin/geladenes_plugin.h"

#include <fstream>
#include <utility>

#include <dlfcn.h>
#include <link.h>

namespace kolt::host {
namespace {

// Turns a null answer into a `HostFehler`, so that callers can work with a reference. Nothing here
// takes ownership of the service.
template <class Dienst>
Dienst& hole(Dienst* (&factory)()) {
  Dienst* const dienst = factory();
  if (dienst == nullptr) {
    throw HostFehler("a factory of the plug-in gave no service");
  }
  return *dienst;
}

/// dlopen would wait for ever on a pipe, and crash on a library that has been cut short.
void verlangeGanzeDatei(const std::filesystem::path& pfad) {
  // With the error code, `file_size` does not throw its own exception, and the cause ends up in
  // the message of a `HostFehler`.
  std::error_code fehler;
  const auto groesse = std::filesystem::file_size(pfad, fehler);
  if (fehler) {
    throw HostFehler("cannot load the plug-in: " + pfad.string() + ": " + fehler.message());
  }
  // Zeroed first, so a file too short to hold `e_shoff` leaves it at 0; the test below then passes
  // and `dlopen` has to judge the file.
  ElfW(Ehdr) kopf{};
  std::ifstream(pfad, std::ios::binary).read(reinterpret_cast<char*>(&kopf), sizeof kopf);
  // For example, a file of 4096 bytes whose header puts the table at 5000 is refused.
  if (groesse < kopf.e_shoff) {  // The section table is the last thing in a library.
    throw HostFehler("cannot load the plug-in: " + pfad.string() + ": not a complete library");
  }
}

using FeldInfoFactory = service::FeldInfoDatenService*();

/// Puts the questions about one case type and period to a plug-in.
class PluginDatenService final : public UfaVzDatenService {
 public:
  PluginDatenService(FeldInfoFactory& factory, Unterfallart unterfallart,
                     Veranlagungszeitraum zeitraum)
      : factory_(factory), unterfallart_(std::move(unterfallart)), zeitraum_(std::move(zeitraum)) {}

  bool getKennzahlMetaInformation(const FeldSchluessel& schluessel,
                                  data::KennzahlMetaInformation& meta) override {
    return hole(factory_).getKennzahlMetaInformation(unterfallart_, zeitraum_, schluessel, meta);
  }

 private:
  // Refers to code inside the library, so this object must not be used after the library is
  // closed.
  FeldInfoFactory& factory_;
  Unterfallart unterfallart_;
  Veranlagungszeitraum zeitraum_;
};

}  // namespace

Bibliothek::Bibliothek(std::filesystem::path pfad)
    : pfad_(std::move(pfad)), handle_(nullptr, dlclose) {
  verlangeGanzeDatei(pfad_);
  // Without a slash, dlopen would search the system's directories.
  const auto datei = pfad_.has_parent_path() ? pfad_ : "." / pfad_;
  // `RTLD_NOW` makes an unresolved function fail here and not at its first call; `RTLD_LOCAL`
  // keeps the plug-in's symbols from serving libraries loaded later.
  handle_.reset(dlopen(datei.c_str(), RTLD_NOW | RTLD_LOCAL));
  if (!handle_) {
    throw HostFehler(std::string("cannot load the plug-in: ") + dlerror());
  }
}

void* Bibliothek::symbol(const std::string& name) const {
  void* const adresse = dlsym(handle_.get(), name.c_str());
  if (adresse == nullptr) {
    throw HostFehler(pfad_.string() + " is no plug-in: it lacks the entry point " + name);
  }
  return adresse;
}

// `bibliothek_` is the first member and is therefore destroyed last, after the data sources and
// the extensions that plug-in code created.
GeladenesPlugin::GeladenesPlugin(const std::filesystem::path& pfad) : bibliothek_(pfad) {
  auto& getTypes = bibliothek_.funktion<decltype(kolt_plugin_get_types)>("kolt_plugin_get_types");
  auto& initialize =
      bibliothek_.funktion<decltype(kolt_plugin_initialize)>("kolt_plugin_initialize");
  // These two are looked up only to prove that they exist; their addresses are dropped.
  bibliothek_.funktion<void(char*)>("getKoltSharedLibProductversion");
  bibliothek_.funktion<void(char*)>("getKoltSharedLibFileversion");

  getTypes(&typen_);
  if (!initialize(&registrierung_)) {
    throw HostFehler(pfad.string() + ": the plug-in could not initialise itself");
  }

  for (const auto& erweiterung : registrierung_.erweiterungen) {
    const auto& angebot = dynamic_cast<const KoltServiceErweiterung&>(*erweiterung);
    // Resolving each factory now, whatever its kind, makes a wrong name fail while loading and not
    // at the first use.
    bibliothek_.funktion<void()>(angebot.factoryName);
    if (dynamic_cast<const KoltFeldInfoDatenServiceErweiterung*>(&angebot) != nullptr) {
      // The lambda copies this pointer, so it does not depend on the loop's variables once the
      // constructor has ended.
      auto* const factory = &bibliothek_.funktion<FeldInfoFactory>(angebot.factoryName);
      datenquellen_.emplace_back(angebot.zeitraeume, [factory](const auto& ufa, const auto& vz) {
        return std::make_unique<PluginDatenService>(*factory, ufa, vz);
      });
    }
  }
}

service::ValidierungsService& GeladenesPlugin::validierungsService() const {
  return hole(bibliothek_.funktion<service::ValidierungsService*()>(
      erweiterung<KoltValidierungsServiceErweiterung>().factoryName));
}

service::FeldInfoDatenService& GeladenesPlugin::feldInfoService() const {
  return hole(bibliothek_.funktion<FeldInfoFactory>(
      erweiterung<KoltFeldInfoDatenServiceErweiterung>().factoryName));
}

}  // namespace kolt::host
