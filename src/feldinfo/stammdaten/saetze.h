// The stored records of the master data, and the way to them. All records live as long as the
// library. Texts are ISO-8859-1, with NULs behind them up to the end of their field.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace tamVorin {

/// The text in a field of a record.
template <std::size_t N>
constexpr std::string_view textAus(const char (&feld)[N]) {
  return {feld, std::find(feld, feld + N, '\0')};
}

/// An array that a record gives by its start and its count.
template <class T>
constexpr std::span<T> folge(T* anfang, int anzahl) {
  return {anfang, static_cast<std::size_t>(anzahl)};
}

template <class Satz>
struct DataContainer {
  int anzahl;
  const Satz* daten;
};

// Forms.

struct t_formular {
  int jahr;
  char vordruckName[12];
  int unterfallart;
  int sortId;
  unsigned wert1;
  unsigned wert2;
};

// Fields.

struct t_feld {
  int sortId;
  char feldkennung[8];
};

struct t_feldvordruck {
  char vordruckName[8];
  int reserve1;
  int reserve2;
  int anzahlFelder;
  const t_feld* const* felder;
};

struct t_feldjahr {
  char jahrText[8];
  int jahr;
  int anzahlVordrucke;
  int startIndex;  ///< The number of fields in all earlier years.
  int anzahlFelder;
  const t_feld* const* felder;  ///< By sort id, then by field id.
  t_feldvordruck vordrucke[4];  ///< By name.
};

// Formats.

enum class FormatTyp : std::int32_t {
  datum = 1,
  datumBereich = 2,
  zahl = 3,
  geldMitCent = 4,
  geldOhneCent = 5,
  ja = 6,
  jaNein = 7,
  text = 8,
  vordefiniert = 9,
  enumeration = 10,
  textMitAuswahl = 11,
};

/// A field that the type does not use keeps the value given here.
struct t_feldformat {
  static constexpr std::int32_t keineZahl = std::numeric_limits<std::int32_t>::min();
  static constexpr char keinKennzeichen = 0x07;

  FormatTyp typ{};
  std::int32_t laenge = keineZahl;
  char muster[65]{};
  char vorzeichen[65]{};
  std::int32_t zahlParameter1 = keineZahl;
  std::int32_t zahlParameter2 = keineZahl;
  std::int32_t zahlParameter3 = keineZahl;
  char zahlKennzeichen1 = keinKennzeichen;
  char zahlKennzeichen2 = keinKennzeichen;
  char datumsformat[51]{};
  char vordefiniert[65]{};
  char jaWert[11]{};
  char neinWert[11]{};
};

// Kennzahlen.

struct t_auswahlliste {
  int anzahl;
  const char* const* werte;
};

/// Shared by all years in which its values are the same.
struct t_kennzahl {
  char feldkennung[8];
  int zeilenindex;
  char sachbereich[4];
  char untersachbereich[7];
  char kennzahl[4];
  char typZeichen;
  int fuehrende0;
  char sonderDruck[11];
  char maxLaenge[5];
  char eingefKZ;
  char maxMZI[7];
  int maxLfdNrVordruck;                ///< The highest copy of the form that this describes.
  const t_feldformat* format;          ///< Never null.
  const t_auswahlliste* auswahlliste;  ///< Never null.
};

struct t_kennzahlversion {
  char name[12];
  int lfdNrVordruck;  ///< The copy of the form that this describes; 1 is also the default.
  int anzahl;
  const t_kennzahl** kennzahlen;  ///< Writable, because `KennzahlTabelle` sorts it.
};

struct t_kennzahlversionen {
  char jahrText[8];
  int anzahl;
  const t_kennzahlversion* const* versionen;
};

struct t_kennzahljahr {
  char jahrText[8];
  int jahr;
  const t_kennzahlversionen* versionsliste;
};

using FormularDataContainer = DataContainer<t_formular>;
using FeldDataContainer = DataContainer<t_feldjahr>;
using KennzahlDataContainer = DataContainer<t_kennzahljahr>;

/// The one container of each kind, in the order of the years. Never null. The first call sets it
/// up, and may come from several threads at once.
FormularDataContainer* getFormularDataContainer();
FeldDataContainer* getFeldDataContainer();
KennzahlDataContainer* getKennzahlDataContainer();

/// Set a container up, whether it has been or not. No other thread may use it meanwhile.
void initFormularDataContainer();
void initFeldDataContainer();
void initKennzahlDataContainer();

/// The position of a year in the Kennzahl container. Throws `std::logic_error`, with an ISO-8859-1
/// message, for any text that is not exactly a supported year.
int getJahrIndex(const std::string& jahr);

// The layouts. Only what follows a pointer depends on the machine.
// clang-format off
namespace layout {
inline constexpr std::size_t zeiger = sizeof(void*);
constexpr std::size_t zeigerAb(std::size_t offset) { return (offset + zeiger - 1) / zeiger * zeiger; }

static_assert(offsetof(t_formular, vordruckName) == 4 && offsetof(t_formular, unterfallart) == 16 &&
              offsetof(t_formular, sortId) == 20 && offsetof(t_formular, wert1) == 24 &&
              offsetof(t_formular, wert2) == 28 && sizeof(t_formular) == 32);
static_assert(offsetof(t_feld, feldkennung) == 4 && sizeof(t_feld) == 12);
static_assert(offsetof(t_feldvordruck, reserve1) == 8 && offsetof(t_feldvordruck, reserve2) == 12 &&
              offsetof(t_feldvordruck, anzahlFelder) == 16 &&
              sizeof(t_feldvordruck) == zeigerAb(20) + zeiger);
static_assert(offsetof(t_feldjahr, jahr) == 8 && offsetof(t_feldjahr, anzahlVordrucke) == 12 &&
              offsetof(t_feldjahr, startIndex) == 16 && offsetof(t_feldjahr, anzahlFelder) == 20 &&
              offsetof(t_feldjahr, felder) == 24 &&
              sizeof(t_feldjahr) == 24 + zeiger + 4 * sizeof(t_feldvordruck));
static_assert(offsetof(t_feldformat, laenge) == 4 && offsetof(t_feldformat, muster) == 8 &&
              offsetof(t_feldformat, vorzeichen) == 73 &&
              offsetof(t_feldformat, zahlParameter1) == 140 &&
              offsetof(t_feldformat, zahlParameter2) == 144 &&
              offsetof(t_feldformat, zahlParameter3) == 148 &&
              offsetof(t_feldformat, zahlKennzeichen1) == 152 &&
              offsetof(t_feldformat, zahlKennzeichen2) == 153 &&
              offsetof(t_feldformat, datumsformat) == 154 &&
              offsetof(t_feldformat, vordefiniert) == 205 && offsetof(t_feldformat, jaWert) == 270 &&
              offsetof(t_feldformat, neinWert) == 281 && sizeof(t_feldformat) == 292);
static_assert(offsetof(t_auswahlliste, werte) == zeiger && sizeof(t_auswahlliste) == 2 * zeiger);
static_assert(offsetof(t_kennzahl, zeilenindex) == 8 && offsetof(t_kennzahl, sachbereich) == 12 &&
              offsetof(t_kennzahl, untersachbereich) == 16 && offsetof(t_kennzahl, kennzahl) == 23 &&
              offsetof(t_kennzahl, typZeichen) == 27 && offsetof(t_kennzahl, fuehrende0) == 28 &&
              offsetof(t_kennzahl, sonderDruck) == 32 && offsetof(t_kennzahl, maxLaenge) == 43 &&
              offsetof(t_kennzahl, eingefKZ) == 48 && offsetof(t_kennzahl, maxMZI) == 49 &&
              offsetof(t_kennzahl, maxLfdNrVordruck) == 56 &&
              offsetof(t_kennzahl, format) == zeigerAb(60) &&
              sizeof(t_kennzahl) == zeigerAb(60) + 2 * zeiger);
static_assert(offsetof(t_kennzahlversion, lfdNrVordruck) == 12 &&
              offsetof(t_kennzahlversion, anzahl) == 16 &&
              sizeof(t_kennzahlversion) == zeigerAb(20) + zeiger);
static_assert(offsetof(t_kennzahlversionen, anzahl) == 8 &&
              sizeof(t_kennzahlversionen) == zeigerAb(12) + zeiger);
static_assert(offsetof(t_kennzahljahr, jahr) == 8 && sizeof(t_kennzahljahr) == zeigerAb(12) + zeiger);
}  // namespace layout
// clang-format on

}  // namespace tamVorin
