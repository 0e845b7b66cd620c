// A scripted session against the notebook, to be killed at a random moment: a session begins,
// a setting goes out, then a reading every 20 ms (reading n has V1 = n), a saved reading every
// tenth, a new series after every tenth save and a schema edit every seventh. After each reading
// is handed to the notebook it prints "n <ms since the epoch>": from then on it is on the screen.
#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <cstdio>

#include "measuring/zapisnik.h"
#include "schema/subory.h"

using namespace orb;

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: orb_zapisnik_sonda NOTEBOOK\n");
    return 2;
  }
  Zapisnik z;
  z.otvor(QString::fromLocal8Bit(argv[1]), &app, [](const Otvorenie& o) {
    if (o.stav == Otvorenie::Stav::Nedostupny) {
      std::fprintf(stderr, "%s\n", qPrintable(o.sprava));
      QCoreApplication::exit(1);
    }
  });
  Schema s{};
  s[1] = {32, 11, 1};
  s[2] = {40, 31, 1};
  z.zacniRelaciu(QDateTime::currentDateTime(), QStringLiteral("http://127.0.0.1:8937"), QStringLiteral("student"),
                 zostavSchemu(s), QStringLiteral("U1 V1 (2 prvkov)"), 45);
  std::array<QString, 7> zelane{};
  zelane[1] = QStringLiteral("10");
  z.nastavenie(QDateTime::currentDateTime(), zelane);
  int n = 0, ulozenych = 0;
  QTimer t;
  t.setTimerType(Qt::PreciseTimer);
  QObject::connect(&t, &QTimer::timeout, [&] {
    ++n;
    MeraneHodnoty h;
    h.voltmetre[1] = QString::number(n);
    h.zdroje[1] = QStringLiteral("10.00");
    z.citanie(QDateTime::currentDateTime(), h);
    if (n % 10 == 0) {
      z.ulozene(QDateTime::currentDateTime(), ulozenych % 10 + 1, h);
      if (++ulozenych % 10 == 0) z.novaSeria();
    }
    if (n % 7 == 0) {
      s[3] = {100 + n % 400, 201, 1};
      z.schema(zostavSchemu(s));
    }
    std::printf("%d %lld\n", n, static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
    std::fflush(stdout);
  });
  t.start(20);
  return app.exec();
}
