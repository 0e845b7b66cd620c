#pragma once
// The commands of the menu "&Schéma" that replace or write the whole schema: "&Nová schéma",
// "&Načítať schému", "&Uložiť schému", and a schema read elsewhere put on the canvas. The file
// dialogs are hooks the tests replace.
#include <QObject>
#include <QString>

#include <functional>

#include "editor/panel.h"
#include "shared/cvars.h"

class QWidget;

namespace orb {

class DokumentSchemy;   // schema/schema.h
class EditorSchemy;     // editor/editor.h

class PrikazySchemy : public QObject {
  Q_OBJECT
 public:
  // `okno`: the dialogs' parent. Every change goes through the editor's history, one step each;
  // the element panel follows it. All of them outlive the part.
  PrikazySchemy(QWidget& okno, DokumentSchemy& schema, EditorSchemy& editor, PanelPrvkov& panel,
                const NastaveniaProgramu& nastavenia);

  void Novschma1Click();
  void Nataschmu1Click();
  void Uloischmu1Click();
  // A schema read in full made the list, as one step of the history.
  void nahradSchemu(const Schema& sloty);
  // The same, then the raster and the element list redone as after "&Načítať schému".
  void nacitajSchemu(const Schema& sloty);

 private:
  void poNacitani();

  QWidget& okno_;
  DokumentSchemy& schema_;
  EditorSchemy& editor_;
  PanelPrvkov& panel_;
  const NastaveniaProgramu& nastavenia_;
};

// The file dialogs of the schema commands. Tests replace them to choose a path without a window.
struct DialogySchemy {
  // Open dialog starting in the given folder; an empty result means cancelled.
  std::function<QString(QWidget* rodic, const QString& zaciatok)> otvor;
  // Save dialog; an empty result means cancelled.
  std::function<QString(QWidget* rodic)> uloz;
};
// Empty members use the standard file dialogs.
DialogySchemy& dialogySchemy();

// Name a schema is saved under: ".orb" is appended unless the name already ends in it.
QString nazovSuboruSchemy(const QString& zvolene);

}  // namespace orb
