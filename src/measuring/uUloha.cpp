/*
 * Shows the task's HTML in a text browser, works out the panel's rectangle beside the main window,
 * and holds the shared file dialog hooks.
 */
#include "measuring/uUloha.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace orb {

TUloha::TUloha(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setObjectName(QStringLiteral("TUloha"));
  setWindowTitle(tr("Úloha"));
  resize(300, 652);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  obsah = new QTextBrowser(this);
  obsah->setObjectName(QStringLiteral("obsah"));
  obsah->setOpenLinks(false);
  l->addWidget(obsah);
}

void TUloha::zobraz(const QString& html) {
  // Every 3-s reading refreshes the page: only a change is drawn, and the student's place stays.
  if (html == html_) return;
  html_ = html;
  // Read before setHtml, which returns the view to the top; setValue clamps it if the new page is
  // shorter.
  const int poloha = obsah->verticalScrollBar()->value();
  obsah->setHtml(html);
  obsah->verticalScrollBar()->setValue(poloha);
}

QRect miestoPaneluUlohy(const QRect& okno, int sirkaPanelu, const QRect& obrazovka, int vrchPlochy) {
  QRect miesto(okno.topRight() + QPoint(1, 0), QSize(sirkaPanelu, okno.height()));
  if (miesto.right() <= obrazovka.right()) return miesto;
  // Window x 0..999, panel width 300, screen ending at 1279: 1000..1299 does not fit, so it
  // becomes 980..1279 and overlaps.
  miesto.moveRight(obrazovka.right());
  // setTop keeps the bottom edge, so the panel gets shorter; the clamp keeps its top within the
  // window's height.
  if (miesto.left() <= okno.right()) miesto.setTop(std::min(std::max(vrchPlochy, okno.top()), okno.bottom()));
  return miesto;
}

DialogyUlohy& dialogyUlohy() {
  static DialogyUlohy d;
  return d;
}

}  // namespace orb
