/*
 * Two tool windows report on the schema: one lists the check's findings, the other describes the
 * circuit as text. Neither follows the schema by itself; the caller passes fresh findings or asks
 * for a refresh after a change. Choosing a finding goes back to the caller through a replaceable
 * callback.
 */
#include "editor/kontrola.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ovladace/bezpecne.h"
#include "schema/zapojenie.h"

namespace orb {

TKontrola::TKontrola(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setObjectName(QStringLiteral("TKontrola"));
  setWindowTitle(tr("Kontrola zapojenia"));
  resize(520, 220);
  auto* l = new QVBoxLayout(this);
  suhrn = new QLabel(this);
  suhrn->setObjectName(QStringLiteral("suhrn"));
  nalezy = new QListWidget(this);
  nalezy->setObjectName(QStringLiteral("nalezy"));
  nalezy->setAccessibleName(tr("Upozornenia"));
  l->addWidget(suhrn);
  l->addWidget(nalezy);
  connect(nalezy, &QListWidget::currentRowChanged, this, bezpecne([this](int riadok) {
            // The row is -1 when nothing is current, and naVyber may be unset, so both are tested
            // before the call.
            if (riadok >= 0 && riadok < static_cast<int>(n_.size()) && naVyber) naVyber(n_[riadok]);
          }));
}

void TKontrola::zobraz(const std::vector<Nalez>& n) {
  // Row i of the list stands for n_[i], so both are replaced together.
  n_ = n;
  {
    const QSignalBlocker ticho(nalezy);  // refilling is no choice of the user's
    nalezy->clear();
    for (const Nalez& x : n_) nalezy->addItem(x.text);
  }
  suhrn->setText(n_.empty() ? tr("Zapojenie je bez upozornení.")
                            : tr("Upozornenia: %1").arg(n_.size()));
}

TPopisZapojenia::TPopisZapojenia(const DokumentSchemy& schema, QWidget* parent)
    : QWidget(parent, Qt::Tool), schema_(schema) {
  setObjectName(QStringLiteral("TPopisZapojenia"));
  setWindowTitle(tr("Popis zapojenia"));
  resize(640, 360);
  auto* l = new QVBoxLayout(this);
  text = new QPlainTextEdit(this);
  text->setObjectName(QStringLiteral("text"));
  text->setReadOnly(true);
  // Read-only, yet the keyboard moves the caret and selects, so the text can be copied.
  text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text->setAccessibleName(tr("Popis zapojenia"));
  l->addWidget(text);
  // Focus given to the window lands in the text, ready for the caret keys.
  setFocusProxy(text);
}

void TPopisZapojenia::obnov() {
  const QString t = popisZapojenia(schema_);
  // Unchanged text is left alone, which also keeps the user's selection.
  if (t == text->toPlainText()) return;
  const int poloha = text->textCursor().position();
  const int posun = text->verticalScrollBar()->value();
  text->setPlainText(t);
  QTextCursor c = text->textCursor();
  // A caret at 120 in a text now 80 long goes to 80.
  c.setPosition(std::min(poloha, static_cast<int>(t.size())));
  text->setTextCursor(c);
  // Scrolling comes last, since setting the cursor can scroll the view.
  text->verticalScrollBar()->setValue(posun);
}

}  // namespace orb
