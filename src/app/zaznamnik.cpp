#include "app/zaznamnik.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPalette>
#include <QUndoStack>

#include "ovladace/bezpecne.h"
#include "app/modely.h"
#include "ovladace/ovladace.h"
#include "app/zaznamy.h"
#include "editor/canvas.h"
#include "measuring/report.h"
#include "measuring/uMeasuring.h"
#include "measuring/uloha.h"
#include "measuring/ulozene.h"
#include "measuring/vyhodnotenie.h"
#include "measuring/vystupy.h"
#include "measuring/zaznam.h"
#include "schema/schema.h"
#include "schema/subory.h"
#include "session/relaciamodel.h"
#include "session/uLogin.h"
#include "shared/cvars.h"
#include "shared/hlasenia.h"

namespace orb {

namespace {

// The schema in short for the list of sessions: its sources and meters, and how many pieces.
QString popisSchemy(const DokumentSchemy& d) {
  QStringList mena;
  for (const siete::Slot& s : siete::sloty())
    if (d.pouzite()[s.id] == 1) mena << QString::fromStdString(siete::oznacenieSlotu(s));
  return QCoreApplication::translate("orb::Zaznamnik", "%1 (%2 prvkov)")
      .arg(mena.join(QLatin1Char(' ')))
      .arg(d.pocet());
}

QString textVysledku(const Uloha& u, const Merania& m) {
  int splnene = 0;
  const auto stav = vyhodnotUlohu(u, m.ulozene());
  for (const auto& k : stav) splnene += k.splneny ? 1 : 0;
  // "z" takes the genitive: "z 1 kroku", "z 3 krokov".
  return (stav.size() == 1 ? QCoreApplication::translate("orb::Zaznamnik", "splnené %1 z %2 kroku")
                           : QCoreApplication::translate("orb::Zaznamnik", "splnené %1 z %2 krokov"))
      .arg(splnene)
      .arg(stav.size());
}

// Why a session ended, in the notebook's words.
QString dovodKonca(KoniecRelacie d, const Relacia& r) {
  switch (d) {
    case KoniecRelacie::CasVyprsal:
      return QCoreApplication::translate("orb::Zaznamnik", "uplynul čas");
    case KoniecRelacie::OdmietnutyKod:
    case KoniecRelacie::OdmietnuteZelanie:
      return QCoreApplication::translate("orb::Zaznamnik", "laboratórium reláciu odmietlo");
    case KoniecRelacie::NeuplnePrihlasenie:
    case KoniecRelacie::Pouzivatel:
      break;
  }
  return r.zatvara() ? QCoreApplication::translate("orb::Zaznamnik", "zatvorenie programu")
                                     : QCoreApplication::translate("orb::Zaznamnik", "odpojenie");
}

}  // namespace

Zaznamnik::Zaznamnik(Modely& modely, QWidget* okno, Napojenie napojenie, QString cesta, QObject* rodic)
    : QObject(rodic), modely_(modely), okno_(okno), napojenie_(std::move(napojenie)) {
  // Kept until spusti() opens it: the records made meanwhile wait in its queue.
  zapisnik_.priChybe(this, [](const QString& text) {
    bezpecneVykonaj([&] { zobrazChybu(tr("Zápisník meraní"), text); });
  });
  cesta_ = std::move(cesta);

  auto& u = udalostiMerania();
  // The session's events, from its model.
  Relacia& r = modely_.relacia;
  connect(&r, &Relacia::relaciaZacala, this, bezpecne([this] {
            const QString login = napojenie_.menoPouzivatela ? napojenie_.menoPouzivatela() : QString();
            zapisnik_.zacniRelaciu(QDateTime::currentDateTime(), modely_.relacia.adresa(), login,
                                   zostavSchemu(modely_.schema.sloty()), popisSchemy(modely_.schema),
                                   modely_.relacia.zostava() / 60);
            relacia_ = true;
            ulozUlohu();
          }));
  connect(&r, &Relacia::relaciaSkoncila, this, bezpecne([this](KoniecRelacie d) {
            if (!relacia_) return;
            ulozUlohu();
            zapisnik_.ukonciRelaciu(QDateTime::currentDateTime(), dovodKonca(d, modely_.relacia));
            relacia_ = false;
          }));
  connect(&r, &Relacia::hodnotyPrisli, this, bezpecne([this](const MeraneHodnoty& h) {
            zapisnik_.citanie(QDateTime::currentDateTime(), h);
          }));
  Merania& m = modely_.merania;
  u.nastavenieOdoslane = [this] { zapisnik_.nastavenie(QDateTime::currentDateTime(), modely_.merania.zelane()); };
  connect(&m, &Merania::pribudlaUlozena, this, bezpecne([this](int poradie) {
            zapisnik_.ulozene(QDateTime::currentDateTime(), poradie, modely_.merania.ulozena(poradie),
                              modely_.merania.predpovedUlozenej(poradie));
            ++neodovzdanych_;
            ulozUlohu();
          }));
  u.vystupZapisany = [this](const QString& druh, const QString& subor) {
    zapisnik_.vystup(QDateTime::currentDateTime(), druh, subor);
    neodovzdanych_ = 0;
  };
  u.zatvorenie = [this] {
    // Only those saved since the last report or CSV: the earlier ones are in it.
    if (neodovzdanych_ > 0 && modely_.merania.pocet() > 0 && zapisnik_.zapisuje()) {
      const QString text =
          tr("Uložené hodnoty (%1), ktoré ešte nie sú v reporte ani v CSV, zostávajú v zápisníku meraní. "
                         "Nájdete ich v ponuke Možnosti → „Záznamy meraní“.")
              .arg(std::min(neodovzdanych_, modely_.merania.pocet()));
      if (oznam)
        oznam(text);
      else
        QMessageBox::information(okno_, tr("Zápisník meraní"), text);
    }
    zapisnik_.uzavri();
  };

  if (!okno_) return;
  // After the items that are there: a series of saved readings belongs with the task's steps.
  QMenu* uloha = okno_->findChild<QMenu*>(QStringLiteral("Uloha1"));
  uloha->addSeparator();
  NovaSeria1 = uloha->addAction(tr("Nová séria"));
  NovaSeria1->setObjectName(QStringLiteral("NovaSeria1"));
  connect(NovaSeria1, &QAction::triggered, this, bezpecne(this, &Zaznamnik::NovaSeriaClick));
  // After the last item of the window's "&Možnosti".
  QMenu* moznosti = okno_->findChild<QMenu*>(QStringLiteral("fgh1"));
  moznosti->addSeparator();
  ZaznamyMerani1 = moznosti->addAction(tr("Záznamy meraní"));
  ZaznamyMerani1->setObjectName(QStringLiteral("ZaznamyMerani1"));
  connect(ZaznamyMerani1, &QAction::triggered, this, bezpecne(this, &Zaznamnik::ZaznamyClick));
  // The schema on the canvas is kept after every step of its history (an edit, undo, redo).
  connect(okno_->findChild<QUndoStack*>(QStringLiteral("zmenySchemy")), &QUndoStack::indexChanged, this,
          bezpecne([this] { zapisnik_.schema(zostavSchemu(modely_.schema.sloty())); }));

  // The offer after an unclean exit: a line in the top bar, between the connect label and the
  // remaining time, until it is used.
  obnovaL = new TPopis(tr("Obnoviť schému a uložené hodnoty po páde"),
                       okno_->findChild<QWidget*>(QStringLiteral("klientskaPlocha")));
  obnovaL->setObjectName(QStringLiteral("obnovaL"));
  obnovaL->setGeometry(618, 5, 318, 20);
  obnovaL->setContentsMargins(3, 3, 3, 3);
  QFont tucne = obnovaL->font();
  tucne.setBold(true);
  tucne.setUnderline(true);
  obnovaL->setFont(tucne);
  QPalette p = obnovaL->palette();
  p.setColor(QPalette::WindowText, QColor(255, 220, 60));
  // Opaque in the bar's own colour: the catalogue's note has the same place and waits under the
  // offer until it is used.
  const QWidget* lista = okno_->findChild<QWidget*>(QStringLiteral("hornaLista"));
  p.setColor(QPalette::Window, lista ? lista->palette().color(QPalette::Window) : QColor(28, 58, 94));
  obnovaL->setAutoFillBackground(true);
  obnovaL->setPalette(p);
  obnovaL->setCursor(Qt::PointingHandCursor);
  obnovaL->setToolTip(tr("Program sa minule neukončil správne: zápisník meraní má poslednú schému a "
                                     "uložené hodnoty."));
  obnovaL->hide();
  connect(obnovaL, &TPopis::clicked, this, bezpecne(this, &Zaznamnik::ObnovitClick));
}

Zaznamnik::~Zaznamnik() {
  auto& u = udalostiMerania();
  u = UdalostiMerania{};
}

void Zaznamnik::spusti() {
  // A run that records nothing leaves SQLite unloaded: the program's memory stays as it was.
  zapisnik_.otvorPriPrvomZazname(cesta_, this, [this](const Otvorenie& o) {
    bezpecneVykonaj([&] { poOtvoreni(o); });
    emit otvoreny();
  });
}

void Zaznamnik::poOtvoreni(const Otvorenie& o) {
  if (!o.sprava.isEmpty()) zobrazChybu(tr("Zápisník meraní"), o.sprava);
  obnova = o.obnova;
  if (obnova && obnovaL) {
    obnovaL->show();
    obnovaL->raise();
  }
}

void Zaznamnik::ulozUlohu() {
  if (!relacia_) return;
  if (const Uloha* u = modely_.uloha.uloha()) zapisnik_.uloha(u->nazov, textVysledku(*u, modely_.merania));
}

void Zaznamnik::NovaSeriaClick() {
  // The instruments window and the task panel hear it from the model.
  modely_.merania.novaSeria();
  zapisnik_.novaSeria();
  neodovzdanych_ = 0;
}

namespace {

// The schema of the notebook on the canvas, as one step of the history; refused while
// measuring, as every change of the schema is.
bool schemaNaPlochu(const Zaznamnik::Napojenie& okno, const Relacia& relacia, const QByteArray& obsah) {
  if (!okno.nahradSchemu) return false;
  if (relacia.meria()) {
    zobrazChybu(QCoreApplication::translate("orb::Zaznamnik", "Načítanie schémy"),
                QCoreApplication::translate("orb::Zaznamnik",
                                            "Počas merania sa schéma nedá zmeniť. Načítajte ju po skončení merania."));
    return false;
  }
  NacitanaSchema n;
  try {
    n = rozoberSchemu(obsah);
  } catch (const ChybaSuboru&) {
    zobrazChybu(QCoreApplication::translate("orb::Zaznamnik", "Načítanie schémy"),
                QCoreApplication::translate("orb::Zaznamnik", "Schéma v zápisníku meraní je neúplná."));
    return false;
  }
  okno.nahradSchemu(n.sloty);
  return true;
}

}  // namespace

void Zaznamnik::ObnovitClick() {
  if (!obnova) return;
  if (!obnova->schema.isEmpty() && !schemaNaPlochu(napojenie_, modely_.relacia, obnova->schema)) return;
  const Obnova ob = *std::exchange(obnova, std::nullopt);
  if (obnovaL) obnovaL->hide();
  if (ob.ulozene.empty()) return;
  // The unfinished series goes on: its readings are the saved ones again, and the next save
  // joins them in the notebook.
  modely_.merania.nastavSeriu(ob.ulozene, ob.predpovede);
  zapisnik_.pokracujSeriu(ob.seria);
  neodovzdanych_ = static_cast<int>(ob.ulozene.size());
}

void Zaznamnik::ZaznamyClick() {
  if (!zaznamy) {
    zaznamy = new TZaznamy(modely_.schema, okno_);
    zaznamy->nastavCestu(cesta_);
    zaznamy->naSchemu = [this](const ZaznamRelacie& r) { schemaNaPlochu(napojenie_, modely_.relacia, r.schema); };
    zaznamy->naCsv = [this](const ZaznamRelacie& r, const std::vector<ZaznamUlozenej>& u) { csvRelacie(r, u); };
    zaznamy->naReport = [this](const ZaznamRelacie& r, const std::vector<ZaznamUlozenej>& u) { reportRelacie(r, u); };
  }
  zaznamy->obnov();
  zaznamy->show();
  zaznamy->raise();
  zaznamy->activateWindow();
}

void Zaznamnik::csvRelacie(const ZaznamRelacie& r, const std::vector<ZaznamUlozenej>& u) {
  const QString navrh = QDir(modely_.nastavenia.pracovnyAdresar)
                            .filePath(QStringLiteral("hodnoty-%1.csv")
                                          .arg(r.zaciatok.toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
  const auto& h = reportHooks();
  const QString cesta = h.suborCsv ? h.suborCsv(navrh)
                                   : QFileDialog::getSaveFileName(zaznamy, tr("Exportovať CSV"), navrh,
                                                                  QStringLiteral("CSV (*.csv)"));
  if (cesta.isEmpty()) return;
  QString chyba;
  {
    DocasneMeranie d(modely_.schema, rozoberSchemu(r.schema).sloty);
    Merania ulozene;
    const SeriaNaReport seria = ulozeneNaReport(u);
    ulozene.nastavSeriu(seria.hodnoty, seria.predpovede);
    try {
      zapisCsv(cesta, d.schema(), ulozene);
    } catch (const ChybaReportu& e) {
      chyba = e.sprava();
    }
  }
  if (!chyba.isEmpty()) zobrazChybuReportu(zaznamy, chyba);
}

void Zaznamnik::reportRelacie(const ZaznamRelacie& r, const std::vector<ZaznamUlozenej>& u) {
  QString stranka, chyba;
  {
    DocasneMeranie d(modely_.schema, rozoberSchemu(r.schema).sloty);
    Merania ulozene;
    const SeriaNaReport seria = ulozeneNaReport(u);
    ulozene.nastavSeriu(seria.hodnoty, seria.predpovede);
    VstupyReportu v;
    v.schema = QImage(kSirkaPlochy, kVyskaPlochy, QImage::Format_RGB32);
    try {
      prekresliPlochu(d.schema(), modely_.nastavenia, v.schema, okno_ ? okno_->font() : QFont());
    } catch (const ChybaObrazka&) {
      // What was drawn stays; the report is about the readings.
    }
    const auto nastavenia = CitacZapisnika(cesta_).nastavenia(r.id);
    if (!nastavenia.empty()) v.u1 = nastavenia.back().zelane[1];
    v.login = r.pouzivatel;
    v.cas = QDateTime::currentDateTime();
    v.adresar = modely_.nastavenia.pracovnyAdresar;
    try {
      stranka = vytvorReport(v, d.schema(), ulozene, modely_.uloha.uloha());
    } catch (const ChybaReportu& e) {
      chyba = e.sprava();
    }
  }
  if (!chyba.isEmpty()) {
    zobrazChybuReportu(zaznamy, chyba);
    return;
  }
  if (napojenie_.otvorReport) napojenie_.otvorReport(stranka);
}

}  // namespace orb
