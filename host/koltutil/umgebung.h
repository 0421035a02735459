#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kolt::host {

/// One call of a logger.
struct Logzeile {
  std::string kategorie;
  std::string art;   ///< The logger's operation: "log", "debug", "traceEnter", …
  std::string text;  ///< For "log": the context, ": " and the message.
};

/// One call of the progress dialog.
struct Dialogaufruf {
  std::string art;  ///< "initDialog", "updateDialog" or "closeDialog".
  std::vector<std::string> texte;
  int prozent = 0;
  int maximum = 0;

  bool operator==(const Dialogaufruf&) const = default;
};

/// What a plug-in finds around it. By default that is no logger and no dialog.
struct Umgebung {
  /// While this is empty, `Logger::getInstance` answers null.
  std::function<void(const Logzeile&)> logger;
  bool debug = false;

  std::function<void(const Dialogaufruf&)> dialog;
  bool basisNoMessageboxes = true;
};

/// The environment of this process. Change it only while no call into a plug-in is running.
Umgebung& umgebung();

}  // namespace kolt::host
