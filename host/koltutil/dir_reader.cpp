/*
 * Reads a directory once, in the constructor, and keeps the matching names until they are cleared.
 */
#include "kolt/dir_reader.h"

#include <filesystem>
#include <system_error>

#include <fnmatch.h>

DirReader::DirReader(const std::string& verzeichnis, const std::string& muster) {
  std::error_code fehlt;  // A missing directory has no entries.
  for (const auto& eintrag : std::filesystem::directory_iterator(verzeichnis, fehlt)) {
    const std::string name = eintrag.path().filename();
    // A shell pattern, not a regular expression: "*.*" matches "a.txt" but not "a".
    if (fnmatch(muster.c_str(), name.c_str(), 0) == 0) {
      namen_.push_back(name);
    }
  }
  // Directories are read in no particular order; sorting makes the result repeatable.
  namen_.sort();
}

DirReader::~DirReader() = default;

const std::list<std::string>& DirReader::getFiles() const { return namen_; }

void DirReader::clear() { namen_.clear(); }
