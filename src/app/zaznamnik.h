#pragma once
// The notebook's adapter: hears the session's events (measuring/zaznam.h), gives the notebook
// what it records, and offers what it kept: "Nová séria", "Záznamy meraní", and after an
// unclean exit the schema and the saved readings back.
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

#include "measuring/zapisnik.h"

class QAction;

namespace orb {

struct Modely;
class TPopis;
class TZaznamy;

class Zaznamnik : public QObject {
  Q_OBJECT
 public:
  // What the notebook asks of the main window.
  struct Napojenie {
    // A schema read in full made the list, as one step of the history; the element list follows.
    std::function<void(const Schema& sloty)> nahradSchemu;
    // Opens a written report page.
    std::function<void(const QString& stranka)> otvorReport;
    // The login dialog's name field, for the list of sessions.
    std::function<QString()> menoPouzivatela;
  };
  // Adds its menu items to the main window (its "Úloha" and "&Možnosti" menus and its top bar,
  // found by their design names) and takes the events of the session and of the models; the
  // notebook itself opens with spusti().
  Zaznamnik(Modely& modely, QWidget* okno, Napojenie napojenie, QString cesta, QObject* rodic = nullptr);
  ~Zaznamnik() override;

  // Opens the notebook on its own thread; otvoreny() follows.
  void spusti();
  Zapisnik& zapisnik() { return zapisnik_; }

  QAction* NovaSeria1 = nullptr;     // "Nová séria", the last item of "Úloha"
  QAction* ZaznamyMerani1 = nullptr; // "Záznamy meraní", the last item of "&Možnosti"
  TPopis* obnovaL = nullptr;         // the top bar's offer after an unclean exit
  TZaznamy* zaznamy = nullptr;       // made at its first use
  std::optional<Obnova> obnova;      // what the offer restores

  void NovaSeriaClick();
  // The schema (one step of the history) and the saved readings back.
  void ObnovitClick();
  void ZaznamyClick();
  // The close's note about saved readings not yet in a report or CSV; a message box unless
  // replaced (tests record instead).
  std::function<void(const QString&)> oznam;

 signals:
  void otvoreny();

 private:
  void poOtvoreni(const Otvorenie& o);
  void ulozUlohu();
  void csvRelacie(const ZaznamRelacie& r, const std::vector<ZaznamUlozenej>& u);
  void reportRelacie(const ZaznamRelacie& r, const std::vector<ZaznamUlozenej>& u);
  Modely& modely_;
  QString cesta_;
  QPointer<QWidget> okno_;
  Napojenie napojenie_;
  Zapisnik zapisnik_;
  bool relacia_ = false;
  int neodovzdanych_ = 0;  // readings saved since the last report or CSV
};

}  // namespace orb
