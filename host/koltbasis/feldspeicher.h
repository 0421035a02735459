#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kolt/steuer_fall.h"

namespace kolt::host {

/// The field values of a case, in the order in which they were first stored.
/// Row 0 and running number 0 address row 1 and running number 1.
class Feldspeicher {
 public:
  Feldspeicher() = default;
  Feldspeicher(const Feldspeicher&) = delete;
  Feldspeicher& operator=(const Feldspeicher&) = delete;

  /// Null for an absent field. A value keeps its address for the life of the store.
  const std::string* finde(std::string_view feldKennung, std::int32_t lfdNr,
                           std::int32_t zeilenIndex) const;
  const std::string* finde(const FeldSchluessel& schluessel) const;

  /// The empty text for an absent field.
  const std::string& wert(bool* gefunden, std::string_view feldKennung, std::int32_t lfdNr,
                          std::int32_t zeilenIndex) const;

  /// Changes nothing when it throws.
  void setze(const FeldSchluessel& schluessel, std::string wert);

  /// The store's one iterator, put back to the first value.
  FeldWertIterator& vonVorn();

 private:
  template <class Text>
  struct Ort {
    Text feldKennung;
    std::uint32_t zeilenIndex;
    std::uint32_t lfdNr;

    template <class AndererText>
    bool operator==(const Ort<AndererText>& anderer) const {
      return zeilenIndex == anderer.zeilenIndex && lfdNr == anderer.lfdNr &&
             feldKennung == anderer.feldKennung;
    }
  };

  struct OrtHash {
    using is_transparent = void;

    template <class Text>
    std::size_t operator()(const Ort<Text>& ort) const {
      return std::hash<std::string_view>()(ort.feldKennung) +
             (std::size_t{ort.lfdNr} * 1000003 + ort.zeilenIndex);
    }
  };

  using Werte = std::unordered_map<Ort<std::string>, std::string, OrtHash, std::equal_to<>>;
  using Reihenfolge = std::vector<const Werte::value_type*>;

  class Iterator final : public FeldWertIterator {
   public:
    explicit Iterator(const Reihenfolge& eintraege) : eintraege_(eintraege) {}

    std::string getFeldKennung() const override;
    FeldSchluessel getFeldSchluessel() const override;
    std::string getWert() const override;
    void weiter() override;

    void geheZu(std::size_t position);

   private:
    const Reihenfolge& eintraege_;
    std::size_t position_ = 0;
  };

  Werte werte_;
  Reihenfolge reihenfolge_;
  Iterator iterator_{reihenfolge_};
  std::string leererText_;
};

}  // namespace kolt::host
