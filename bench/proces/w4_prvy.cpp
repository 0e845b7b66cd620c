// The W4 tab's first show in a fresh process: the instruments window with W4 placed is shown,
// then the W4 tab is selected. Prints the milliseconds until the view stands in the tab (module
// and browser engine loaded) and until the page has loaded.
//   orb_w4_prvy BASE_URL [PNG]    (the page is BASE_URL + "w4.html"; PNG: a picture of the
//                                  screen a second after the page has loaded)
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSignalSpy>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>

#include "common/pomocky.h"
#include "session/relaciamodel.h"
#include "measuring/merania.h"
#include "measuring/uMeasuring.h"
#include "shared/cvars.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s BASE_URL\n", argv[0]);
    return 2;
  }
  orb::cv().adresaURL = QString::fromLocal8Bit(argv[1]);
  orb::cv().pouzitePrvky[120] = 1;
  orb::cv().pouzitePrvky[123] = 1;
  orbtest::nastavStav(3);  // the page is asked for only while a session runs
  orb::Merania merania;
  orb::TForm2 okno(merania, orbtest::schema(), orbtest::relacia(), orb::cv(),
                   orb::PohladW4{.webovy = true, .modul = QStringLiteral(ORB_MODUL_W4)});
  okno.show();
  okno.FormActivate();
  QEventLoop slucka;
  QTimer::singleShot(0, &slucka, &QEventLoop::quit);
  slucka.exec();

  QElapsedTimer t;
  t.start();
  okno.wpgc->setCurrentIndex(3);
  const double pohlad = t.nsecsElapsed() / 1e6;
  if (!okno.wb4 || qstrcmp(okno.wb4->metaObject()->className(), "QWebEngineView") != 0) {
    std::fprintf(stderr, "the W4 tab has no web view\n");
    return 1;
  }
  QSignalSpy koniec(okno.wb4, SIGNAL(loadFinished(bool)));
  const bool nacitana = koniec.wait(30000) && koniec.first().first().toBool();
  const double stranka = t.nsecsElapsed() / 1e6;
  std::printf("%.1f %.1f\n", pohlad, stranka);
  if (argc > 2) {
    QTimer::singleShot(1000, &slucka, &QEventLoop::quit);
    slucka.exec();
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(argv[2]));
  }
  return nacitana ? 0 : 1;
}
