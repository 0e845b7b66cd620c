#pragma once
// Small controls shared by the windows: a picture that acts as a button and a caption label
// lying on it. Both report clicks, so that picture and caption can carry the same action.
#include <QLabel>
#include <QPixmap>

class QLineEdit;

namespace orb {

// A clickable picture.
class TObrazok : public QLabel {
  Q_OBJECT
 public:
  explicit TObrazok(QWidget* parent = nullptr);
 signals:
  void clicked();        // pressed and released inside with the left button
  void doubleClicked();
  void released();       // any mouse button released over the picture
 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
 private:
  bool stlaceny_ = false;
};

// A clickable caption with a transparent background.
class TPopis : public QLabel {
  Q_OBJECT
 public:
  explicit TPopis(const QString& text = {}, QWidget* parent = nullptr);
 signals:
  void clicked();
  void doubleClicked();
 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
 private:
  bool stlaceny_ = false;
};

// Places a widget at its design position and size.
void umiestni(QWidget* w, int x, int y, int sirka, int vyska);

// A field that shows a reading: read-only, yet it takes the focus, so that the user can select
// the reading and copy it.
void poleCitania(QLineEdit* pole);
// Writes a reading into its field. The readings are rewritten every second: an unchanged one is
// left alone, so that a selection the user is copying stays.
void zobrazCitanie(QLineEdit* pole, const QString& text);

}  // namespace orb
