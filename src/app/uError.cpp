#include "app/uError.h"

#include <QLabel>

namespace orb {

TForm6::TForm6(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TForm6"));
  setWindowTitle(QStringLiteral("Chyba"));
  Label2 = new QLabel(QStringLiteral("Chyba č. 1"), this);
  Label4 = new QLabel(this);
  Label4->setGeometry(100, 40, 183, 39);
  Label4->setWordWrap(true);
}

void TForm6::zobraz(const QString& titulok, const QString& text) {
  show();
  raise();
  Label2->setText(titulok);
  Label4->setText(text);
}

}  // namespace orb
