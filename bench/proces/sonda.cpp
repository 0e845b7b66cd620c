// The GUI thread's longest stall while the laboratory hangs: the program's windows against a
// server on 127.0.0.1 that accepts every connection and never answers. A 10 ms probe timer on
// the GUI thread records the longest gap between its ticks while the start-up's requests, the
// polls, a login and a wish hang, and menus open and close.
//   orb_sonda [seconds]     (20 by default; prints the longest gap and the probe's ticks)
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/modely.h"
#include "app/okna.h"
#include "app/orbeta.h"
#include "session/uLogin.h"
#include "shared/cvars.h"
#include "sonda.h"
#include "web/spojenie.h"

#include <QLineEdit>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int sekundy = argc > 1 ? std::max(5, std::atoi(argv[1])) : 20;

  // The hung laboratory: connections are taken and kept, nothing is ever sent back.
  QTcpServer zaseknuty;
  std::vector<QTcpSocket*> spojenia;
  QObject::connect(&zaseknuty, &QTcpServer::newConnection, [&] {
    while (QTcpSocket* s = zaseknuty.nextPendingConnection()) spojenia.push_back(s);
  });
  if (!zaseknuty.listen(QHostAddress::LocalHost, 0)) {
    std::fprintf(stderr, "cannot listen on 127.0.0.1\n");
    return 1;
  }
  orb::cv().reset();
  orb::Spojenie::hlavne().nastavAdresu(QStringLiteral("http://127.0.0.1:%1").arg(zaseknuty.serverPort()));

  QElapsedTimer hodiny;
  hodiny.start();
  orb::vytvorOkna();
  orb::TForm1* f1 = orb::okna().Form1;
  f1->show();
  const qint64 oknoMs = hodiny.elapsed();

  SondaGui sonda;
  sonda.spusti();

  // What a user does meanwhile: the menus open and close, a login with a source placed, a wish.
  QTimer menu;
  QObject::connect(&menu, &QTimer::timeout, [&] {
    QMenu* m = f1->findChild<QMenu*>(QStringLiteral("Schma1"));
    m->popup(f1->mapToGlobal(QPoint(40, 20)));
    QTimer::singleShot(200, m, &QMenu::close);
  });
  menu.start(1000);
  QTimer::singleShot(2000, [&] {
    orb::Schema s{};
    s[1] = {32, 11, 1};
    orb::modelyProgramu().schema.nastavSchemu(s);  // the used flag of U1 with it
    f1->connectionClick();
    orb::okna().Form3->Edit1->setText(QStringLiteral("student"));
    orb::okna().Form3->Edit2->setText(QStringLiteral("orbeta"));
    orb::okna().Form3->Label2Click();
  });
  QTimer::singleShot(4000, [&] {
    f1->Timer3stavServeraTimer();
    f1->Label17Click();
  });
  QTimer::singleShot(sekundy * 1000, &app, &QApplication::quit);
  app.exec();

  std::printf("main window shown after %lld ms (the laboratory never answers)\n", static_cast<long long>(oknoMs));
  std::printf("longest GUI-thread stall: %lld ms over %ld probe ticks of 10 ms in %d s; %d requests queued at the end\n",
              static_cast<long long>(sonda.najdlhsia), sonda.tikov, sekundy, orb::Spojenie::hlavne().pocet());
  orb::zrusOkna();
  for (QTcpSocket* s : spojenia) delete s;
  return 0;
}
