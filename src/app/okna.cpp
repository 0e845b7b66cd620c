#include "app/okna.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "app/aplikacia.h"
#include "ovladace/bezpecne.h"
#include "app/modely.h"
#include "app/orbeta.h"
#include "app/uAbout.h"
#include "app/uError.h"
#include "app/uSettings.h"
#include "app/zaznamnik.h"
#include "measuring/uMeasuring.h"
#include "session/relaciamodel.h"
#include "session/uLogin.h"
#include "shared/hlasenia.h"

namespace orb {

Okna& okna() {
  static Okna o;
  return o;
}

void vytvorHlavneOkno() {
  auto& o = okna();
  Modely& m = modelyProgramu();
  Relacia& r = m.relacia;
  hooks().zachyteneZlyhanie = [&r] { ohlasZlyhanieAplikacie(r); };
  // The session's own timers and replies run at the program's error boundary, and its
  // outages are told as every other failed request.
  r.hranica = [](const std::function<void()>& f) { bezpecneVykonaj(f); };
  o.Form1 = new TForm1(m);
  QObject::connect(&r, &Relacia::vypadok, o.Form1,
                   bezpecne([&r](const ChybaSpojenia& e) { ohlasVypadok(e, r); }));
  hooks().connectionClick = [] {
    if (okna().Form1) okna().Form1->connectionClick();
  };
}

void vytvorOstatneOkna(const PohladW4& w4) {
  auto& o = okna();
  Modely& m = modelyProgramu();
  o.Form2 = new TForm2(m.merania, m.schema, m.relacia, m.nastavenia, w4);
  o.Form3 = new TForm3(m.relacia, m.schema, m.uloha);
  o.Form4 = new TForm4(m.nastavenia);
  o.Form4->prekresli = [] {
    if (auto* f = okna().Form1) f->prekresliCanvas();
  };
  o.Form5 = new TForm5;
  o.Form6 = new TForm6;
  o.Form6->hlavneOkno = o.Form1;
  if (o.Form1) o.Form1->pripojOkna(*o.Form2, *o.Form3);
  hooks().zobrazChybu = [](const QString& titulok, const QString& text) {
    if (okna().Form6) okna().Form6->zobraz(titulok, text);
  };
}

void vytvorOkna() {
  vytvorHlavneOkno();
  vytvorOstatneOkna(PohladW4{});
}

void spustiOkna() {
  // The main window's close ends the program, once its Logout is answered (TForm1::closeEvent).
  qApp->setQuitOnLastWindowClosed(false);
  okna().ukonciProgram = [] { QCoreApplication::quit(); };
  vytvorHlavneOkno();
  okna().Form1->show();
  // The other five stay hidden until asked for: they are made on the loop's first turn, after
  // the main window has gone to the screen, so the user does not wait for them. Whatever may
  // reach them earlier (a pending error is shown a second later at the soonest) asks whether
  // they exist.
  QTimer::singleShot(0, okna().Form1, bezpecne([] { vytvorOstatneOkna(PohladW4{.webovy = true, .modul = {}}); }));
}

Zaznamnik* vytvorZaznamnik(const QString& cesta, QObject* rodic) {
  TForm1* okno = okna().Form1;
  Zaznamnik::Napojenie n;
  if (okno) {
    QPointer<TForm1> f(okno);
    n.nahradSchemu = [f](const Schema& sloty) {
      if (!f) return;
      f->nahradSchemu(sloty);
      f->TypPrvkuComboBChange();
    };
    n.otvorReport = [f](const QString& stranka) {
      if (f) f->otvorReport(stranka);
    };
  }
  n.menoPouzivatela = [] {
    const TForm3* f = okna().Form3;
    return f && f->Edit1 ? f->Edit1->text() : QString();
  };
  return new Zaznamnik(modelyProgramu(), okno, std::move(n), cesta, rodic);
}

void zrusOkna() {
  auto& o = okna();
  hooks().zobrazChybu = nullptr;
  hooks().connectionClick = nullptr;
  delete o.Form6;
  delete o.Form5;
  delete o.Form4;
  delete o.Form3;
  delete o.Form2;
  delete o.Form1;
  o = Okna{};
  qApp->setQuitOnLastWindowClosed(true);
}

}  // namespace orb
