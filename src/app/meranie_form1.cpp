#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "ovladace/bezpecne.h"
#include "app/dialogy.h"
#include "app/modely.h"
#include "app/orbeta.h"
#include "ovladace/ovladace.h"
#include "editor/editor.h"
#include "editor/plocha.h"
#include "measuring/report.h"
#include "measuring/uMeasuring.h"
#include "measuring/zaznam.h"
#include "session/uLogin.h"
#include "session/relaciamodel.h"
#include "session/zdroje.h"
#include "shared/cvars.h"

namespace orb {

namespace {

// The inputs of a report as the windows hold them now.
VstupyReportu vstupyReportu(const QImage& schema, const QString& u1, const QString& login, const QString& adresar) {
  VstupyReportu v;
  v.schema = schema;
  v.u1 = u1;
  v.login = login;
  v.cas = QDateTime::currentDateTime();
  v.adresar = adresar;
  return v;
}

// Opens a file in the desktop's program for it; `neotvorena` runs (later, on the GUI thread)
// when there is none or it failed.
void otvorStranku(const QString& cesta, QObject* vlastnik, std::function<void()> neotvorena) {
  // xdg-open starts the desktop's program for the page and tells by its exit code whether there
  // was one; the desktop services only say whether xdg-open could be started.
  const QString xdg = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (xdg.isEmpty()) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(cesta)) && neotvorena) neotvorena();
    return;
  }
  auto* p = new QProcess(vlastnik);
  p->setProgram(xdg);
  p->setArguments({cesta});
  p->setStandardInputFile(QProcess::nullDevice());
  p->setStandardOutputFile(QProcess::nullDevice());
  QObject::connect(p, &QProcess::errorOccurred, vlastnik, bezpecne([p, neotvorena](QProcess::ProcessError e) {
                     if (e != QProcess::FailedToStart) return;
                     p->deleteLater();
                     if (neotvorena) neotvorena();
                   }));
  QObject::connect(p, &QProcess::finished, vlastnik, bezpecne([p, neotvorena](int kod, QProcess::ExitStatus s) {
                     p->deleteLater();
                     if ((s != QProcess::NormalExit || kod != 0) && neotvorena) neotvorena();
                   }));
  p->start();
}

// A report that no program opened: where it was written, over `rodic`, with a button that
// opens its folder.
void ohlasNeotvorenyReport(QWidget* rodic, const QString& stranka) {
  const QString adresar = QDir::toNativeSeparators(QFileInfo(stranka).absolutePath());
  oznam(rodic, QCoreApplication::translate("orb::TForm1", "REPORT"),
        QCoreApplication::translate(
            "orb::TForm1",
            "Report je zapísaný v priečinku\n%1\n\nŽiadny program ho neotvoril. Otvorte v prehliadači "
            "súbor „%2“ z tohto priečinka.")
            .arg(adresar, QFileInfo(stranka).fileName()),
        QCoreApplication::translate("orb::TForm1", "Otvoriť priečinok"), [adresar] {
          // The path stays in the message whatever comes of this.
          if (reportHooks().otvor)
            reportHooks().otvor(adresar);
          else
            otvorStranku(adresar, qApp, {});
        });
}

}  // namespace

void TForm1::pripojOkna(TForm2& pristroje, TForm3& prihlasenie) {
  pristroje_ = &pristroje;
  prihlasenie_ = &prihlasenie;
  connect(&pristroje, &TForm2::reportZiadany, this, bezpecne(this, &TForm1::generujReport));
  connect(&pristroje, &TForm2::koniecZiadany, this, bezpecne(this, &TForm1::connectionClick));
}

QString TForm1::menoPouzivatela() const {
  return prihlasenie_ && prihlasenie_->Edit1 ? prihlasenie_->Edit1->text() : QString();
}

void TForm1::zobrazenieNameranychUdajov() {
  const MeraneHodnoty& h = merania_.zobrazene();
  zdroje_->zobrazSkutocne(h.zdroje);
  if (pristroje_) pristroje_->updateUdajov(h);
}

void TForm1::generujReport() {
  QString stranka;
  try {
    stranka = vytvorReport(vstupyReportu(editor_->plocha().obraz(), zdroje_->zelane(1), menoPouzivatela(), nastavenia_.pracovnyAdresar), schema_,
                           merania_, uloha_.uloha());
  } catch (const ChybaReportu& e) {
    zobrazChybuReportu(this, e.sprava());  // nothing is opened
    return;
  }
  zaznam::vystupZapisany(QStringLiteral("report"), stranka);  // notebook
  otvorReport(stranka);
}

void TForm1::otvorReport(const QString& stranka) {
  // A page that cannot be opened is no failure of the report: it lies in its folder, and the
  // user is told where.
  QWidget* rodic = oknoPouzivatela(this);
  auto neotvorena = [rodic = QPointer<QWidget>(rodic), stranka] { ohlasNeotvorenyReport(rodic, stranka); };
  if (reportHooks().otvor) {
    if (!reportHooks().otvor(stranka)) neotvorena();
    return;
  }
  otvorStranku(stranka, this, neotvorena);
}

QString TForm1::pp1HTMLTag(const QString& tag) {
  return nahradaZnacky(tag, vstupyReportu(editor_->plocha().obraz(), zdroje_->zelane(1), menoPouzivatela(), nastavenia_.pracovnyAdresar), schema_,
                       merania_, uloha_.uloha());
}

}  // namespace orb
