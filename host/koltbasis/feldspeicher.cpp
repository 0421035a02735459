/*
 * Stores field values in a hash map and remembers their order in a vector of pointers to the map's
 * entries. Lookups use the map, while the iterator walks the vector. Both paths to the map raise
 * row and running number to at least 1 first.
 */
#include "koltbasis/feldspeicher.h"

#include <algorithm>
#include <utility>

namespace kolt::host {
namespace {

// 0 becomes 1, while -1 becomes 4294967295 and stays so.
std::uint32_t abEins(auto nummer) { return std::max(static_cast<std::uint32_t>(nummer), 1U); }

}  // namespace

const std::string* Feldspeicher::finde(std::string_view feldKennung, std::int32_t lfdNr,
                                       std::int32_t zeilenIndex) const {
  // The place is built with the row first, the reverse of the parameter order. Its text is a view,
  // so no string is allocated for the search.
  const auto eintrag =
      werte_.find(Ort<std::string_view>{feldKennung, abEins(zeilenIndex), abEins(lfdNr)});
  return eintrag == werte_.end() ? nullptr : &eintrag->second;
}

const std::string* Feldspeicher::finde(const FeldSchluessel& schluessel) const {
  return finde(schluessel.feldKennung, static_cast<std::int32_t>(schluessel.lfdNr),
               static_cast<std::int32_t>(schluessel.zeilenIndex));
}

const std::string& Feldspeicher::wert(bool* gefunden, std::string_view feldKennung,
                                      std::int32_t lfdNr, std::int32_t zeilenIndex) const {
  const std::string* const text = finde(feldKennung, lfdNr, zeilenIndex);
  if (gefunden != nullptr) {
    *gefunden = text != nullptr;
  }
  // An absent field yields a reference to a member, so the result never dangles while the store
  // lives.
  return text != nullptr ? *text : leererText_;
}

void Feldspeicher::setze(const FeldSchluessel& schluessel, std::string wert) {
  // Room is made before the map changes; a failure after the insertion would leave a value that
  // the iterator never reaches. The capacity requested grows 1, 3, 7.
  if (reihenfolge_.size() == reihenfolge_.capacity()) {
    reihenfolge_.reserve(2 * reihenfolge_.size() + 1);  // Now push_back cannot fail.
  }
  const auto [eintrag, neu] = werte_.insert_or_assign(
      {schluessel.feldKennung, abEins(schluessel.zeilenIndex), abEins(schluessel.lfdNr)},
      std::move(wert));
  if (neu) {
    // Map entries keep their address when the table grows, so the pointer stays valid. An
    // overwritten value keeps its old position.
    reihenfolge_.push_back(&*eintrag);
  }
}

FeldWertIterator& Feldspeicher::vonVorn() {
  iterator_.geheZu(0);
  return iterator_;
}

std::string Feldspeicher::Iterator::getFeldKennung() const {
  // Past the end, at() throws std::out_of_range.
  return eintraege_.at(position_)->first.feldKennung;
}

FeldSchluessel Feldspeicher::Iterator::getFeldSchluessel() const {
  const auto& ort = eintraege_.at(position_)->first;
  return {0, ort.feldKennung, ort.zeilenIndex, ort.lfdNr};
}

std::string Feldspeicher::Iterator::getWert() const { return eintraege_.at(position_)->second; }

void Feldspeicher::Iterator::weiter() { geheZu(position_ + 1); }

void Feldspeicher::Iterator::geheZu(std::size_t position) {
  position_ = position;
  // An empty store is at its end from the start.
  zustand = position_ < eintraege_.size() ? aufWert : 0;
}

}  // namespace kolt::host
