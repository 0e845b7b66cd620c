#pragma once
// The task panel: a thin tool window at the right of the main window with the task's title,
// instructions and the steps as a checklist. It exists only while a task is open.
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

class QTextBrowser;

namespace orb {

class TUloha : public QWidget {
  Q_OBJECT
 public:
  explicit TUloha(QWidget* parent = nullptr);
  QTextBrowser* obsah = nullptr;
  // Shows the page, keeping the place the user scrolled to.
  void zobraz(const QString& html);
  const QString& zobrazene() const { return html_; }

 private:
  QString html_;
};

// Where the task panel goes (global frame rectangles): beside the main window's right edge, level
// with its top and as tall. On a screen too narrow for both it stays on the screen, over the
// canvas's right edge, and then starts at the canvas's top `vrchPlochy`, below the top bar, so
// that the server's state and the remaining time stay in sight.
QRect miestoPaneluUlohy(const QRect& okno, int sirkaPanelu, const QRect& obrazovka, int vrchPlochy);

// The file dialogs of the menu "Úloha". Tests replace them to choose a path without a window;
// an empty result means cancelled.
struct DialogyUlohy {
  std::function<QString(QWidget* rodic, const QString& zaciatok)> otvor;
  std::function<QString(QWidget* rodic, const QString& navrh)> uloz;
};
// Empty members use the standard file dialogs.
DialogyUlohy& dialogyUlohy();

}  // namespace orb
