#pragma once

#include <list>
#include <string>

/// Lists the entries of a directory whose names match a pattern such as "*.*" (libkoltutil).
class DirReader {
 public:
  DirReader(const std::string& verzeichnis, const std::string& muster);
  ~DirReader();

  /// The names, without the directory. Valid until `clear`.
  const std::list<std::string>& getFiles() const;
  void clear();

 private:
  std::list<std::string> namen_;
};
