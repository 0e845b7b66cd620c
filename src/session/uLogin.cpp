#include "session/uLogin.h"

#include <QLineEdit>

namespace orb {

TForm3::TForm3(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TForm3"));
  setWindowTitle(QStringLiteral("Prihlásenie"));
  Edit1 = new QLineEdit(this);
  Edit2 = new QLineEdit(this);
  Edit2->setEchoMode(QLineEdit::Password);
}

// Placeholders until the login lands.
void TForm3::FormCreate() {
  Edit1->clear();
  Edit2->clear();
}
void TForm3::Label2Click() {}
void TForm3::Label1Click() { hide(); }

}  // namespace orb
