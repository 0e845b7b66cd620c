#include "measuring/uMeasuring.h"

namespace orb {

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TForm2"));
  setWindowTitle(QStringLiteral("Meracie prístroje"));
}

// Placeholders until the instruments window lands.
void TForm2::FormActivate() {}
void TForm2::updateUdajov(QObject*) {}
void TForm2::ClearFields() {}
void TForm2::SaveValueLClick() {}

}  // namespace orb
