#include "app/aplikacia.h"

#include <QLibraryInfo>
#include <QMessageBox>
#include <QTimer>

#include "app/bezpecne.h"
#include "app/okna.h"
#include "app/orbeta.h"
#include "schema/katalog.h"
#include "session/relaciamodel.h"
#include "shared/cvars.h"
#include "web/phpcomm.h"

namespace orb {

OrbApplication::OrbApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // Qt's own dialogs (file dialogs, message box buttons) in Slovak whatever the machine's locale:
  // the program's own texts are Slovak already. Without the file they stay in English.
  if (prekladQt_.load(QStringLiteral("qtbase_sk"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    installTranslator(&prekladQt_);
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

void ohlasZachyteneZlyhanie() noexcept {
  try {
    try {
      throw;
    } catch (const std::exception& e) {
      ohlasZlyhanie(e);
    } catch (...) {
      zobrazovacZlyhania()(QStringLiteral("Neznáma chyba"));
    }
  } catch (...) {
    // The report itself failed (no memory for the message box): nothing more can be shown.
  }
}

bool bezpecneVykonaj(const std::function<void()>& handler) noexcept {
  try {
    handler();
    return true;
  } catch (...) {
    ohlasZachyteneZlyhanie();
    return false;
  }
}

void ohlasZlyhanie(const std::exception& e) {
  if (dynamic_cast<const ChybaSpojenia*>(&e)) {
    ohlasChybuSpojenia(e);
    return;
  }
  zobrazovacZlyhania()(QString::fromUtf8(e.what()));
}

void ohlasVypadok(const std::exception& e) {
  auto& c = cv();
  TForm1* f = okna().Form1;
  // Only the pending error: webOk and everything else stay as the failed request left them.
  auto nastavSpravu = [&c](const QString& text) {
    c.webChybaTitulok = QStringLiteral("Chyba spojenia");
    c.webChybaText = text;
    c.webChybaCaka = true;
  };
  if (const auto* s = dynamic_cast<const ChybaSpojenia*>(&e)) {
    // The technical reason goes to the session log; the dialog gets a short text.
    if (f && f->Memo1) f->log(QStringLiteral("Chyba spojenia: ") + s->dovod());
    // One message per outage: the following failures of the same outage show none.
    if (!c.vypadokOhlaseny) {
      c.vypadokOhlaseny = true;
      nastavSpravu(textChybySpojenia(*s, c.adresaServera));
    }
  } else {
    nastavSpravu(QStringLiteral("Server laboratória %1 poslal nečitateľnú odpoveď: %2")
                     .arg(c.adresaServera, QString::fromUtf8(e.what())));
  }
}

void ohlasChybuSpojenia(const std::exception& e) {
  ohlasVypadok(e);
  Relacia::hlavna().poZlyhaniSpojenia();
}

ZobrazovacZlyhania& zobrazovacZlyhania() {
  static ZobrazovacZlyhania z = [](const QString& text) {
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), text);
  };
  return z;
}

}  // namespace orb
