/*
 * Shows the recorded sessions in an upper list and the values of one opened session in a table
 * below it. obnov fills the list from the notebook, optionally for one day. Activating a row
 * passes that session's id to otvorRelaciu, which rebuilds the lower table and remembers the id in
 * otvorena_. The three buttons go through prikaz, which reads that session again and hands it to a
 * callback set by the owner. Each of these steps opens its own reader on cesta_, so the path has
 * to be set before the first of them.
 */
#include "app/zaznamy.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ovladace/bezpecne.h"
#include "measuring/vystupy.h"
#include "measuring/ulozene.h"
#include "schema/subory.h"

namespace orb {

// ---- the sessions' list: a model, so ten thousand of them cost no widget each ----

class ModelRelacii : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;
  // The row number in the view is the index in this vector, and the activation handler relies on
  // that to find the session's id.
  std::vector<ZaznamRelacie> relacie;

  // The swap stands between the reset calls so that attached views drop their old indexes and
  // selection and ask for the row count again.
  void nastav(std::vector<ZaznamRelacie> r) {
    beginResetModel();
    relacie = std::move(r);
    endResetModel();
  }
  // A valid parent means a cell, and cells have no children in a flat table, hence 0 here and in
  // columnCount.
  int rowCount(const QModelIndex& p) const override { return p.isValid() ? 0 : static_cast<int>(relacie.size()); }
  int columnCount(const QModelIndex& p) const override { return p.isValid() ? 0 : 5; }
  QVariant headerData(int s, Qt::Orientation o, int rola) const override {
    if (o != Qt::Horizontal || rola != Qt::DisplayRole) return QAbstractTableModel::headerData(s, o, rola);
    static const char* const h[] = {
        QT_TRANSLATE_NOOP("orb::TZaznamy", "Dátum"), QT_TRANSLATE_NOOP("orb::TZaznamy", "Schéma"),
        QT_TRANSLATE_NOOP("orb::TZaznamy", "Hodnôt"), QT_TRANSLATE_NOOP("orb::TZaznamy", "Uložených"),
        QT_TRANSLATE_NOOP("orb::TZaznamy", "Úloha")};
    // The table keeps untranslated texts and each call translates them, in the context of TZaznamy
    // because this class has no Q_OBJECT of its own. Its five entries must match columnCount and
    // the cases in data.
    return QCoreApplication::translate("orb::TZaznamy", h[s]);
  }
  QVariant data(const QModelIndex& i, int rola) const override {
    if (!i.isValid() || rola != Qt::DisplayRole) return {};
    const ZaznamRelacie& r = relacie[static_cast<size_t>(i.row())];
    switch (i.column()) {
      case 0: return r.zaciatok.toLocalTime().toString(QStringLiteral("d.M.yyyy  HH:mm:ss"));
      case 1: return r.popis;
      case 2: return r.citani;
      case 3: return r.ulozenych;
      // A task "A" with the result "splnené 2 z 3 krokov" reads "A: splnené 2 z 3 krokov"; a
      // session without a task leaves the cell empty instead of showing a lone colon.
      case 4: return r.uloha.isEmpty() ? QString() : r.uloha + QStringLiteral(": ") + r.vysledokUlohy;
    }
    return {};
  }
};

TZaznamy::TZaznamy(const DokumentSchemy& program, QWidget* parent) : QWidget(parent, Qt::Window), program_(program) {
  setObjectName(QStringLiteral("TZaznamy"));
  setWindowTitle(tr("Záznamy meraní"));
  resize(900, 600);

  lenDen = new QCheckBox(tr("Len deň:"), this);
  den = new QDateEdit(QDate::currentDate(), this);
  den->setCalendarPopup(true);
  den->setDisplayFormat(QStringLiteral("d.M.yyyy"));
  // Matches the check box, which starts unchecked; its toggled handler keeps the two in step from
  // then on.
  den->setEnabled(false);
  pocetL = new QLabel(this);
  auto* hore = new QHBoxLayout;
  hore->addWidget(lenDen);
  hore->addWidget(den);
  hore->addStretch();
  hore->addWidget(pocetL);

  model_ = new ModelRelacii(this);
  zoznam = new QTableView(this);
  zoznam->setObjectName(QStringLiteral("zoznamRelacii"));
  zoznam->setModel(model_);
  zoznam->setSelectionBehavior(QAbstractItemView::SelectRows);
  zoznam->setSelectionMode(QAbstractItemView::SingleSelection);
  zoznam->setEditTriggers(QAbstractItemView::NoEditTriggers);
  zoznam->verticalHeader()->hide();
  // Fixed widths: measuring every row's text would cost as much as the rows themselves.
  zoznam->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  zoznam->horizontalHeader()->setStretchLastSection(true);
  // Only the first four columns get a width; the fifth, the task, stretches over what is left.
  for (int s = 0; s < 4; ++s) zoznam->setColumnWidth(s, QList<int>{150, 300, 70, 80}[s]);
  zoznam->setAccessibleName(tr("Relácie"));

  nadpisL = new QLabel(tr("Otvorte reláciu dvojklikom."), this);
  hodnoty = new QTableWidget(this);
  hodnoty->setObjectName(QStringLiteral("hodnotyRelacie"));
  hodnoty->setEditTriggers(QAbstractItemView::NoEditTriggers);
  hodnoty->verticalHeader()->hide();
  hodnoty->setAccessibleName(tr("Hodnoty relácie"));
  csvB = new QPushButton(tr("Exportovať CSV"), this);
  reportB = new QPushButton(tr("Report"), this);
  schemaB = new QPushButton(tr("Načítať schému"), this);
  auto* prikazy = new QHBoxLayout;
  prikazy->addWidget(nadpisL, 1);
  for (QPushButton* b : {csvB, reportB, schemaB}) {
    // Nothing is open yet; otvorRelaciu enables the buttons once it has found a session.
    b->setEnabled(false);
    prikazy->addWidget(b);
  }

  auto* dole = new QWidget(this);
  auto* dl = new QVBoxLayout(dole);
  dl->setContentsMargins(0, 0, 0, 0);
  dl->addLayout(prikazy);
  dl->addWidget(hodnoty);
  auto* delic = new QSplitter(Qt::Vertical, this);
  delic->addWidget(zoznam);
  delic->addWidget(dole);
  auto* l = new QVBoxLayout(this);
  l->addLayout(hore);
  l->addWidget(delic);

  connect(lenDen, &QCheckBox::toggled, this, bezpecne([this](bool zap) {
            den->setEnabled(zap);
            obnov();
          }));
  connect(den, &QDateEdit::dateChanged, this, bezpecne([this] {
            if (lenDen->isChecked()) obnov();
          }));
  connect(zoznam, &QTableView::activated, this, bezpecne([this](const QModelIndex& i) {
            if (i.isValid()) otvorRelaciu(model_->relacie[static_cast<size_t>(i.row())].id);
          }));
  connect(csvB, &QPushButton::clicked, this, bezpecne([this] { prikaz(0); }));
  connect(reportB, &QPushButton::clicked, this, bezpecne([this] { prikaz(1); }));
  connect(schemaB, &QPushButton::clicked, this, bezpecne([this] { prikaz(2); }));
}

TZaznamy::~TZaznamy() = default;

// With the box off, a null QDate is passed in place of a day. The lower table and otvorena_ are
// not touched, so the opened session stays usable even when the new list no longer contains it.
void TZaznamy::obnov() {
  CitacZapisnika c(cesta_);
  model_->nastav(c.relacie(lenDen->isChecked() ? den->date() : QDate()));
  pocetL->setText(tr("Relácií: %1").arg(model_->relacie.size()));
}

void TZaznamy::otvorRelaciu(qint64 id) {
  CitacZapisnika c(cesta_);
  const auto r = c.relacia(id);
  // clear drops the items and headers but keeps the table's dimensions, so the rows are removed
  // separately. This comes before the lookup result is tested, so a missing session leaves no old
  // values behind.
  hodnoty->clear();
  hodnoty->setRowCount(0);
  // 0 stands for no open session, and prikaz does nothing then.
  otvorena_ = r ? id : 0;
  for (QPushButton* b : {csvB, reportB, schemaB}) b->setEnabled(r.has_value());
  if (!r) {
    nadpisL->setText(tr("Relácia sa v zápisníku nenašla."));
    return;
  }
  const auto ulozene = c.ulozene(id);
  const auto citania = c.citania(id);
  nadpisL->setText(tr("Relácia %1, %2: %3 hodnôt, %4 uložených")
                       .arg(r->zaciatok.toLocalTime().toString(QStringLiteral("d.M.yyyy HH:mm:ss")), r->adresa)
                       .arg(citania.size())
                       .arg(ulozene.size()));
  // The columns of the report's table and of the CSV, for the session's own schema.
  std::vector<StlpecHodnot> stlpce;
  {
    // The columns depend on the schema recorded with the session, not on the one now on the
    // canvas. The temporary measurement is needed only to work them out, so it ends with this
    // block while stlpce lives on.
    const Schema schema = rozoberSchemu(r->schema).sloty;
    DocasneMeranie d(program_, schema);
    stlpce = stlpceHodnot(d.schema());
  }
  QStringList hlavicky{tr("Čas"), tr("Uložená")};
  for (const auto& s : stlpce) hlavicky << s.hlavicka;
  hodnoty->setColumnCount(static_cast<int>(hlavicky.size()));
  hodnoty->setHorizontalHeaderLabels(hlavicky);
  // One row for each saved value and each reading: 4 saved and 10 readings make 14 rows, and
  // riadok runs from 0 to 13. The rows must exist before pridaj puts items into them.
  hodnoty->setRowCount(static_cast<int>(ulozene.size() + citania.size()));
  int riadok = 0;
  // Columns 0 and 1 are the time and the saved number, so schema column k lands in k + 2. The
  // table takes ownership of the items.
  auto pridaj = [&](const QDateTime& cas, const QString& ulozena, const MeraneHodnoty& h) {
    hodnoty->setItem(riadok, 0, new QTableWidgetItem(cas.toLocalTime().toString(QStringLiteral("HH:mm:ss"))));
    hodnoty->setItem(riadok, 1, new QTableWidgetItem(ulozena));
    for (size_t k = 0; k < stlpce.size(); ++k)
      hodnoty->setItem(riadok, static_cast<int>(k) + 2, new QTableWidgetItem(hodnotaStlpca(stlpce[k], h)));
    ++riadok;
  };
  // The saved values come first with their numbers, then the readings with that cell empty; the
  // two groups are not merged by time.
  for (const auto& u : ulozene) pridaj(u.cas, QString::number(u.poradie), u.hodnoty);
  for (const auto& z : citania) pridaj(z.cas, QString(), z.hodnoty);
  hodnoty->resizeColumnsToContents();
}

// The numbers come from the button connections: 0 is CSV, 1 the report, 2 the schema. A session
// that can no longer be found, or a callback that is not set, ends the command without a message.
void TZaznamy::prikaz(int ktory) {
  if (!otvorena_) return;
  CitacZapisnika c(cesta_);
  const auto r = c.relacia(otvorena_);
  if (!r) return;
  // The schema is part of the session's record, so this case returns before the saved values are
  // read.
  if (ktory == 2) {
    if (naSchemu) naSchemu(*r);
    return;
  }
  const auto ulozene = c.ulozene(otvorena_);
  if (ktory == 0 && naCsv) naCsv(*r, ulozene);
  if (ktory == 1 && naReport) naReport(*r, ulozene);
}

}  // namespace orb
