#include "support/prozess.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <sys/wait.h>

namespace test {
namespace {

std::string neuesVerzeichnis() {
  std::string vorlage = std::filesystem::temp_directory_path() / "tamvorin-XXXXXX";
  if (mkdtemp(vorlage.data()) == nullptr) {
    throw std::runtime_error("cannot create " + vorlage);
  }
  return vorlage;
}

std::string lies(const std::filesystem::path& pfad) {
  std::ifstream datei(pfad);
  return {std::istreambuf_iterator<char>(datei), {}};
}

}  // namespace

TempVerzeichnis::TempVerzeichnis() : pfad(neuesVerzeichnis()) {}

TempVerzeichnis::~TempVerzeichnis() {
  std::error_code egal;
  std::filesystem::remove_all(pfad, egal);
}

void TempVerzeichnis::schreibe(const std::string& name, const std::string& inhalt) const {
  std::ofstream(pfad / name) << inhalt;
}

Lauf starte(const std::string& befehl, const std::string& eingabe) {
  const TempVerzeichnis ort;
  ort.schreibe("ein", eingabe);
  const std::string zeile = "cd '" + ort.pfad.string() + "' && (" + befehl + ") <ein >aus 2>fehler";
  const int ende = std::system(zeile.c_str());
  return {WIFEXITED(ende) ? WEXITSTATUS(ende) : -1, lies(ort.pfad / "aus"),
          lies(ort.pfad / "fehler")};
}

}  // namespace test
