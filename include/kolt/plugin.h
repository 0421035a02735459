// How a plug-in registers with the host (libkoltplugin). The host copies whatever it is given.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kolt/unterfallart.h"
#include "kolt/veranlagungszeitraum.h"

/// A precondition of a check. The host defines what the numbers mean.
class Bedingung {
 public:
  explicit Bedingung(int nummer) : nummer(nummer) {}
  Bedingung(const Bedingung&) = default;
  Bedingung& operator=(const Bedingung&) = default;
  virtual ~Bedingung() = default;

  int nummer;
};

/// The periods that a service covers, by case type.
using ZeitraeumeJeUnterfallart = std::map<Unterfallart, std::list<Veranlagungszeitraum>>;

/// Something that a plug-in adds to the host.
class KoltErweiterung {
 public:
  virtual ~KoltErweiterung();

  virtual std::unique_ptr<KoltErweiterung> kopiere() const = 0;
};

/// A service, which the host gets by calling the exported function `factoryName`.
class KoltServiceErweiterung : public KoltErweiterung {
 public:
  explicit KoltServiceErweiterung(ZeitraeumeJeUnterfallart zeitraeume);

  void setServiceFactoryName(const std::string& name);

  ZeitraeumeJeUnterfallart zeitraeume;
  std::string factoryName;
};

/// Its factory answers a `kolt::service::ValidierungsService*`.
class KoltValidierungsServiceErweiterung : public KoltServiceErweiterung {
 public:
  using KoltServiceErweiterung::KoltServiceErweiterung;

  std::unique_ptr<KoltErweiterung> kopiere() const override;
  void addVorbedingung(const Bedingung& bedingung);

  std::vector<Bedingung> vorbedingungen;
};

/// Its factory answers a `kolt::service::FeldInfoDatenService*`.
class KoltFeldInfoDatenServiceErweiterung : public KoltServiceErweiterung {
 public:
  using KoltServiceErweiterung::KoltServiceErweiterung;

  std::unique_ptr<KoltErweiterung> kopiere() const override;
};

class KoltPlugin {
 public:
  void setProduktVersion(const std::string& version);
  void setFileVersion(const std::string& version);

  std::string produktVersion;
  std::string fileVersion;
};

/// The host's record of one plug-in, which the plug-in fills when it is initialised.
class KoltPluginV1 : public KoltPlugin {
 public:
  void addErweiterung(const KoltErweiterung& erweiterung);

  std::vector<std::unique_ptr<KoltErweiterung>> erweiterungen;
};

/// What every plug-in exports, beside the factories that its extensions name.
extern "C" {

/// Appends the plug-in's types to `types`.
[[gnu::visibility("default")]] void kolt_plugin_get_types(std::list<int>* types);

/// Sets the versions on `plugin` and adds the extensions. True on success.
[[gnu::visibility("default")]] bool kolt_plugin_initialize(KoltPluginV1* plugin);

/// Write a NUL-terminated version into a buffer of at least 16 and 15 bytes.
[[gnu::visibility("default")]] void getKoltSharedLibProductversion(char* puffer);
[[gnu::visibility("default")]] void getKoltSharedLibFileversion(char* puffer);
}
