#pragma once
// The task panel as a part of the main window: the open task's steps against the saved
// readings, the live ones while measuring and the simulated ones beside them. It follows the
// task, the readings and the session itself; the window only asks for it to be shown.
#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

#include "shared/cvars.h"

class QWidget;

namespace orb {

class Merania;
class OtvorenaUloha;
class Relacia;
class TUloha;

class PanelUlohy : public QObject {
  Q_OBJECT
 public:
  // `okno`: the window the panel stands beside and belongs to. `vrchPlochy`: the canvas's top on
  // the screen, below which the panel stays on a screen too narrow for both. The models outlive
  // the part.
  PanelUlohy(QWidget* okno, const OtvorenaUloha& uloha, const Merania& merania, const Relacia& relacia,
             std::function<int()> vrchPlochy);

  // The open task's panel in its place, shown and raised; nothing without a task.
  void zobraz();
  // The open task's steps as simulated on the schema now, one per step (empty: none).
  void nastavPredpovede(std::vector<MeraneHodnoty> predpovede);

 private:
  // Draws the page again from the models; nothing without a task or before the panel is made.
  void obnov();
  void poZmeneUlohy();

  QWidget* okno_;
  const OtvorenaUloha& uloha_;
  const Merania& merania_;
  const Relacia& relacia_;
  std::function<int()> vrchPlochy_;
  std::vector<MeraneHodnoty> predpovede_;
  QPointer<TUloha> panel_;  // made when a task is first shown
};

}  // namespace orb
