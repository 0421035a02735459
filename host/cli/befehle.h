// The subcommands of kolt-host. Each writes its answers, and an error line for each case or key
// that it cannot handle. What keeps it from working at all is thrown.
#pragma once

#include <string>
#include <vector>

#include "cli/ausgabe.h"
#include "koltplugin/geladenes_plugin.h"

namespace kolt::host {

struct Pruefauftrag {
  std::vector<std::string> dateien;
  bool json = false;
  bool force = false;
};

Status check(const GeladenesPlugin& plugin, const Pruefauftrag& auftrag);

Status info(const GeladenesPlugin& plugin);
Status forms(const GeladenesPlugin& plugin, const std::string& jahr);
Status field(const GeladenesPlugin& plugin, const std::string& jahr,
             const std::vector<std::string>& schluessel);

}  // namespace kolt::host
