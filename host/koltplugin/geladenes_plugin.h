#pragma once

#include <filesystem>
#include <list>
#include <memory>
#include <stdexcept>
#include <string>

#include "kolt/plugin.h"
#include "kolt/services.h"
#include "koltbasis/datenquelle.h"

namespace kolt::host {

/// Something that the host cannot do. Its message is UTF-8, unlike those from a plug-in.
class HostFehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A shared library, loaded for the life of this object. Throws `HostFehler`.
class Bibliothek {
 public:
  explicit Bibliothek(std::filesystem::path pfad);

  template <class Signatur>
  Signatur& funktion(const std::string& name) const {
    return *reinterpret_cast<Signatur*>(symbol(name));
  }

 private:
  void* symbol(const std::string& name) const;

  std::filesystem::path pfad_;
  std::unique_ptr<void, int (*)(void*)> handle_;
};

/// A plug-in, loaded and initialised. While it lives, `getUfaVzDatenService` answers from its field
/// information. Whatever came from the plug-in must be released before this object is.
class GeladenesPlugin {
 public:
  /// Throws `HostFehler` when the file is no plug-in.
  explicit GeladenesPlugin(const std::filesystem::path& pfad);

  const std::list<int>& typen() const { return typen_; }
  const KoltPluginV1& registrierung() const { return registrierung_; }

  /// The first extension of a kind. Throws `HostFehler` when there is none.
  template <class Erweiterung>
  const Erweiterung& erweiterung() const {
    for (const auto& kandidat : registrierung_.erweiterungen) {
      if (const auto* passende = dynamic_cast<const Erweiterung*>(kandidat.get())) {
        return *passende;
      }
    }
    throw HostFehler("the plug-in did not register the service for this");
  }

  /// Each call asks the factory that the plug-in registered.
  service::ValidierungsService& validierungsService() const;
  service::FeldInfoDatenService& feldInfoService() const;

 private:
  Bibliothek bibliothek_;
  std::list<int> typen_;
  KoltPluginV1 registrierung_;
  std::list<Datenquelle> datenquellen_;
};

}  // namespace kolt::host
