#include "app/orbeta.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

#include "app/aplikacia.h"
#include "app/menuulohy.h"
#include "ovladace/bezpecne.h"
#include "app/modely.h"
#include "app/okna.h"
#include "app/schemaprikazy.h"
#include "app/predpovedschemy.h"
#include "app/texty.h"
#include "app/uAbout.h"
#include "app/uError.h"
#include "app/uSettings.h"
#include "config/nastavenia.h"
#include "editor/editor.h"
#include "editor/panel.h"
#include "measuring/uMeasuring.h"
#include "measuring/zaznam.h"
#include "schema/katalog.h"
#include "session/hornalista.h"
#include "session/relaciamodel.h"
#include "session/uLogin.h"
#include "session/zdroje.h"
#include "shared/cvars.h"
#include "shared/hlasenia.h"
#include "web/phpcomm.h"
#include "web/spojenie.h"

namespace orb {

TForm1::TForm1(Modely& modely, QWidget* parent)
    : QMainWindow(parent), relacia_(modely.relacia), schema_(modely.schema), merania_(modely.merania),
      uloha_(modely.uloha),
      katalog_(modely.katalog),
      nastavenia_(modely.nastavenia),
      texty_(modely.texty) {
  setObjectName(QStringLiteral("TForm1"));
  setWindowTitle(tr("ORBETA - CLIENT :: MERIDIA"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

  klientskaPlocha = new QWidget(this);
  klientskaPlocha->setObjectName(QStringLiteral("klientskaPlocha"));
  klientskaPlocha->setFixedSize(1129, 652);
  klientskaPlocha->setAutoFillBackground(true);
  QPalette pal = klientskaPlocha->palette();
  pal.setColor(QPalette::Window, QColor(187, 230, 250));
  klientskaPlocha->setPalette(pal);
  setCentralWidget(klientskaPlocha);

  // Menu with the design captions; labelsINI writes the final ones.
  fgh1 = menuBar()->addMenu(tr("&Program"));
  Retartspojenia1 = fgh1->addAction(tr("Reštart spojenia"));
  N1 = fgh1->addAction(tr("Nastavenia"));
  fgh1->addSeparator();
  Zavrieprogram1 = fgh1->addAction(tr("Zavrieť program"));
  fgh1->addSeparator();
  HodnotyNaScheme1 = fgh1->addAction(tr("Hodnoty na schéme"));
  HodnotyNaScheme1->setObjectName(QStringLiteral("HodnotyNaScheme1"));
  HodnotyNaScheme1->setCheckable(true);
  HodnotyNaScheme1->setChecked(true);
  Schma1 = menuBar()->addMenu(tr("&Schéma"));
  Novschma1 = Schma1->addAction(tr("Nová schéma"));
  Nataschmu1 = Schma1->addAction(tr("Načítať schému"));
  Uloischmu1 = Schma1->addAction(tr("Uložiť schému"));
  Oprogame1 = menuBar()->addAction(tr("&O programe"));
  // The design names, by which the window's other parts and the tests find them.
  for (auto [o, meno] : {std::pair<QObject*, const char*>{fgh1, "fgh1"}, {Retartspojenia1, "Retartspojenia1"},
                        {N1, "N1"}, {Zavrieprogram1, "Zavrieprogram1"}, {Schma1, "Schma1"},
                        {Novschma1, "Novschma1"}, {Nataschmu1, "Nataschmu1"}, {Uloischmu1, "Uloischmu1"},
                        {Oprogame1, "Oprogame1"}})
    o->setObjectName(QLatin1String(meno));
  connect(Retartspojenia1, &QAction::triggered, this, bezpecne(this, &TForm1::Retartspojenia1Click));
  connect(N1, &QAction::triggered, this, bezpecne(this, &TForm1::N1Click));
  connect(Zavrieprogram1, &QAction::triggered, this, bezpecne(this, &TForm1::Zavrieprogram1Click));
  connect(Novschma1, &QAction::triggered, this, bezpecne(this, &TForm1::Novschma1Click));
  connect(Nataschmu1, &QAction::triggered, this, bezpecne(this, &TForm1::Nataschmu1Click));
  connect(Uloischmu1, &QAction::triggered, this, bezpecne(this, &TForm1::Uloischmu1Click));
  connect(Oprogame1, &QAction::triggered, this, bezpecne(this, &TForm1::Oprogame1Click));
  connect(HodnotyNaScheme1, &QAction::toggled, this, bezpecne([this] { predpoved_->obnovBoxy(); }));

  oddelovac = new QFrame(klientskaPlocha);
  oddelovac->setFrameShape(QFrame::VLine);
  oddelovac->setGeometry(198, 30, 1, 643);

  // The element panel and the canvas first: the keyboard reaches them in this order.
  panel_ = std::make_unique<PanelPrvkov>(klientskaPlocha, schema_, katalog_.pripojenePrvky, texty_);
  EditorSchemy::Napojenie napojenie;
  napojenie.meria = [this] { return relacia_.meria(); };
  napojenie.kresliNavrch = [this](QImage& platno, const QFont& pismo) {
    if (predpoved_) predpoved_->nakresliBoxy(platno, pismo);  // made after the canvas
  };
  napojenie.nalezyKontroly = [this] { return predpoved_->nalezyKontroly(); };
  editor_ = std::make_unique<EditorSchemy>(klientskaPlocha, Schma1, schema_, nastavenia_, *panel_, std::move(napojenie));
  connect(editor_.get(), &EditorSchemy::krokHistorie, this, bezpecne([this] {
            if (relacia_.meria()) povolZdroje(true);  // a source removed now takes its field along
          }));
  vytvorHornuListu();
  vytvorZdroje();
  prikazySchemy_ = std::make_unique<PrikazySchemy>(*this, schema_, *editor_, *panel_, nastavenia_);
  menuUlohy_ = std::make_unique<MenuUlohy>(*this, uloha_, merania_, relacia_, schema_, *editor_, *prikazySchemy_,
                                           nastavenia_);
  predpoved_ = std::make_unique<PredpovedSchemy>(*klientskaPlocha, *fgh1, *HodnotyNaScheme1, relacia_, schema_, merania_,
                                                 uloha_, katalog_, nastavenia_, *editor_, *zdroje_, menuUlohy_->panel());
  connect(&menuUlohy_->zoSimulacie(), &QAction::triggered, this,
          bezpecne(predpoved_.get(), &PredpovedSchemy::VytvoritUlohuZoSimulacieClick));

  // Log panes, over the right part of the canvas when shown.
  Memo1 = new QPlainTextEdit(klientskaPlocha);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(872, 48, 145, 89);
  Memo1->setPlainText(tr("Client A - testovanie servera"));
  Memo1->setAccessibleName(tr("Záznam relácie"));
  Memo2 = new QPlainTextEdit(klientskaPlocha);
  Memo2->setObjectName(QStringLiteral("Memo2"));
  Memo2->setGeometry(864, 152, 169, 89);
  Memo2->setPlainText(tr("ORBETA CLIENT (ja)"));
  Memo2->setAccessibleName(tr("Záznam klienta"));

  auto casovac = [this](int interval, bool zapnuty, void (TForm1::*handler)()) {
    auto* t = new QTimer(this);
    t->setInterval(interval);
    connect(t, &QTimer::timeout, this, bezpecne(this, handler));
    if (zapnuty) t->start();
    return t;
  };
  phpTimer = casovac(1000, true, &TForm1::phpTimerTimer);
  phpTimer->setObjectName(QStringLiteral("phpTimer"));
  Timer4 = casovac(1000, true, &TForm1::Timer4Timer);
  Timer4->setObjectName(QStringLiteral("Timer4"));

  qApp->installEventFilter(this);
  setFixedSize(sizeHint());

  try {
    FormCreate();
  } catch (const std::exception& e) {
    // The window is created all the same; the failure is shown once the message loop runs.
    ohlasPrerusenyStart(e);
  }
}

TForm1::~TForm1() { qApp->removeEventFilter(this); }

void TForm1::prekresliCanvas() { editor_->prekresliCanvas(); }

void TForm1::TypPrvkuComboBChange() { panel_->TypPrvkuComboBChange(); }

namespace {

// A menu item not created yet keeps no caption.
void text(QAction* a, const QString& t) {
  if (a) a->setText(t);
}
void text(QMenu* m, const QString& t) {
  if (m) m->setTitle(t);
}

}  // namespace

void TForm1::labelsINI() {
  setWindowTitle(tr("ORBETA - CLIENT :: MERIDIA"));
  if (panel_) panel_->nastavTexty();  // the note emptied too
  if (zdroje_) zdroje_->nastavTexty();
  if (horna_) horna_->nastavTexty();
  text(fgh1, tr("&Možnosti"));
  text(Novschma1, tr("&Nová schéma"));
  text(Nataschmu1, tr("&Načítať schému"));
  text(Uloischmu1, tr("&Uložiť schému"));
  text(N1, tr("&Nastavenia"));
  text(Zavrieprogram1, tr("&Zavrieť program"));
  text(Oprogame1, tr("&O programe"));
}

void TForm1::Novschma1Click() { prikazySchemy_->Novschma1Click(); }
void TForm1::Nataschmu1Click() { prikazySchemy_->Nataschmu1Click(); }
void TForm1::Uloischmu1Click() { prikazySchemy_->Uloischmu1Click(); }
void TForm1::nahradSchemu(const Schema& sloty) { prikazySchemy_->nahradSchemu(sloty); }

QStringList TForm1::textyBoxov() const { return predpoved_->textyBoxov(); }

const QStringList& TForm1::nakresleneBoxy() const { return predpoved_->nakresleneBoxy(); }

void TForm1::nahradnyKatalog() { predpoved_->nahradnyKatalog(); }

void TForm1::FormCreate() {
  // 1. Centre on the screen.
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect r = s->geometry();
    move((r.width() - width()) / 2, (r.height() - height()) / 2);
  }
  nacitajNastavenia(nastavenia_);  // 2.
  labelsINI();                // 3.
  inicializujTexty(texty_, nastavenia_);       // 4.
  // 5. The catalogue is asked for last (below) and taken when it arrives: the window does not wait.
  editor_->prekresliCanvas();  // 6.
  predpoved_->poziadaj();     // the start's schema (the sources' fields follow what is placed)
  Memo1->hide();              // 7.
  Memo2->hide();
  relacia_.spustiPolling();  // 8.
  panel_->updateButtons();    // 9.
  updateGUI();                // 10.
  zdroje_->zobrazJednosmerne();  // 11.
  // 12. The report's template is pracovnyAdresar + "/template.html" (read at every report).
  panel_->updateTypPrvkuComboB();  // 13.
  nacitajKatalog();
}

void TForm1::nacitajKatalog() {
  // The panel fills when the catalogue arrives; meanwhile it offers the connectors, as with a
  // laboratory that cannot be reached.
  nacitajKatalogAPripojene(Spojenie::hlavne(), katalog_, kymZije(this, [this](const std::exception* chyba, bool ok) {
    if (chyba) {
      // The laboratory cannot be reached: its kept catalogue or the installed one serves the
      // schema and the prediction (app/predpovedschemy.h). An unreadable reply came from it.
      if (!dynamic_cast<const ChybaKonverzie*>(chyba)) {
        nahradnyKatalog();
        panel_->updateTypPrvkuComboB();
        editor_->prekresliCanvas();
        predpoved_->poziadaj();  // the catalogue is part of what is predicted
        predpoved_->poziadajUlohy();
      }
      ohlasPrerusenyStart(*chyba);
      return;
    }
    if (!ok) return;  // the laboratory's own error is pending
    predpoved_->ulozKatalogLaboratoria();  // kept for a run without the laboratory
    katalogNacitany = true;
    panel_->updateTypPrvkuComboB();
    if (pristroje_) pristroje_->obnovPopisy();  // the meters' designations
    editor_->prekresliCanvas();
    predpoved_->poziadaj();  // the catalogue is part of what is predicted
    predpoved_->poziadajUlohy();
  }));
}

void TForm1::closeEvent(QCloseEvent* e) {
  bezpecneVykonaj([this] { FormClose(); });
  e->accept();
  // The program ends once the Logout has been answered, at most 3 s later; its windows are
  // gone already, and nothing else on the link is waited for.
  if (okna().ukonciProgram) relacia_.pockajNaOdhlasenie(3000, okna().ukonciProgram);
}

void TForm1::FormClose() {
  // No poll, countdown or pending error may run while the close goes on (the warning below
  // waits for the user); the logout restarts the polling, so they are stopped after it again.
  // A laboratory that cannot be reached does not keep the program open: the session ends on
  // the client all the same.
  const auto zastavCasovace = [this] {
    for (QTimer* t : {phpTimer, Timer4}) t->stop();
    editor_->zastav();
    relacia_.zastav();
  };
  relacia_.zatvaraSa();
  zastavCasovace();
  if (relacia_.meria()) {
    OdpojKlienta();
    zastavCasovace();
  }
  zaznam::zatvorenie();  // notebook: saved readings not yet in a report are said to be kept
  QString chyba;
  if (!ulozNastavenia(nastavenia_, &chyba))
    QMessageBox::warning(this, QStringLiteral("orbeta.ini"), chyba);
  auto& o = okna();
  if (o.Form3) o.Form3->close();
  if (o.Form2) o.Form2->close();
  if (o.Form4) o.Form4->close();
  if (o.Form5) o.Form5->close();
  if (o.Form6) o.Form6->close();
}

void TForm1::ohlasPrerusenyStart(const std::exception& e) {
  // The error dialog does not exist yet: everything goes to the pending error, which phpTimer
  // shows once the message loop runs.
  if (dynamic_cast<const ChybaSpojenia*>(&e) || dynamic_cast<const ChybaKonverzie*>(&e)) {
    ohlasChybuSpojenia(e, relacia_);
  } else {
    relacia_.spojenie().nastavChybu({tr("Chyba"), QString::fromUtf8(e.what())});
  }
  // No polling until the server link is restarted.
  relacia_.casovacPollu().stop();
  if (panel_) panel_->doplnPrazdnyTyp();
}

void TForm1::Zavrieprogram1Click() { close(); }

void TForm1::N1Click() {
  if (auto* f = okna().Form4) f->show();
}

void TForm1::Oprogame1Click() {
  if (auto* f = okna().Form5) f->show();
}

void TForm1::phpTimerTimer() { relacia_.spojenie().zobrazCakajucuChybu(); }

void TForm1::log(const QString& riadok) {
  if (Memo1) Memo1->appendPlainText(riadok);
}

void TForm1::FormKeyPress(QKeyEvent* e) {
  // The character code decides, as the system delivers it (Ctrl+D gives 4, Backspace and
  // Ctrl+H give 8); synthetic events may carry the plain letter with the Ctrl modifier.
  const QString t = e->text();
  char16_t kod = t.size() == 1 ? t.at(0).unicode() : 0;
  const bool ctrl = e->modifiers() & Qt::ControlModifier;
  if (ctrl && e->key() == Qt::Key_D) kod = 4;
  if ((ctrl && e->key() == Qt::Key_H) || e->key() == Qt::Key_Backspace) kod = 8;
  if (kod == 4) {
    Memo1->show();
    Memo2->show();
  } else if (kod == 8) {
    Memo1->hide();
    Memo2->hide();
  }
}

bool TForm1::eventFilter(QObject* o, QEvent* e) {
  // Key preview: the window sees a key before the focused control; the key then goes on.
  if (e->type() == QEvent::KeyPress) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && w->window() == this && (w == QApplication::focusWidget() || (!QApplication::focusWidget() && w == this))) {
      auto* k = static_cast<QKeyEvent*>(e);
      bezpecneVykonaj([&] {
        FormKeyPress(k);
        if (editor_) editor_->FormKeyDown(k);
      });
    }
  }
  return QMainWindow::eventFilter(o, e);
}

}  // namespace orb
