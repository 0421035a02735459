#include "kolt/hashmap.h"

#include <gmock/gmock.h>

namespace {

using kolt::common::KoltHashmap;
using testing::ElementsAre;

std::vector<int> schluessel(const auto& map) {
  std::vector<int> reihenfolge;
  for (const auto& eintrag : map) {
    reihenfolge.push_back(eintrag.first);
  }
  return reihenfolge;
}

TEST(KoltHashmap, IteratesByBucketAndGrowingReversesAChain) {
  KoltHashmap<int, int> map;
  for (const int key : {0, 253, 1, 2, 3, 4, 5, 6, 7, 8, 9}) {
    map[key] = key;
  }
  const KoltHashmap<int, int> kopie = map;
  map[10] = 10;
  EXPECT_THAT(schluessel(kopie), ElementsAre(253, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
  EXPECT_THAT(schluessel(map), ElementsAre(0, 253, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
  EXPECT_EQ(map.find(253)->second, 253);
  EXPECT_EQ(map.find(-1), map.end());
  EXPECT_EQ(map.find(0), map.begin());
  EXPECT_NE(map.find(253), map.begin());
  EXPECT_EQ(map.size(), 12);
}

TEST(KoltHashmap, GrowsThroughItsPrimes) {
  KoltHashmap<int, int> map;
  std::map<std::size_t, int> erreichtBei;
  for (int anzahl = 1; anzahl <= 900; ++anzahl) {
    map[anzahl];
    erreichtBei.try_emplace(map.bucket_count(), anzahl);
  }
  const decltype(erreichtBei) erwartet{{11, 1},   {23, 12},   {47, 24},   {97, 48},
                                       {199, 98}, {409, 200}, {823, 410}, {1741, 824}};
  EXPECT_EQ(erreichtBei, erwartet);
}

TEST(KoltHashmap, IsLeftEmptyAndUsableWhenTheHashFailsWhileGrowing) {
  struct EinmalJeZahl {
    mutable bool fuenfGesehen = false;
    std::uint32_t operator()(int zahl) const {
      return zahl == 5 && std::exchange(fuenfGesehen, true) ? throw std::runtime_error("hash")
                                                            : static_cast<std::uint32_t>(zahl);
    }
  };
  KoltHashmap<int, int, EinmalJeZahl> map;
  for (int key = 0; key < 11; ++key) {
    map[key];
  }
  EXPECT_THROW(map[11], std::runtime_error);
  map[7];
  EXPECT_THAT(schluessel(map), ElementsAre(7));
  EXPECT_EQ(map.size(), 1);
  EXPECT_EQ(map.bucket_count(), 11);
}

TEST(KoltHashmap, HashesTextsOverSignedBytes) {
  EXPECT_EQ(StringKey()("abc"), 0xFB515711U);
  EXPECT_EQ(StringKey()("\xFC"), 0x9E3779B5U);
}

}  // namespace
