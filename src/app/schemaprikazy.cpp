#include "app/schemaprikazy.h"

#include <QFileDialog>

#include "app/dialogy.h"
#include "editor/editor.h"
#include "editor/panel.h"
#include "schema/schema.h"
#include "schema/subory.h"
#include "schema/zmeny.h"
#include "shared/hlasenia.h"

namespace orb {

DialogySchemy& dialogySchemy() {
  static DialogySchemy d;
  return d;
}

QString nazovSuboruSchemy(const QString& zvolene) {
  if (zvolene.endsWith(QStringLiteral(".orb"), Qt::CaseInsensitive)) return zvolene;
  return zvolene + QStringLiteral(".orb");
}

PrikazySchemy::PrikazySchemy(QWidget& okno, DokumentSchemy& schema, EditorSchemy& editor, PanelPrvkov& panel,
                             const NastaveniaProgramu& nastavenia)
    : okno_(okno), schema_(schema), editor_(editor), panel_(panel), nastavenia_(nastavenia) {}

void PrikazySchemy::Novschma1Click() {
  editor_.zmenSchemu(std::make_unique<NovaSchema>());
  editor_.prekresliCanvas();
  panel_.updateButtons();
  panel_.updateInfoBox();
}

void PrikazySchemy::Nataschmu1Click() {
  const QString zaciatok = nastavenia_.pracovnyAdresar + QStringLiteral("/schemy");
  const auto& d = dialogySchemy();
  const QString cesta = d.otvor ? d.otvor(&okno_, zaciatok) : vyberSubor(&okno_, QFileDialog::AcceptOpen, QString(), zaciatok);
  if (!cesta.isEmpty()) {
    // The file is read in full first: a failure propagates to the general error report and
    // leaves the schema on screen as it was.
    const NacitanaSchema n = citajSchemu(cesta);
    nahradSchemu(n.sloty);
    if (n.vynechanych > 0) zobrazChybu(tr("Načítanie schémy"), textVynechanych(n.vynechanych));
  }
  poNacitani();
}

void PrikazySchemy::nahradSchemu(const Schema& sloty) {
  editor_.zmenSchemu(std::make_unique<NacitanieSchemy>(sloty));
  editor_.prekresliCanvas();
  panel_.updateButtons();
  panel_.updateInfoBox();
}

void PrikazySchemy::nacitajSchemu(const Schema& sloty) {
  nahradSchemu(sloty);
  poNacitani();
}

void PrikazySchemy::poNacitani() {
  schema_.prestavRaster();
  editor_.prekresliCanvas();
  panel_.TypPrvkuComboBChange();
}

void PrikazySchemy::Uloischmu1Click() {
  const auto& d = dialogySchemy();
  // An existing file is replaced without a question. Qt would ask only when the chosen name
  // exists as typed, not for the name with ".orb" added: never asking is the same for both.
  const QString zvolene =
      d.uloz ? d.uloz(&okno_)
             : vyberSubor(&okno_, QFileDialog::AcceptSave, QString(), QString(), QString(),
                          QFileDialog::DontConfirmOverwrite);
  if (zvolene.isEmpty()) return;
  zapisSchemu(nazovSuboruSchemy(zvolene), schema_.sloty());
}

}  // namespace orb
