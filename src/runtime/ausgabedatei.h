#pragma once

#include <string>

namespace tamvorin {

/// "`verzeichnis`/N.out", where N is one more than the highest number that stands before the dot in
/// the name of an entry, and at least 1. A number whose successor does not fit an int, such as a
/// time stamp, is passed over. Creates nothing.
std::string naechsteAusgabeDatei(const std::string& verzeichnis);

}  // namespace tamvorin
