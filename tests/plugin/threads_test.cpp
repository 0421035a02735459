// These mean most under ThreadSanitizer: scripts/test tsan.
#include <atomic>
#include <future>
#include <latch>

#include "feldinfo/stammdaten/saetze.h"
#include "koltplugin/geladenes_plugin.h"
#include "support/pruefung.h"

namespace test {
namespace {

// Puts the same question from several threads at once and compares the answers. A latch holds the
// threads back until the last has arrived, and the futures hand their answers to the test's own
// thread, where they are checked. This count sizes both: a latch that expects more arrivals than
// there are threads would never open.
constexpr int anzahlThreads = 8;

/// The answers of `aufgabe`, started in all threads at the same moment.
template <class Aufgabe>
auto gleichzeitig(const Aufgabe& aufgabe) {
  // Declared before the futures, because the tasks hold a reference to it. A future from
  // std::async waits for its task when destroyed, and that happens before the latch goes.
  std::latch start(anzahlThreads);
  std::array<std::future<decltype(aufgabe())>, anzahlThreads> threads;
  // std::launch::async is needed: a deferred task would run only inside get(), where the first
  // would wait for seven others that have not started.
  std::ranges::generate(threads, [&] {
    return std::async(std::launch::async, [&] {
      start.arrive_and_wait();
      return aufgabe();
    });
  });
  std::vector<decltype(aufgabe())> antworten;
  std::ranges::transform(threads, std::back_inserter(antworten), [](auto& t) { return t.get(); });
  return antworten;
}

TEST(Threads, FindTheContainersSetUpAtTheFirstCall) {
  const auto letztesJahr = [](auto* container) {
    return container->daten[container->anzahl - 1].jahr;
  };
  for (const auto& frage : std::initializer_list<std::function<int()>>{
           [&] { return letztesJahr(tamVorin::getFormularDataContainer()); },
           [&] { return letztesJahr(tamVorin::getFeldDataContainer()); },
           [&] { return letztesJahr(tamVorin::getKennzahlDataContainer()); }}) {
    EXPECT_THAT(gleichzeitig(frage), testing::Each(2010));
  }
}

TEST(Threads, GetOneServiceFromEachFactory) {
  const kolt::host::Bibliothek bibliothek(PLUGIN_PFAD);
  for (const char* name :
       {"kolt_plugin_get_check_service", "PLUGIN_NAMESPACE_get_feldinfo_service_instance"}) {
    const auto services = gleichzeitig(&bibliothek.funktion<void*()>(name));
    // Eight null pointers would also equal each other, so null is ruled out first.
    EXPECT_NE(services.front(), nullptr);
    EXPECT_THAT(services, testing::Each(services.front()));
  }
}

TEST(Threads, AskForFieldInformationAtOnce) {
  const Umgebung umgebung;
  // All threads call this logger, so it touches no shared state.
  kolt::host::umgebung().logger = [](const auto&) {};
  const kolt::host::GeladenesPlugin plugin(PLUGIN_PFAD);
  auto& service = plugin.feldInfoService();
  const auto antworten = gleichzeitig([&] {
    // The set folds eleven years into three texts; a year with a different answer would add a
    // fourth.
    std::set<std::string> gefunden;
    for (int jahr = 2000; jahr <= 2010; ++jahr) {
      kolt::data::KennzahlMetaInformation meta;
      kolt::common::Formular formular;
      std::list<kolt::data::AuswahllistenInformation> listen;
      // Case type 10 has no forms, which makes the service fetch its logger.
      service.getKennzahlMetaInformation(Unterfallart(10), vz(jahr), {0, "3002301", 1, 1}, meta);
      service.getFormularZuFeld(Unterfallart(50), vz(jahr), "3002301", formular);
      service.getAuswahllistenInformationen(Unterfallart(50), vz(jahr), "", listen);
      gefunden.insert({meta.kennzahl, formular.getVordruckName(),
                       service.getFormulare(Unterfallart(50), vz(jahr)).back().getVordruckName()});
    }
    return gefunden;
  });
  EXPECT_THAT(antworten, testing::Each(testing::ElementsAre("238", "UN", "USt2A")));
}

}  // namespace
}  // namespace test
