#include "editor/kontrola.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "app/bezpecne.h"

namespace orb {

TKontrola::TKontrola(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setObjectName(QStringLiteral("TKontrola"));
  setWindowTitle(QStringLiteral("Kontrola zapojenia"));
  resize(520, 220);
  auto* l = new QVBoxLayout(this);
  suhrn = new QLabel(this);
  suhrn->setObjectName(QStringLiteral("suhrn"));
  nalezy = new QListWidget(this);
  nalezy->setObjectName(QStringLiteral("nalezy"));
  l->addWidget(suhrn);
  l->addWidget(nalezy);
  connect(nalezy, &QListWidget::currentRowChanged, this, bezpecne([this](int riadok) {
            if (riadok >= 0 && riadok < static_cast<int>(n_.size()) && naVyber) naVyber(n_[riadok]);
          }));
}

void TKontrola::zobraz(const std::vector<Nalez>& n) {
  n_ = n;
  {
    const QSignalBlocker ticho(nalezy);  // refilling is no choice of the user's
    nalezy->clear();
    for (const Nalez& x : n_) nalezy->addItem(x.text);
  }
  suhrn->setText(n_.empty() ? QStringLiteral("Zapojenie je bez upozornení.")
                            : QStringLiteral("Upozornenia: %1").arg(n_.size()));
}

}  // namespace orb
