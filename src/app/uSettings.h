#pragma once
// Settings dialog: grid and designations on the canvas, the interface's language.
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;

namespace orb {

struct NastaveniaProgramu;  // shared/cvars.h
class TObrazok;
class TPopis;

class TForm4 : public QWidget {
  Q_OBJECT
 public:
  // Shows and changes the grid and designation settings it is given (they outlive it).
  explicit TForm4(NastaveniaProgramu& nastavenia, QWidget* parent = nullptr);

  QLabel* Label5 = nullptr;        // "Mriežka"
  QCheckBox* mriezka = nullptr;
  QLabel* Label6 = nullptr;        // ":: Označenie"
  QCheckBox* oznacenieCB = nullptr;
  TObrazok* Image4 = nullptr;      // save picture
  TPopis* Label4 = nullptr;        // ":: Ulož" on it: save and redraw
  TObrazok* Image5 = nullptr;      // cancel picture
  TPopis* Label2 = nullptr;        // "zrušiť" on it
  QComboBox* jazykCB = nullptr;    // the interface's language, kept in orbeta-okna.ini
  QLabel* LabelJazyk = nullptr;    // ":: Jazyk"
  QLabel* LabelJazykPozn = nullptr;  // shown while the choice differs from this run's language

  // Redraws the canvas (the main window's, set where the windows are made).
  std::function<void()> prekresli;

  void FormCreate();
  void Label4Click();   // save, redraw, hide
  void Image4Click();   // save, hide; the canvas shows it at its next redraw
  void zrusitClick();   // settings back into the boxes, hide

 protected:
  // Closed by the window manager (it has no title-bar buttons): the same as cancel.
  void closeEvent(QCloseEvent* e) override;

 private:
  NastaveniaProgramu& nastavenia_;
  void uloz();
  void nastavVyberJazyka();   // the kept choice into the box
  void ukazPoznamkuJazyka();
};

}  // namespace orb
