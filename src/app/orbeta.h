#pragma once
// The main window: schema canvas, element panel, source inputs, server state, menu, timers.
// Its methods live in the files of their area:
//   app/orbeta.cpp          frame, start-up sequence, menu, key preview, log panes, close
//   app/orbeta.cpp          also labelsINI (the texts: app/texty.cpp)
//   app/schemaprikazy.h     "&Nová schéma", "&Načítať schému", "&Uložiť schému" (a part)
//   app/orbeta.cpp          also the wiring of the editor's parts (editor/panel.h, editor/editor.h)
//   app/relacia_form1.cpp   the session's parts (session/hornalista.h, session/zdroje.h) and events
//   app/meranie_form1.cpp   shown values, saved readings, report
//   app/menuulohy.h         the menu "Úloha" and its panel (a part)
//   app/predpovedschemy.h   the prediction on the schema and the kept catalogues (a part)
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "app/menuulohy.h"
#include "app/modely.h"
#include "app/predpovedschemy.h"
#include "app/schemaprikazy.h"
#include "editor/editor.h"
#include "editor/panel.h"
#include "session/hornalista.h"
#include "session/zdroje.h"
#include "shared/cvars.h"

class QAction;
class QKeyEvent;
class QMenu;
class QPlainTextEdit;
class QTimer;
class QFrame;

namespace orb {

class TForm2;
class TForm3;

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  // The window shows and edits the program's models, which outlive it.
  explicit TForm1(Modely& modely, QWidget* parent = nullptr);
  ~TForm1() override;

  // ---- frame (app/orbeta.cpp) ----
  void FormCreate();   // the start-up sequence
  void FormClose();    // the close handler
  void FormKeyPress(QKeyEvent* e);  // Ctrl+D / Backspace
  void phpTimerTimer();
  void N1Click();
  void Oprogame1Click();
  void Zavrieprogram1Click();
  // Appends one line to the session log.
  void log(const QString& riadok);

  // ---- interface texts (app/texty.cpp) ----
  void labelsINI();

  // ---- schema commands (app/schemaprikazy.h), delegates ----
  void Novschma1Click();
  void Nataschmu1Click();
  void Uloischmu1Click();
  // A schema read in full made the list, as one step of the history.
  void nahradSchemu(const Schema& sloty);

  // ---- the element panel and the schema editor (editor/), delegates for their callers ----
  void prekresliCanvas();
  void TypPrvkuComboBChange();

  // ---- session (app/relacia_form1.cpp): the top bar and the source panel are parts ----
  void updateGUI();
  void connectionClick();
  void OdpojKlienta();
  void RestartSpojenia();
  // The timers' handlers hand the tick to the session.
  void Timer3stavServeraTimer();
  void Timer1Timer();
  void Timer4Timer();
  void Retartspojenia1Click();
  // Asks for the catalogue and the connected devices (the start-up's step, and "Reštart spojenia").
  void nacitajKatalog();
  // The source panel's send, and its settings into the readings model.
  void Label17Click();
  void nastavUW();

 private:
  HornaLista* horna_ = nullptr;     // state, connect, countdown
  PanelZdrojov* zdroje_ = nullptr;  // the six sources' settings and actual values
  void vytvorHornuListu();
  void vytvorZdroje();
  // The wished fields: open while measuring, and outside a session for the prediction.
  void povolZdroje(bool zapnut);
  void vymazZobrazene();
  // "Reštart spojenia" during a session: the session goes on, its polling starts afresh.
  void RestartMerania();
  // The session's events, as the windows show them.
  void poZaciatkuRelacie();
  void poKonciRelacie();
  void poRealnychHodnotach();

 public:

  // ---- measuring (app/meranie_form1.cpp) ----
  // The instruments window and the login dialog, made after this window: the readings go to the
  // one, its "REPORT" and "KONIEC" come back here; the report takes the other's login name.
  void pripojOkna(TForm2& pristroje, TForm3& prihlasenie);
  void zobrazenieNameranychUdajov();
  void generujReport();
  // Opens a written report page; says where it lies when no program opens it.
  void otvorReport(const QString& stranka);
  QString pp1HTMLTag(const QString& tag);

  // ---- the prediction on the schema (its part, app/predpovedschemy.h) ----
  // The boxes' texts per placed meter in list order (a marked one with "!" before it): as they
  // should show now, and as the canvas drew them at its last redraw.
  QStringList textyBoxov() const;
  const QStringList& nakresleneBoxy() const;
  // The catalogue: kept per laboratory address when it arrives; when the laboratory cannot be
  // reached, the kept one, else the installed one.
  void nahradnyKatalog();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  bool eventFilter(QObject* o, QEvent* e) override;
  // A start-up sequence cut short by a failure: show it once the message loop runs.
  void ohlasPrerusenyStart(const std::exception& e);

  // The frame's controls (the Parts' design names; the window's parts and the tests find them
  // by these names).
  QWidget* klientskaPlocha = nullptr;  // client area 1129 x 652
  QMenu* fgh1 = nullptr;                // "&Možnosti"
  QAction* Retartspojenia1 = nullptr;   // "Reštart spojenia"
  QAction* N1 = nullptr;                // "&Nastavenia"
  QAction* Zavrieprogram1 = nullptr;    // "&Zavrieť program"
  QMenu* Schma1 = nullptr;              // "&Schéma"
  QAction* Novschma1 = nullptr;
  QAction* Nataschmu1 = nullptr;
  QAction* Uloischmu1 = nullptr;
  QAction* Oprogame1 = nullptr;         // "&O programe"
  QFrame* oddelovac = nullptr;          // vertical line at x 198
  QPlainTextEdit* Memo1 = nullptr;      // session log
  QPlainTextEdit* Memo2 = nullptr;
  QTimer* phpTimer = nullptr;
  QTimer* Timer4 = nullptr;
  // The catalogue and the connected devices have arrived; until then the panel offers the
  // connectors only, and "Reštart spojenia" asks for them again.
  bool katalogNacitany = false;
  // The program's models the window shows and edits.
  Relacia& relacia_;
  DokumentSchemy& schema_;
  Merania& merania_;
  OtvorenaUloha& uloha_;
  StavKatalogu& katalog_;
  NastaveniaProgramu& nastavenia_;
  TextyRozhrania& texty_;

  // ---- measuring (app/meranie_form1.cpp) ----
  QPointer<TForm2> pristroje_;
  QPointer<TForm3> prihlasenie_;
  QString menoPouzivatela() const;  // the login dialog's name field, for the report
  // "Hodnoty na schéme" (last item of "&Možnosti", checked at start, not kept in orbeta.ini):
  // while measuring, the placed meters' readings in boxes beside them on the canvas.
  QAction* HodnotyNaScheme1 = nullptr;

  // The editor's parts; the editor refers to the panel, so it goes first.
  std::unique_ptr<PanelPrvkov> panel_;
  std::unique_ptr<EditorSchemy> editor_;
  std::unique_ptr<PrikazySchemy> prikazySchemy_;
  // The menu "Úloha" (after "&O programe") and the task panel.
  std::unique_ptr<MenuUlohy> menuUlohy_;
  // After the editor: it hooks into the canvas, and lets go of it first.
  std::unique_ptr<PredpovedSchemy> predpoved_;
};

}  // namespace orb
