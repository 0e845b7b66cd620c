#include "app/aplikacia.h"

#include <QMessageBox>
#include <QTimer>

#include "app/bezpecne.h"
#include "app/okna.h"
#include "app/orbeta.h"
#include "schema/katalog.h"
#include "shared/cvars.h"
#include "web/phpcomm.h"

namespace orb {

OrbApplication::OrbApplication(int& argc, char** argv) : QApplication(argc, argv) {}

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

void ohlasChybuSpojenia(const std::exception& e) {
  auto& c = cv();
  QString text;
  if (const auto* s = dynamic_cast<const ChybaSpojenia*>(&e)) {
    text = QStringLiteral("Server laboratória na adrese %1 neodpovedá.\nDôvod: %2").arg(c.adresaServera, s->dovod());
  } else {
    text = QStringLiteral("Server laboratória na adrese %1 poslal odpoveď, ktorú nemožno prečítať.\nDôvod: %2")
               .arg(c.adresaServera, QString::fromUtf8(e.what()));
  }
  // Only the pending error: webOk and everything else stay as the failed request left them.
  c.webChybaTitulok = QStringLiteral("Chyba spojenia");
  c.webChybaText = text;
  c.webChybaCaka = true;
  // One message, not one per poll: the polling waits for "Reštart spojenia".
  if (TForm1* f = okna().Form1; f && f->Timer3stavServera) f->Timer3stavServera->stop();
}

ZobrazovacZlyhania& zobrazovacZlyhania() {
  static ZobrazovacZlyhania z = [](const QString& text) {
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), text);
  };
  return z;
}

}  // namespace orb
