// The GUI thread's longest stall while the schema is predicted: the program's windows with no
// laboratory (the installed catalogue serves), the divider and a full grid (595 placements: the
// divider and a wire on every other free cell) swapped every 2 s, and the source field typed
// every 150 ms, each change asking for a prediction. A 10 ms probe timer on the GUI thread
// records the longest gap between its ticks. Built beside the program, so it finds the
// simulation worker and the models the way the program does.
//   orb_sonda_predpoved [seconds]     (20 by default)
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTcpServer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <set>

#include "app/modely.h"
#include "app/okna.h"
#include "app/orbeta.h"
#include "measuring/predpoved.h"
#include "schema/subory.h"
#include "shared/cvars.h"
#include "web/spojenie.h"
#include "sonda.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int sekundy = argc > 1 ? std::max(5, std::atoi(argv[1])) : 20;
  if (orb::predvolenyPracovnikKlienta().isEmpty() || orb::adresarSimulacie().isEmpty()) {
    std::fprintf(stderr, "the simulation worker or its models are not beside this program\n");
    return 1;
  }

  // No laboratory: a port where nothing listens, so the catalogue request fails at once.
  quint16 port = 0;
  {
    QTcpServer zatvoreny;
    if (!zatvoreny.listen(QHostAddress::LocalHost, 0)) return 1;
    port = zatvoreny.serverPort();
  }
  orb::cv().reset();
  orb::Spojenie::hlavne().nastavAdresu(QStringLiteral("http://127.0.0.1:%1").arg(port));

  const orb::Schema delic = orb::citajSchemu(QStringLiteral(ORB_SCHEMY "/delic.orb")).sloty;
  orb::Schema plna = delic;
  {
    std::set<int> obsadene;
    int n = 0;
    for (int i = 1; i <= orb::kPocetBuniek; ++i)
      if (delic[i].idPrvku > 0) {
        n = i;
        obsadene.insert(delic[i].bunka);
        if (delic[i].idPrvku < 200) obsadene.insert(delic[i].bunka + (delic[i].orientacia % 2 ? 1 : 30));
      }
    for (int b = 1; b <= orb::kPocetBuniek && n < 595; ++b)
      if (!obsadene.count(b)) plna[++n] = {b, 201, 1};
  }

  orb::vytvorOkna();
  orb::TForm1* f1 = orb::okna().Form1;
  f1->show();

  // The start-up (the windows made, the catalogue's failure) is not what is probed.
  SondaGui sonda;
  QTimer::singleShot(1000, [&] { sonda.spusti(); });

  int vymen = 0, napatie = 0, predpovedi = 0;
  orb::MeraneHodnoty posledna;
  QTimer schema;
  QObject::connect(&schema, &QTimer::timeout, [&] { f1->nahradSchemu(++vymen % 2 ? plna : delic); });
  schema.start(2000);
  QTimer pole;
  QObject::connect(&pole, &QTimer::timeout, [&] {
    f1->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QString::number(1 + (++napatie % 50) * 0.5));
    const orb::MeraneHodnoty& teraz = orb::modelyProgramu().merania.predpoved();
    if (!(teraz == posledna)) {
      posledna = teraz;
      ++predpovedi;
    }
  });
  QTimer::singleShot(1000, [&] {
    f1->nahradSchemu(delic);
    pole.start(150);
  });
  QTimer::singleShot(sekundy * 1000, &app, &QApplication::quit);
  app.exec();

  std::printf("longest GUI-thread stall: %lld ms over %ld probe ticks of 10 ms in %d s; %d schema swaps, "
              "%d settings typed, %d new predictions shown\n",
              static_cast<long long>(sonda.najdlhsia), sonda.tikov, sekundy, vymen, napatie, predpovedi);
  orb::zrusOkna();
  return 0;
}
