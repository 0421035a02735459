#pragma once

#include <string>

namespace tamvorin {

/// The key of a name, in `laenge` capitals: its consonants, then its vowels from the end, then 'X'.
/// Company words such as "GMBH" are dropped first, and "SCH" counts as 'Y'.
std::string erzeugeNamensKuerzel(const std::string& name, int laenge);

}  // namespace tamvorin
