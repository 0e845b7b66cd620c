#include "app/schemaprikazy.h"

#include <QFileDialog>

#include "app/orbeta.h"
#include "schema/schema.h"
#include "schema/subory.h"
#include "schema/zmeny.h"
#include "shared/cvars.h"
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

void TForm1::Novschma1Click() {
  zmenSchemu(std::make_unique<NovaSchema>());
  prekresliCanvas();
  updateButtons();
  updateInfoBox();
}

void TForm1::Nataschmu1Click() {
  const QString zaciatok = cv().pracovnyAdresar + QStringLiteral("/schemy");
  const auto& d = dialogySchemy();
  const QString cesta = d.otvor ? d.otvor(this, zaciatok) : QFileDialog::getOpenFileName(this, QString(), zaciatok);
  if (!cesta.isEmpty()) {
    // The file is read in full first: a failure propagates to the general error report and
    // leaves the schema on screen as it was.
    const NacitanaSchema n = citajSchemu(cesta);
    zmenSchemu(std::make_unique<NacitanieSchemy>(n.sloty));
    prekresliCanvas();
    updateButtons();
    updateInfoBox();
    if (n.vynechanych > 0)
      zobrazChybu(QStringLiteral("Načítanie schémy"),
                  QStringLiteral("Súbor obsahuje viac prvkov, než sa zmestí do schémy. Načítaných bolo prvých %1, "
                                 "zvyšných %2 bolo vynechaných.")
                      .arg(kPocetBuniek)
                      .arg(n.vynechanych));
  }
  prestavRaster();
  prekresliCanvas();
  TypPrvkuComboBChange();
}

void TForm1::Uloischmu1Click() {
  const auto& d = dialogySchemy();
  const QString zvolene = d.uloz ? d.uloz(this) : QFileDialog::getSaveFileName(this);
  if (zvolene.isEmpty()) return;
  zapisSchemu(nazovSuboruSchemy(zvolene), cv().schema);
}

}  // namespace orb
