#include <QAction>
#include <QDateTime>
#include <QDesktopServices>
#include <QLineEdit>
#include <QUrl>

#include "app/okna.h"
#include "app/orbeta.h"
#include "app/ovladace.h"
#include "editor/canvas.h"
#include "editor/plocha.h"
#include "measuring/hodnotyschemy.h"
#include "measuring/report.h"
#include "measuring/uMeasuring.h"
#include "session/uLogin.h"
#include "session/relaciamodel.h"
#include "shared/cvars.h"

namespace orb {

namespace {

// The inputs of a report as the windows hold them now.
VstupyReportu vstupyReportu(TForm1* f) {
  VstupyReportu v;
  if (f->Plocha) v.schema = f->Plocha->obraz();
  if (f->Edit1) v.u1 = f->Edit1->text();
  if (auto* login = okna().Form3; login && login->Edit1) v.login = login->Edit1->text();
  v.cas = QDateTime::currentDateTime();
  return v;
}

}  // namespace

void TForm1::zobrazenieNameranychUdajov() {
  const auto& z = cv().zobrazeneHodnoty.zdroje;
  // The actual-value fields of the sources 1..6 (U1 U2 U3 Us1 Us2 Us3).
  QLineEdit* const skutocne[siete::kZdrojov + 1] = {nullptr, Edit2, Edit5, Edit4, Edit8, Edit9, Edit11};
  for (int i = 1; i <= siete::kZdrojov; ++i)
    if (skutocne[i]) zobrazCitanie(skutocne[i], z[i]);
  if (auto* f = okna().Form2) f->updateUdajov(this);
}

void TForm1::generujReport() {
  QString stranka;
  try {
    stranka = vytvorReport(vstupyReportu(this));
  } catch (const ChybaReportu& e) {
    zobrazChybuReportu(this, e.sprava());  // nothing is opened
    return;
  }
  // A page that cannot be opened is no failure of the report: it lies in its folder.
  if (reportHooks().otvor)
    reportHooks().otvor(stranka);
  else
    QDesktopServices::openUrl(QUrl::fromLocalFile(stranka));
}

QString TForm1::pp1HTMLTag(const QString& tag) { return nahradaZnacky(tag, vstupyReportu(this)); }

bool TForm1::hodnotyNaScheme() const {
  return Relacia::meria() && HodnotyNaScheme1 && HodnotyNaScheme1->isChecked();
}

void TForm1::nakresliHodnotyNaScheme(const QFont& pismo) {
  const auto& z = cv().zobrazeneHodnoty;
  zobrazeneNaScheme = hodnotyNaScheme() ? textyNaScheme(z) : QStringList();
  if (hodnotyNaScheme() && Plocha) kresliHodnotyNaScheme(Plocha->obraz(), pismo, z);
}

void TForm1::obnovHodnotyNaScheme() {
  const QStringList nove = hodnotyNaScheme() ? textyNaScheme(cv().zobrazeneHodnoty) : QStringList();
  if (nove == zobrazeneNaScheme || !Plocha) return;
  // Remembered before the redraw: a picture that cannot be read was reported when the schema
  // was drawn, and is not reported again with every reading.
  zobrazeneNaScheme = nove;
  try {
    prekresliCanvas();
  } catch (const ChybaObrazka&) {
  }
}

}  // namespace orb
