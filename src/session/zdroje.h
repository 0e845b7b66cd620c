#pragma once
// The main window's source panel: the wished and actual values of the six sources on two tabs,
// "odoslať vstupy", and a mark beside a source that has tripped. It sends the settings through
// the session model and keeps them in the readings model.
#include <QObject>
#include <QString>

#include <array>

#include "session/straz.h"
#include "siete/sloty.h"

class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;

namespace orb {

class DokumentSchemy;
class Merania;
class Relacia;
class TObrazok;
class TPopis;

class PanelZdrojov : public QObject {
  Q_OBJECT
 public:
  // Made on the client area, at the panel's places; the models outlive it.
  PanelZdrojov(QWidget* klientskaPlocha, Relacia& relacia, Merania& merania, const DokumentSchemy& schema);

  // "odoslať vstupy" and Enter in a wished field: in a session the settings go to the
  // laboratory; in any case they are the ones the prediction follows (nastaveniaZmenene).
  void Label17Click();
  // The wished fields' texts, checked, into the readings model.
  void nastavUW();
  // The wished fields of the placed sources open (zapnut), every other one closes; a source
  // that has left the schema takes its text along.
  void povolZdroje(bool zapnut);
  // The send buttons, usable while measuring.
  void povolOdoslanie(bool zapnut);
  // After each reading of the session: the trips' marks, and one message per trip.
  void skontrolujZdroje();
  // The session's end (and before new settings): no marks, nothing watched.
  void zabudniVypnutia();
  // Source i's (1..6) wished text as typed.
  QString zelane(int zdroj) const;
  // The sources' actual values (1..6) in their fields.
  void zobrazSkutocne(const std::array<QString, siete::kZdrojov + 1>& skutocne);
  // Every field emptied (the session has ended).
  void vymaz();
  // The direct-current tab in front.
  void zobrazJednosmerne();
  // The captions as the interface's start writes them.
  void nastavTexty();

 signals:
  // A wished field edited, or the settings sent.
  void nastaveniaZmenene();

 private:
  void vytvorZalozku(QWidget* zalozka, int prvyZdroj, int xPopisu, int sirkaObrazka, QLabel*& zadaneL,
                     QLabel*& skutocneL, TObrazok*& obrazok, TPopis*& tlacidlo);

  Relacia& relacia_;
  Merania& merania_;
  const DokumentSchemy& schema_;  // which sources are placed
  // One source's controls: its wished and actual value, and its trip mark.
  struct Zdroj {
    QLineEdit* zelane = nullptr;
    QLineEdit* skutocne = nullptr;
    QLabel* vypnuty = nullptr;
  };
  std::array<Zdroj, siete::kZdrojov + 1> zdroje_{};  // by slot 1..6: U1 U2 U3 Us1 Us2 Us3
  QLabel* Label6 = nullptr;        // "Nastavenie U zdrojov"
  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;    // "jednosmerné"
  QWidget* TabSheet2 = nullptr;    // "striedavé"
  QLabel* Label15 = nullptr;       // "zadané" (DC)
  QLabel* Label16 = nullptr;       // "skutočné" (DC)
  QLabel* Label22 = nullptr;       // "zadané" (AC)
  QLabel* Label23 = nullptr;       // "skutočné" (AC)
  TObrazok* Image15 = nullptr;     // DC send picture
  TPopis* Label17 = nullptr;       // "odoslať vstupy" (DC)
  TObrazok* Image17 = nullptr;     // AC send picture
  TPopis* Label21 = nullptr;       // "odoslať vstupy" (AC)
  StrazZdrojov straz_;
};

}  // namespace orb
