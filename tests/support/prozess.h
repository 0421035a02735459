#pragma once

#include <filesystem>
#include <string>

namespace test {

/// An empty directory that is removed with all that it holds.
class TempVerzeichnis {
 public:
  TempVerzeichnis();
  TempVerzeichnis(const TempVerzeichnis&) = delete;
  ~TempVerzeichnis();

  void schreibe(const std::string& name, const std::string& inhalt = "") const;

  const std::filesystem::path pfad;
};

struct Lauf {
  int status;
  std::string ausgabe;
  std::string fehler;
};

/// Runs a shell command.
Lauf starte(const std::string& befehl, const std::string& eingabe = "");

}  // namespace test
