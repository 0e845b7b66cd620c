#pragma once
// Program-wide state: the catalogue and its flags, the settings and the text table. One object,
// so that a test can start from a clean state with cv().reset(). The session, the schema, the
// readings and the task have models of their own; the link keeps its record and the pending
// error (web/spojenie.h).
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

#include "siete/hodnoty.h"
#include "siete/mriezka.h"
#include "siete/sloty.h"
#include "siete/typy.h"

namespace orb {

inline constexpr int kMaxPrvkov = 199;   // catalogue ids 1..199
// The grid's sizes (siete/mriezka.h) under the client's names.
inline constexpr int kStlpcov = siete::kStlpce;
inline constexpr int kRiadkov = siete::kRiadky;
inline constexpr int kPocetBuniek = siete::kBunky;  // cells 1..600
inline constexpr int kBunkaPx = siete::kBunkaPx;
inline constexpr int kSirkaPlochy = siete::kSirkaPx;  // 930
inline constexpr int kVyskaPlochy = siete::kVyskaPx;  // 620
inline constexpr int kMaxHodnot = 10;                     // saved readings
inline constexpr int kIdKonektorPrvy = siete::kSpojkaPrva;          // "I"
inline constexpr int kIdKonektorPosledny = siete::kSpojkaPosledna;  // "O"

// Widths of the short texts (in characters).
inline constexpr int kSirkaTyp = 10;
inline constexpr int kSirkaOznacenie = 5;
inline constexpr int kSirkaHodnota = 8;
inline constexpr int kSirkaJednotka = 5;
inline constexpr int kSirkaPoznamka = 120;
inline constexpr int kSirkaHodnoty = 15;  // measured and wished values

// Cuts a text to at most n characters (code points; a surrogate pair is one character).
QString skratText(const QString& s, int n);

// One catalogue entry.
struct prvok {
  QString typ;
  int32_t cislo = 0;
  int32_t id = 0;
  QString oznacenie;
  QString hodnota;
  QString jednotka;
  int32_t svorka1 = 0;
  int32_t svorka2 = 0;
  int32_t svorka3 = 0;
  int32_t svorka4 = 0;
  QString poznamka;
  bool operator==(const prvok&) const = default;
};

// One placement on the grid.
struct umiestnenie {
  int32_t bunka = 0;
  int32_t idPrvku = 0;
  int32_t orientacia = 0;
  bool operator==(const umiestnenie&) const = default;
};

// All tables keep the 1-based numbering of the laboratory's ids, cells and slots: index 0 is unused.
using Katalog = std::array<prvok, kMaxPrvkov + 1>;
using PriznakyPrvkov = std::array<int32_t, kMaxPrvkov + 1>;
using Schema = std::array<umiestnenie, kPocetBuniek + 1>;
using Raster = std::array<int32_t, kPocetBuniek + 1>;

// The 38 measured values by slot (their order on the wire: siete/hodnoty.h).
struct MeraneHodnoty {
  std::array<QString, siete::kZdrojov + 1> zdroje;          // 1..6: U1 U2 U3 Us1 Us2 Us3
  std::array<QString, siete::kVoltmetrov + 1> voltmetre;    // 1..10
  std::array<QString, siete::kAmpermetrov + 1> ampermetre;  // 1..10
  // [1..3][siete::kCitanieCos .. kCitaniePrud]: cos, P, U, I
  std::array<std::array<QString, siete::kCitaniWattmetra + 1>, siete::kWattmetrov + 1> watmetre;
  void vymaz();
  // The field of one value of the reply.
  QString& operator[](const siete::Hodnota& h);
  const QString& operator[](const siete::Hodnota& h) const;
  // The reading of element `id` (its slot, siete/sloty.h): a source's, voltmeter's or
  // ammeter's value, or a wattmeter's reading k (siete::kCitanieCos .. kCitaniePrud); empty for
  // an id whose reading is not among these values.
  QString citanie(int id, int k = siete::kCitanieVykon) const;
  bool operator==(const MeraneHodnoty&) const = default;
};

// Index into siete::kTypy (the element types, siete/typy.h) and nazvyTypov of an exact type
// code, -1 when unknown.
int indexTypu(const QString& typ);

// The text the readings table keeps for element `id` in one set of readings: a source's,
// voltmeter's or ammeter's reading; for W1..W3 power + "W (" + power factor + ")"; empty for
// any other id.
QString textUlozenej(int id, const MeraneHodnoty& z);

// The element types' names as the interface shows them, in the order of siete::kTypy.
using NazvyTypov = std::array<QString, siete::kTypy.size()>;

using UlozeneMerania = std::array<MeraneHodnoty, kMaxHodnot + 1>;

// The saved readings as the readings table shows them, [element id 1..199][reading 1..10]
// (textUlozenej): a read-only view of a set of saved readings.
class UlozeneHodnoty {
 public:
  using Tabulka = std::array<std::array<QString, kMaxHodnot + 1>, kMaxPrvkov + 1>;
  class Riadok {
   public:
    Riadok(const UlozeneMerania& m, int id) : m_(&m), id_(id) {}
    // const: a value written here would go nowhere, so writing does not compile.
    const QString operator[](int k) const { return textUlozenej(id_, (*m_)[k]); }

   private:
    const UlozeneMerania* m_;
    int id_;
  };
  explicit UlozeneHodnoty(const UlozeneMerania& m) : m_(&m) {}
  // A copy assigned anew keeps its view on its owner's readings.
  UlozeneHodnoty(const UlozeneHodnoty&) = delete;
  UlozeneHodnoty& operator=(const UlozeneHodnoty&) { return *this; }
  Riadok operator[](int id) const { return Riadok(*m_, id); }
  // Every text, copied.
  operator Tabulka() const;
  bool operator==(const Tabulka& t) const { return Tabulka(*this) == t; }

 private:
  const UlozeneMerania* m_;
};

// The catalogue and its flags: the elements the laboratory offers, those connected to it, and
// those the schema uses.
struct StavKatalogu {
  Katalog katalogPrvkov{};
  PriznakyPrvkov pripojenePrvky{};
  PriznakyPrvkov pouzitePrvky{};
};

// The settings (orbeta.ini) and the working directory.
struct NastaveniaProgramu {
  QString pracovnyAdresar;
  QString ipAdresa;
  int32_t port1 = 9950;
  int32_t port2 = 9955;
  QString suborPrvkov = QStringLiteral("prvky.csv");
  bool zobrazMriezku = false;
  bool zobrazOznacenie = false;
  QString adresaURL;  // built-in default set by reset()
};

// The interface's texts that the text table sets.
struct TextyRozhrania {
  QString textPripojit;
  QString textOdpojit;
  QString textServerObsadeny;
  QString textPrepojovaciePrvky;
  NazvyTypov nazvyTypov;
};

// Where the program-wide state is kept. Code is handed the part it reads (app/modely.h); only the
// start-up and the tests' clean state go through cv().
struct Cvars : StavKatalogu, NastaveniaProgramu, TextyRozhrania {
  // Back to the state at program start.
  void reset();
};

// The one program-wide instance.
Cvars& cv();

// Built-in addresses (build settings).
QString vstavanaAdresaServera();
QString vstavanaAdresaURL();

}  // namespace orb
