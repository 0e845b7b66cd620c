#include "measuring/panelulohy.h"

#include <QScreen>
#include <QWidget>

#include "measuring/htmlulohy.h"
#include "measuring/merania.h"
#include "measuring/otvorenauloha.h"
#include "measuring/uUloha.h"
#include "measuring/uloha.h"
#include "measuring/vyhodnotenie.h"
#include "ovladace/bezpecne.h"
#include "session/relaciamodel.h"

namespace orb {

PanelUlohy::PanelUlohy(QWidget* okno, const OtvorenaUloha& uloha, const Merania& merania, const Relacia& relacia,
                       std::function<int()> vrchPlochy)
    : QObject(okno), okno_(okno), uloha_(uloha), merania_(merania), relacia_(relacia),
      vrchPlochy_(std::move(vrchPlochy)) {
  connect(&uloha_, &OtvorenaUloha::zmenena, this, bezpecne(this, &PanelUlohy::poZmeneUlohy));
  // A saved reading may complete a step; a new or restored series starts the steps again.
  connect(&merania_, &Merania::ulozeneZmenene, this, bezpecne([this] { obnov(); }));
  // While measuring, each reading is checked against the step its settings meet.
  connect(&merania_, &Merania::zobrazeneZmenene, this, bezpecne([this] { obnov(); }));
  // No live check without a session.
  connect(&relacia_, &Relacia::relaciaSkoncila, this, bezpecne([this] { obnov(); }));
}

void PanelUlohy::zobraz() {
  if (!uloha_) return;
  if (!panel_) panel_ = new TUloha(okno_);
  const QRect obrazovka = okno_->screen() ? okno_->screen()->availableGeometry()
                                          : QRect(okno_->frameGeometry().topLeft(), QSize(1 << 20, 1 << 20));
  const QRect miesto =
      miestoPaneluUlohy(okno_->frameGeometry(), panel_->frameGeometry().width(), obrazovka, vrchPlochy_());
  panel_->resize(panel_->width(), miesto.height());
  panel_->move(miesto.topLeft());
  obnov();
  panel_->show();
  panel_->raise();
}

void PanelUlohy::nastavPredpovede(std::vector<MeraneHodnoty> predpovede) {
  predpovede_ = std::move(predpovede);
  obnov();
}

void PanelUlohy::poZmeneUlohy() {
  // A closed task takes its panel away; "Zobraziť úlohu" brings the next one's back.
  if (!uloha_) {
    if (panel_) panel_->hide();
    return;
  }
  obnov();
}

void PanelUlohy::obnov() {
  if (!uloha_ || !panel_) return;
  const Uloha& u = *uloha_;
  const MeraneHodnoty* zive = relacia_.meria() ? &merania_.zobrazene() : nullptr;
  panel_->zobraz(htmlPaneluUlohy(u, vyhodnotUlohu(u, merania_.ulozene()), zive,
                                 predpovede_.size() == u.kroky.size() ? &predpovede_ : nullptr));
}

}  // namespace orb
