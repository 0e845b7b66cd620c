#pragma once
// Error dialog: the program's one window for messages, filled by zobrazChybu.
#include <QWidget>

class QLabel;

namespace orb {

class TForm6 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm6(QWidget* parent = nullptr);
  QLabel* Label2 = nullptr;  // title
  QLabel* Label4 = nullptr;  // text
  // Shows the dialog over the main window with this title and text.
  void zobraz(const QString& titulok, const QString& text);
};

}  // namespace orb
