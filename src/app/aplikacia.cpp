#include "app/aplikacia.h"

#include <QDir>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

#include "ovladace/bezpecne.h"
#include "config/jazyk.h"
#include "schema/katalog.h"
#include "session/relaciamodel.h"
#include "shared/cvars.h"
#include "web/phpcomm.h"

namespace orb {

OrbApplication::OrbApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // Slovak whatever the machine's locale, unless the command line or the kept choice says
  // otherwise; the working folder is the one orbeta.ini is read from a moment later.
  const QString jazyk = jazykPriStarte(arguments(), QDir::currentPath());
  if (!nastavJazykRozhrania(jazyk))
    std::fprintf(stderr, "%s\n",
                 qPrintable(translate("OrbApplication", "Jazyk „%1“ nie je k dispozícii, rozhranie je slovenské (%2).")
                                .arg(jazyk, jazykyRozhrania().join(QStringLiteral(", ")))));
}

namespace {

struct Preklady {
  PrekladQt qt;         // Qt's own dialogs (file dialogs, message box buttons)
  QTranslator program;  // the program's texts; not installed for Slovak
};

Preklady& preklady() {
  static Preklady p;
  return p;
}

}  // namespace

bool nastavJazykRozhrania(const QString& jazyk) {
  auto& p = preklady();
  QCoreApplication::removeTranslator(&p.program);
  QCoreApplication::removeTranslator(&p.qt);
  const bool znamy = jazykyRozhrania().contains(jazyk);
  const QString j = znamy ? jazyk : kSlovencina;
  bool ok = znamy;
  if (j != kSlovencina) {
    ok = p.program.load(QStringLiteral("orbeta_") + j, adresarPrekladov());
    if (ok) QCoreApplication::installTranslator(&p.program);
  }
  // Qt's dialogs follow the interface whatever the machine's locale; without Qt's file for the
  // language they stay in English.
  const QString platny = ok ? j : kSlovencina;
  if (p.qt.load(QStringLiteral("qtbase_") + platny, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&p.qt);
  zapamatajJazykRozhrania(platny);
  return ok;
}

QString PrekladQt::translate(const char* kontext, const char* text, const char* rozlisenie, int n) const {
  QString r = QTranslator::translate(kontext, text, rozlisenie, n);
  if (r.isEmpty() && qstrcmp(kontext, "QPlatformTheme") == 0)
    r = QTranslator::translate("QDialogButtonBox", text, rozlisenie, n);
  return r;
}

bool OrbApplication::notify(QObject* prijemca, QEvent* udalost) {
  // The last resort: handlers catch at their own boundary (bezpecne.h); a failure that still
  // gets here has passed through Qt's code already. The program goes on all the same.
  try {
    return QApplication::notify(prijemca, udalost);
  } catch (...) {
    ohlasZachyteneZlyhanie();
  }
  return false;
}

void ohlasZlyhanieAplikacie(Relacia& relacia) {
  try {
    throw;
  } catch (const std::exception& e) {
    ohlasZlyhanie(e, relacia);
  } catch (...) {
    zobrazovacZlyhania()(QCoreApplication::translate("OrbApplication", "Neznáma chyba"));
  }
}

void ohlasZlyhanie(const std::exception& e, Relacia& relacia) {
  if (dynamic_cast<const ChybaSpojenia*>(&e)) {
    ohlasChybuSpojenia(e, relacia);
    return;
  }
  zobrazovacZlyhania()(QString::fromUtf8(e.what()));
}

void ohlasVypadok(const std::exception& e, Relacia& relacia) {
  Spojenie& spojenie = relacia.spojenie();
  // Only the pending error: what the last reply came to and everything else stay as the failed
  // request left them.
  auto nastavSpravu = [&spojenie](const QString& text) {
    spojenie.nastavChybu({QCoreApplication::translate("OrbApplication", "Chyba spojenia"), text});
  };
  if (const auto* s = dynamic_cast<const ChybaSpojenia*>(&e)) {
    // The technical reason goes to the session log; the dialog gets a short text.
    relacia.zaznamenaj(QCoreApplication::translate("OrbApplication", "Chyba spojenia: ") + s->dovod());
    // One message per outage: the following failures of the same outage show none.
    if (!spojenie.vypadokOhlaseny()) {
      spojenie.nastavVypadokOhlaseny(true);
      nastavSpravu(textChybySpojenia(*s, spojenie.adresa()));
    }
  } else {
    nastavSpravu(QCoreApplication::translate("OrbApplication", "Server laboratória %1 poslal nečitateľnú odpoveď: %2")
                     .arg(spojenie.adresa(), QString::fromUtf8(e.what())));
  }
}

void ohlasChybuSpojenia(const std::exception& e, Relacia& relacia) {
  ohlasVypadok(e, relacia);
  relacia.poZlyhaniSpojenia();
}

}  // namespace orb
