#pragma once
// Small test helpers.
#include <QString>
#include <QTemporaryDir>

namespace orbtest {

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

// Writes the element pictures into adresar + "/suciastky" (a redraw reads them); returns the
// number of pictures that could not be written.
int zapisSuciastky(const QString& adresar);

// The environment every test binary runs in: Qt offscreen unless set otherwise, a private
// runtime folder, no browser engine. Called by a test main before the application object exists.
void pripravProstredie();

// Is a file whose path contains this text mapped into the process (/proc/self/maps)?
bool nacitanaVProcese(const QString& castCesty);

// Back to a clean program state: cv().reset() and resetHooks().
void resetStavu();

}  // namespace orbtest
