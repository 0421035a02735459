#include "support/speicher.h"

#include <cstdlib>
#include <utility>

namespace {

long bloecke = 0;
long bisZumScheitern = 0;
bool gescheitert = false;

void* belege(std::size_t groesse) noexcept {
  if (bisZumScheitern > 0 && --bisZumScheitern == 0) {
    gescheitert = true;
    return nullptr;
  }
  ++bloecke;
  return std::malloc(groesse == 0 ? 1 : groesse);
}

void gibFrei(void* block) noexcept {
  bloecke -= block != nullptr ? 1 : 0;
  std::free(block);
}

}  // namespace

long test::speicher::belegt() { return bloecke; }

void test::speicher::lassScheitern(long n) { bisZumScheitern = n; }

bool test::speicher::istGescheitert() {
  bisZumScheitern = 0;
  return std::exchange(gescheitert, false);
}

// All forms, because a sanitizer would otherwise step in for the missing ones.
void* operator new(std::size_t groesse) {
  void* const block = belege(groesse);
  return block != nullptr ? block : throw test::speicher::Erschoepft();
}
void* operator new[](std::size_t groesse) { return operator new(groesse); }
void* operator new(std::size_t groesse, const std::nothrow_t&) noexcept { return belege(groesse); }
void* operator new[](std::size_t groesse, const std::nothrow_t&) noexcept {
  return belege(groesse);
}
void operator delete(void* block) noexcept { gibFrei(block); }
void operator delete[](void* block) noexcept { gibFrei(block); }
void operator delete(void* block, std::size_t) noexcept { gibFrei(block); }
void operator delete[](void* block, std::size_t) noexcept { gibFrei(block); }
