#pragma once
// Small test helpers.
#include <QString>
#include <QTimer>

#include <string>
#include <QTemporaryDir>

#include "app/modely.h"
#include "session/relaciamodel.h"
#include "web/phpcomm.h"
#include "web/prikazy.h"

namespace orb {
// Puts the program's session where a test starts from, as the laboratory's replies would have.
struct RelaciaSkusky {
  static void nastavStav(int stav) { modelyProgramu().relacia.nastavStav(stav); }
  static void nastavKod(const QString& kod) { modelyProgramu().relacia.kod_ = kod; }
  static void nastavZostatok(int sekundy) { modelyProgramu().relacia.zostava_ = sekundy; }
};
// Puts the program's schema document where a test starts from, as a file or edits would have.
struct DokumentSkusky {
  static Schema& sloty() { return modelyProgramu().schema.sloty_; }
  static int32_t& pocet() { return modelyProgramu().schema.pocet_; }
  static Raster& raster() { return modelyProgramu().schema.raster_; }
  static int32_t& vybranyPrvok() { return modelyProgramu().schema.vybranyPrvok_; }
  static int32_t& vybraneUmiestnenie() { return modelyProgramu().schema.vybraneUmiestnenie_; }
};
}  // namespace orb

namespace orbtest {

// The program's session in state `stav` (1 free, 3 measuring, ...), without a laboratory.
inline void nastavStav(int stav) { orb::RelaciaSkusky::nastavStav(stav); }
// A readings reply's 38 values, "<predpona>1;" … "<predpona>38;".
inline std::string hodnotyOdpovede(const std::string& predpona) {
  std::string r;
  for (int i = 1; i <= 38; ++i) r += predpona + std::to_string(i) + ";";
  return r;
}
// The program's session, readings and task models (the ones its windows are made with).
inline orb::Relacia& relacia() { return orb::modelyProgramu().relacia; }
inline orb::Merania& merania() { return orb::modelyProgramu().merania; }
inline orb::OtvorenaUloha& uloha() { return orb::modelyProgramu().uloha; }
// The program's schema document, and its parts as a test sets them up (the raster is rebuilt
// with schema().prestavRaster()).
inline orb::DokumentSchemy& schema() { return orb::modelyProgramu().schema; }
// What a document of a test's own refers to: the program's catalogue, names and used flags.
inline orb::DokumentSchemy::Zdroje zdrojeSchemy() {
  auto& c = orb::cv();
  return {c.katalogPrvkov, c.nazvyTypov, c.pouzitePrvky};
}
inline orb::Schema& sloty() { return orb::DokumentSkusky::sloty(); }
inline int32_t& pocet() { return orb::DokumentSkusky::pocet(); }
inline orb::Raster& raster() { return orb::DokumentSkusky::raster(); }
inline int32_t& vybranyPrvok() { return orb::DokumentSkusky::vybranyPrvok(); }
inline int32_t& vybraneUmiestnenie() { return orb::DokumentSkusky::vybraneUmiestnenie(); }
// The program's readings model showing `h`, as when a reading arrives.
inline void zobraz(const orb::MeraneHodnoty& h) { merania().zobraz(h); }

// The session's timers (the status and readings poll; the countdown).
inline QTimer* casovacPollu() { return &relacia().casovacPollu(); }
inline QTimer* casovacOdpoctu() { return &relacia().casovacOdpoctu(); }

// Makes a fresh temporary directory the current one for the test's life, and restores the old one.
class DocasnyAdresar {
 public:
  DocasnyAdresar();
  ~DocasnyAdresar();
  QString cesta() const { return dir_.path(); }
  // Writes a file below the directory (folders created).
  void zapis(const QString& relativnaCesta, const QByteArray& obsah) const;
  QByteArray citaj(const QString& relativnaCesta) const;

 private:
  QTemporaryDir dir_;
  QString povodny_;
};

// For the object's life, no file can be created in the folder, while the file in it (which must
// exist) may be rewritten. Root ignores a folder's rights: as root, the calling thread checks
// file rights as the user "nobody" meanwhile. ok() tells whether that could be arranged (the
// temporary folder's parents must be open to all, as /tmp is).
class BezVytvarania {
 public:
  BezVytvarania(const QString& adresar, const QString& subor);
  ~BezVytvarania();
  BezVytvarania(const BezVytvarania&) = delete;
  BezVytvarania& operator=(const BezVytvarania&) = delete;
  bool ok() const { return ok_; }

 private:
  QString adresar_;
  bool root_ = false;
  bool ok_ = false;
};

// Writes the element pictures into adresar + "/suciastky" (a redraw reads them); returns the
// number of pictures that could not be written.
int zapisSuciastky(const QString& adresar);

// The environment every test binary runs in: Qt offscreen unless set otherwise, a private
// runtime folder. Called by a test main before the application object exists.
void pripravProstredie();

// Is a file whose path contains this text mapped into the process (/proc/self/maps)?
bool nacitanaVProcese(const QString& castCesty);

// Turns the event loop until the program's link has answered every request (true), or for at
// most `ms` milliseconds (false).
bool vybavSiet(int ms = 20000);

// Sends one request on a link of its own, to the program's link's address, as the program's
// link sends every request, and turns the event loop until its continuation has run. The raw
// reply; the transport's failure is thrown as ChybaSpojenia, as the program's continuations
// meet it.
QString poziadavka(orb::Skript skript, const orb::Polia& polia);
QString poziadavka(const orb::Prikaz& prikaz);
// The same on the given link (whose record a test reads).
QString poziadavka(orb::Spojenie& spojenie, orb::Skript skript, const orb::Polia& polia);

// The program's link's pending error; empty title and text when none is pending.
orb::Hlasenie cakajucaChyba();

// Back to a clean program state: the link answered, its record and pending error reset, the
// session model and the program's models reset, cv().reset() and resetHooks().
void resetStavu();

}  // namespace orbtest
