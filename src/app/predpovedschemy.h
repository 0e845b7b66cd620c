#pragma once
// The prediction on the schema, a part of the main window: the item "Predpoveď na schéme" in
// "&Možnosti", the requests when the schema, the sources' settings, the catalogue or the open
// task change, the meters' boxes on the canvas and the hint line under it, "Vytvoriť úlohu zo
// simulácie…"; and the catalogue kept per laboratory address for a run without the laboratory.
#include <QObject>
#include <QAction>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QWidget>
#include <QString>
#include <QStringList>

#include <vector>

#include "measuring/hodnotyschemy.h"
#include "schema/zapojenie.h"

namespace orb {

class DokumentSchemy;   // schema/schema.h
class EditorSchemy;     // editor/editor.h
class Merania;          // measuring/merania.h
class OtvorenaUloha;    // measuring/otvorenauloha.h
class PanelUlohy;       // measuring/panelulohy.h
class PanelZdrojov;     // session/zdroje.h
class Predpoved;        // measuring/predpoved.h
class PredpovedKrokov;
class Relacia;          // session/relaciamodel.h
struct MeraneHodnoty;
struct NastaveniaProgramu;
struct StavKatalogu;

class PredpovedSchemy : public QObject {
  Q_OBJECT
 public:
  // Its item goes last into `moznosti`; the hint line and the catalogue's note in the top bar
  // go into the client area `plocha`. `hodnotyNaScheme` ("Hodnoty na schéme") says whether the
  // readings show in the boxes.
  PredpovedSchemy(QWidget& plocha, QMenu& moznosti, const QAction& hodnotyNaScheme, Relacia& relacia,
                  DokumentSchemy& schema, Merania& merania, OtvorenaUloha& uloha, StavKatalogu& katalog,
                  const NastaveniaProgramu& nastavenia, EditorSchemy& editor, PanelZdrojov& zdroje,
                  PanelUlohy& panelUlohy);
  ~PredpovedSchemy() override;

  // "Predpoveď na schéme" is checked.
  bool zapnuta() const;
  // Asks for a prediction when the schema, the sources' settings or the catalogue changed.
  void poziadaj();
  // The open task's steps predicted on the schema as it is now, handed to the task panel.
  void poziadajUlohy();

  // The boxes' texts per placed meter in list order (a marked one with "!" before it): as they
  // should show now, and as the canvas drew them at its last redraw.
  QStringList textyBoxov() const;
  const QStringList& nakresleneBoxy() const { return nakreslene_; }
  // Draws the boxes on the freshly drawn canvas (the last step of its redraw).
  void nakresliBoxy(QImage& platno, const QFont& pismo);
  // The hint line, and a redraw when the boxes would show something else than they do.
  void obnovBoxy();
  // The circuit check's findings and, outside a session, what the prediction adds.
  std::vector<Nalez> nalezyKontroly() const;

  // "Úloha" → "Vytvoriť úlohu zo simulácie…": the steps' settings and the tolerance asked for,
  // the steps predicted in turn, then the task written.
  void VytvoritUlohuZoSimulacieClick();

  // The laboratory's catalogue has arrived: kept for a run without it.
  void ulozKatalogLaboratoria();
  // The laboratory cannot be reached: its kept catalogue, else the installed one, and the note
  // in the top bar.
  void nahradnyKatalog();

 private:
  void predpovedPrisla(quint64 poradie, const MeraneHodnoty& hodnoty, const QString& chyba);
  void predpovedeKrokovPrisli(const std::vector<MeraneHodnoty>& hodnoty, const QString& chyba, int krok);
  // A meter's box: outside a session its prediction, in a session its reading beside the
  // prediction (marked beyond the tolerance), or the reading alone without predictions.
  BoxNaScheme boxMeraca(int id) const;
  void obnovUpozornenie();

  QWidget& plocha_;
  const QAction& hodnotyNaScheme_;
  Relacia& relacia_;
  DokumentSchemy& schema_;
  Merania& merania_;
  OtvorenaUloha& uloha_;
  StavKatalogu& katalog_;
  const NastaveniaProgramu& nastavenia_;
  EditorSchemy& editor_;
  PanelZdrojov& zdroje_;
  PanelUlohy& panelUlohy_;

  QAction* PredpovedNaScheme1 = nullptr;    // "Predpoveď na schéme", after "Hodnoty na schéme"
  QLabel* upozorneniePredpovede = nullptr;  // the hint line naming the meters that disagree
  QLabel* zdrojKatalogu = nullptr;          // top bar: a kept or installed catalogue in use
  double toleranciaPredpovede = 5;          // % ("Predpoved/tolerancia" in orbeta-okna.ini)
  QStringList nakreslene_;                  // the boxes' texts at the last redraw

  Predpoved* predpoved = nullptr;  // made with the first prediction
  QString vstupPredpovede;         // what it was asked for (schema, sources, catalogue)
  int umiestneneZdroje = -1;       // bit i-1: source i placed, at the last request

  PredpovedKrokov* predpovedUlohy = nullptr;  // the task from the simulation
  double toleranciaUlohy = 5;

  PredpovedKrokov* predpovedPanelu = nullptr;  // the task panel's steps
  QString vstupPredpovediUlohy;                // what they were asked for (task, schema, catalogue)
};

}  // namespace orb
