/*
 * Stores key-value pairs in a vector of singly linked chains, one chain per bucket, with the
 * bucket chosen as hash code modulo a prime bucket count. Lookup and insertion both search a
 * single chain; an insertion that would push the entry count above the bucket count first relinks
 * the existing nodes into a larger vector. Iterators walk the chains in bucket order, so the hash
 * functions, the prime table and the way nodes are moved together fix the visible order, and
 * changing one of them changes it.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <forward_list>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace kolt::common {

// Left undefined, so a key type without a specialisation compiles only when the map is given its
// own `H`.
template <class K>
struct hash;

template <>
struct hash<int> {
  // The cast wraps negative keys, so the later modulo has no negative remainder: -1 becomes
  // 4294967295, which is bucket 3 of 11.
  std::uint32_t operator()(int zahl) const { return static_cast<std::uint32_t>(zahl); }
};

template <>
struct hash<std::string> {
  std::uint32_t operator()(const std::string& text) const {
    std::uint32_t h = 0;
    for (const char zeichen : text) {
      // Bytes from 0x80 count as negative, also where char is unsigned.
      const auto byte = static_cast<std::uint32_t>(std::int32_t{static_cast<signed char>(zeichen)});
      // Unsigned arithmetic wraps modulo 2^32. From h = 0 the text "a" (0x61) gives 0x9E377A1A; an
      // empty text skips the loop and hashes to 0.
      h ^= byte + (h << 6U) + (h >> 2U) + 0x9E3779B9U;
    }
    return h;
  }
};

/// The bucket counts that a map can have: increasing primes.
inline constexpr std::array<std::uint32_t, 256> bucketAnzahlen = {
    // clang-format off
    2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97,
    103, 109, 113, 127, 137, 139, 149, 157, 167, 179, 193, 199, 211, 227, 241, 257, 277, 293, 313,
    337, 359, 383, 409, 439, 467, 503, 541, 577, 619, 661, 709, 761, 823, 887, 953, 1031, 1109,
    1193, 1289, 1381, 1493, 1613, 1741, 1879, 2039, 2203, 2377, 2579, 2789, 3011, 3251, 3517, 3803,
    4111, 4447, 4813, 5209, 5623, 6089, 6577, 7121, 7691, 8329, 8999, 9733, 10529, 11383, 12323,
    13309, 14401, 15569, 16829, 18211, 19687, 21313, 23021, 24907, 26927, 29123, 31489, 34057,
    36833, 39827, 43067, 46589, 50377, 54493, 58907, 63709, 68897, 74507, 80599, 87149, 94253,
    101917, 110221, 119191, 128903, 139393, 150743, 163021, 176299, 190657, 206191, 222979, 241141,
    260791, 282053, 305017, 329863, 356701, 385771, 417169, 451159, 487889, 527627, 570601, 617077,
    667333, 721687, 780469, 844043, 912773, 987127, 1067537, 1154467, 1248493, 1350187, 1460153,
    1579091, 1707707, 1846777, 1997189, 2159881, 2335769, 2526023, 2731753, 2954249, 3194879,
    3455077, 3736501, 4040833, 4369933, 4725863, 5110751, 5527013, 5977199, 6463999, 6990493,
    7559837, 8175569, 8841449, 9561611, 10340347, 11182541, 12093337, 13078309, 14143501, 15295447,
    16541251, 17888467, 19345453, 20921119, 22625059, 24467827, 26460677, 28615861, 30946529,
    33467087, 36192859, 39140743, 42328607, 45776191, 49504541, 53536579, 57897011, 62612573,
    67712233, 73227227, 79191421, 85641383, 92616683, 100160143, 108317899, 117140147, 126680951,
    136998809, 148157063, 160224121, 173274029, 187386757, 202648987, 219154277, 237003887,
    256307327, 277183007, 299758859, 324173557, 350576729, 379130407, 410009701, 443404099,
    479518321, 518573959, 560810623, 606487367, 655884377, 709304639, 767075891, 829552499,
    897117619, 970185761, 1049205173, 1134660533, 1227076021, 1327018559, 1435101209, 1551986873,
    1678392673, 1815093881, 1962929117, 2122805189, 2295702809, 2482682539, 2684891351, 2903569597,
    3140058697, 3395809283, 3672390149, 3971497909, 4294967291,
    // clang-format on
};

/// A hash map with unique keys, to which entries can only be added.
///
/// Its iteration order reaches the host and is part of the contract: bucket by bucket, and within a
/// bucket the latest entry first, except that growing reverses entries that stay together.
/// Growing invalidates iterators, but no references.
template <class K, class V, class H, class Eq, class A>
class ChainedHashmap {
 public:
  using value_type = std::pair<const K, V>;

 private:
  using Kette = std::forward_list<value_type, A>;
  using Buckets = std::vector<Kette>;

 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = ChainedHashmap::value_type;
    using difference_type = std::ptrdiff_t;
    using pointer = const value_type*;
    using reference = const value_type&;

    const_iterator() = default;

    reference operator*() const { return *knoten_; }
    pointer operator->() const { return &*knoten_; }

    // End iterators hold a null `buckets_` and bucket 0, so they compare equal without looking at
    // `knoten_`, even across maps.
    bool operator==(const const_iterator& anderer) const {
      // Nodes may be compared only within one chain, and the end lies in none.
      return buckets_ == anderer.buckets_ && bucket_ == anderer.bucket_ &&
             (buckets_ == nullptr || knoten_ == anderer.knoten_);
    }

    // Must not be called on the end iterator, which has no chain to step through.
    const_iterator& operator++() {
      if (++knoten_ == (*buckets_)[bucket_].end()) {
        *this = erstesAb(*buckets_, bucket_ + 1);
      }
      return *this;
    }
    const_iterator operator++(int) { return std::exchange(*this, std::next(*this)); }

   private:
    friend ChainedHashmap;

    const_iterator(const Buckets& buckets, std::size_t bucket,
                   typename Kette::const_iterator knoten)
        : buckets_(&buckets), bucket_(bucket), knoten_(knoten) {}

    // Finds the first entry at or after `bucket`, skipping empty chains; a `bucket` equal to the
    // size yields the end. `begin()` on an empty map therefore equals `end()`.
    static const_iterator erstesAb(const Buckets& buckets, std::size_t bucket) {
      for (; bucket < buckets.size(); ++bucket) {
        if (!buckets[bucket].empty()) {
          return {buckets, bucket, buckets[bucket].begin()};
        }
      }
      return {};
    }

    // Points at the map's vector object, not at its elements, so an iterator must not outlive its
    // map.
    const Buckets* buckets_ = nullptr;  ///< Null at the end.
    std::size_t bucket_ = 0;
    typename Kette::const_iterator knoten_{};
  };

  ChainedHashmap() = default;
  // Copies chain by chain, so the copy has the same bucket count and iteration order. It also
  // suppresses the implicit move, so no map is left without buckets.
  ChainedHashmap(const ChainedHashmap&) = default;
  ChainedHashmap& operator=(const ChainedHashmap&) = delete;

  std::size_t size() const { return anzahl_; }
  std::size_t bucket_count() const { return buckets_.size(); }

  const_iterator begin() const { return const_iterator::erstesAb(buckets_, 0); }
  const_iterator end() const { return {}; }

  const_iterator find(const K& key) const {
    // The divisor is never zero: the vector starts with 11 buckets and is only ever replaced by a
    // larger or equally large one.
    const std::size_t bucket = hash_(key) % buckets_.size();
    const auto knoten = sucheIn(buckets_[bucket], key);
    return knoten == buckets_[bucket].end() ? end() : const_iterator(buckets_, bucket, knoten);
  }

  /// Adds a missing key with a default value. When memory runs out the map stays as it was; when
  /// the hash functor throws while the map grows, the map is left empty.
  V& operator[](const K& key) {
    const std::uint32_t code = hash_(key);
    Kette& bisherige = buckets_[code % buckets_.size()];
    if (const auto knoten = sucheIn(bisherige, key); knoten != bisherige.end()) {
      return knoten->second;
    }

    Kette neu;
    // The node is built outside the map, so a throwing allocation or constructor changes nothing.
    // The empty tuple value-initialises the value, so an `int` starts at 0.
    neu.emplace_front(std::piecewise_construct, std::forward_as_tuple(key), std::tuple<>());
    schaffePlatzFuer(anzahl_ + 1);
    // Looked up again because growing replaces the vector, which leaves `bisherige` dangling and
    // changes the modulus.
    Kette& kette = buckets_[code % buckets_.size()];
    haengeKopfUm(neu, kette);
    ++anzahl_;
    return kette.front().second;
  }

 protected:
  ~ChainedHashmap() = default;

 private:
  static constexpr double ersteGroesse = 10;
  static constexpr double maximaleLast = 1.0;
  static constexpr double wachstum = 2.0;

  // Picks the smallest listed prime not below `groesse`: 10 gives 11, 22 gives 23. The search
  // leaves out the last element, so larger requests yield that one instead of an invalid iterator.
  // The table must stay sorted.
  static std::size_t bucketAnzahlFuer(double groesse) {
    return *std::lower_bound(bucketAnzahlen.begin(), bucketAnzahlen.end() - 1, groesse);
  }

  static auto sucheIn(auto& kette, const K& key) {
    return std::find_if(kette.begin(), kette.end(),
                        [&](const value_type& eintrag) { return Eq()(eintrag.first, key); });
  }

  // Relinks the first node of `von` to the front of `nach` without allocating or copying, which
  // keeps references to entries valid. `von` must not be empty, and both allocators must compare
  // equal.
  static void haengeKopfUm(Kette& von, Kette& nach) {
    nach.splice_after(nach.before_begin(), von, von.before_begin());
  }

  void schaffePlatzFuer(std::size_t anzahl) {
    const double gewuenscht = static_cast<double>(anzahl) / maximaleLast;
    const auto bisher = static_cast<double>(buckets_.size());
    // Equality does not grow the map: 11 entries fit 11 buckets, and the twelfth asks for max(12,
    // 22) and gets 23.
    if (gewuenscht > bisher) {
      wachseAuf(bucketAnzahlFuer(std::max(gewuenscht, bisher * wachstum)));
    }
  }

  void wachseAuf(std::size_t bucketAnzahl) {
    // Allocated before any node moves, so running out of memory here leaves the map intact.
    Buckets neue(bucketAnzahl);
    try {
      for (Kette& kette : buckets_) {
        while (!kette.empty()) {
          // Taking from the front and adding to the front reverses entries that share a bucket
          // before and after: a, b becomes b, a.
          haengeKopfUm(kette, neue[hash_(kette.front().first) % bucketAnzahl]);
        }
      }
    } catch (...) {
      // Nodes already moved are destroyed with `neue`, so the remainder is dropped as well to
      // match a count of 0. The old buckets stay, empty and usable.
      for (Kette& kette : buckets_) {
        kette.clear();
      }
      anzahl_ = 0;
      throw;
    }
    buckets_.swap(neue);
  }

  H hash_;
  Buckets buckets_ = Buckets(bucketAnzahlFuer(ersteGroesse));
  std::size_t anzahl_ = 0;
};

/// The host's hash map. `H` answers an unsigned 32-bit hash code for a key.
template <class K, class V, class H = hash<K>, class Eq = std::equal_to<K>,
          class A = std::allocator<std::pair<const K, V>>>
class KoltHashmap : public ChainedHashmap<K, V, H, Eq, A> {
 public:
  KoltHashmap() = default;
  KoltHashmap(const KoltHashmap&) = default;
  virtual ~KoltHashmap() = default;
};

}  // namespace kolt::common

/// The text hash under its other name.
struct StringKey : kolt::common::hash<std::string> {};
