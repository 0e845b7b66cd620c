#include <QLineEdit>
#include <QTabWidget>

#include "app/orbeta.h"

namespace orb {

// Placeholders until the source inputs land.
void TForm1::vytvorZdroje() {
  PageControl1 = new QTabWidget(klientskaPlocha);
  PageControl1->setGeometry(4, 484, 190, 173);
  TabSheet1 = new QWidget;
  TabSheet2 = new QWidget;
  PageControl1->addTab(TabSheet1, QStringLiteral("jednosmerné"));
  PageControl1->addTab(TabSheet2, QStringLiteral("striedavé"));
  for (QLineEdit** e : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6})
    *e = new QLineEdit(TabSheet1);
  for (QLineEdit** e : {&Edit7, &Edit8, &Edit9, &Edit10, &Edit11, &Edit12})
    *e = new QLineEdit(TabSheet2);
}
void TForm1::Label17Click() {}
void TForm1::nastavUW() {}

}  // namespace orb
