#include <mutex>

#include "feldinfo/stammdaten/formate.h"
#include "kolt/latin1.h"

namespace tamVorin {
namespace {

using namespace stammdaten;

constexpr const char* leererWert[] = {""};
constexpr t_auswahlliste leereAuswahl{0, leererWert};

constexpr int formatNummer(const Feldzeile& zeile, int jahr) {
  int nummer = zeile.besonderes.format;
  if (nummer == formatNachTyp) {
    for (const Typformat& eintrag : typformate) {
      if (eintrag.typZeichen == zeile.typZeichen && eintrag.ab <= jahr) {
        nummer = eintrag.format;
      }
    }
  }
  if (nummer == formatNachTyp) {
    throw std::invalid_argument("the type character has no format in this year");
  }
  return nummer;
}

/// A line needs a new record in its first year, and whenever its format changes.
constexpr bool beginntSatz(const Feldzeile& zeile, int jahr) {
  return jahr == zeile.von || formatNummer(zeile, jahr) != formatNummer(zeile, jahr - 1);
}

constexpr t_kennzahl satzFuer(const Feldzeile& zeile, int jahr) {
  t_kennzahl satz{};
  schreibe(satz.feldkennung, zeile.feldkennung);
  satz.zeilenindex = 1;
  schreibe(satz.sachbereich, zeile.kennzahl.empty() ? "" : "11");
  schreibe(satz.kennzahl, zeile.kennzahl);
  satz.typZeichen = zeile.typZeichen;
  satz.eingefKZ = zeile.besonderes.eingefKZ;
  schreibe(satz.maxMZI, zeile.besonderes.maxMZI);
  satz.maxLfdNrVordruck = 1;
  satz.format = &format::alle[formatNummer(zeile, jahr)];
  satz.auswahlliste = &leereAuswahl;

  // Only the number and money formats from 2003 on have an 'N' here, and only they drop zeros.
  satz.fuehrende0 = satz.format->zahlKennzeichen2 == 'N' ? 0 : 1;
  if (satz.format->laenge > 0) {
    schreibe(satz.maxLaenge, satz.format->laenge);
  }
  return satz;
}

/// Calls `aktion` with each year and the position of each line of that year, by year and field id.
constexpr void fuerJedenEintrag(const auto& aktion) {
  for (int jahr = erstesJahr; jahr <= letztesJahr; ++jahr) {
    for (int i = 0; i < anzahlZeilen; ++i) {
      if (giltIn(feldzeilen[i], jahr)) {
        aktion(jahr, i);
      }
    }
  }
}

constexpr int anzahlSaetze = [] {
  int anzahl = 0;
  fuerJedenEintrag([&](int jahr, int i) { anzahl += beginntSatz(feldzeilen[i], jahr) ? 1 : 0; });
  return anzahl;
}();

/// The records, by first year and field id.
constexpr struct Pool {
  t_kennzahl saetze[anzahlSaetze]{};

  constexpr Pool() {
    t_kennzahl* naechster = saetze;
    fuerJedenEintrag([&](int jahr, int i) {
      if (beginntSatz(feldzeilen[i], jahr)) {
        *naechster++ = satzFuer(feldzeilen[i], jahr);
      }
    });
  }
} pool;

/// The pointer arrays of all years, end to end: the only writable part of the master data.
constinit struct Zeiger {
  const t_kennzahl* alle[anzahlJahreseintraege]{};

  constexpr Zeiger() {
    const t_kennzahl** naechsterZeiger = alle;
    const t_kennzahl* naechsterSatz = pool.saetze;
    const t_kennzahl* satzDerZeile[anzahlZeilen]{};
    fuerJedenEintrag([&](int jahr, int i) {
      if (beginntSatz(feldzeilen[i], jahr)) {
        satzDerZeile[i] = naechsterSatz++;
      }
      *naechsterZeiger++ = satzDerZeile[i];
    });
  }
} zeiger;

/// The years, each with its one version.
constexpr struct Baum {
  t_kennzahljahr jahre[anzahlJahre]{};
  t_kennzahlversionen versionslisten[anzahlJahre]{};
  const t_kennzahlversion* versionszeiger[anzahlJahre]{};
  t_kennzahlversion versionen[anzahlJahre]{};
  char jahrTexte[anzahlJahre][5]{};

  constexpr Baum() {
    fuerJedenEintrag([&](int jahr, int) { ++versionen[jahr - erstesJahr].anzahl; });
    const t_kennzahl** anfang = zeiger.alle;
    for (int i = 0; i < anzahlJahre; ++i) {
      const int jahr = erstesJahr + i;
      schreibe(versionen[i].name, jahr);
      schreibe(versionen[i].name, "_00001");
      versionen[i].lfdNrVordruck = 1;
      versionen[i].kennzahlen = anfang;
      anfang += versionen[i].anzahl;

      versionszeiger[i] = &versionen[i];
      versionslisten[i] = {{}, 1, &versionszeiger[i]};
      jahre[i] = {{}, jahr, &versionslisten[i]};
      schreibe(versionslisten[i].jahrText, jahr);
      schreibe(jahre[i].jahrText, jahr);
      schreibe(jahrTexte[i], jahr);
    }
  }
} baum;

KennzahlDataContainer container;
std::once_flag eingerichtet;

}  // namespace

void initKennzahlDataContainer() { container = {anzahlJahre, baum.jahre}; }

KennzahlDataContainer* getKennzahlDataContainer() {
  std::call_once(eingerichtet, initKennzahlDataContainer);
  return &container;
}

int getJahrIndex(const std::string& jahr) {
  for (int i = 0; i < anzahlJahre; ++i) {
    if (jahr == textAus(baum.jahrTexte[i])) {
      return i;
    }
  }
  throw std::logic_error("Jahr: " + jahr + " wird nicht unterstützt!"_latin1);
}

}  // namespace tamVorin
