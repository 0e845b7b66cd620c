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
  // The picture only backs a caption (the caption is the button): assistive technology does
  // not see it, so the button is not listed twice. Set before the window is shown.
  void nastavPodklad(bool podklad);
  bool podklad() const { return podklad_; }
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
  bool podklad_ = false;
};

// A clickable caption with a transparent background. It is the button of its picture for the
// keyboard and for assistive technology: Tab reaches it (a mouse click does not focus it, so the
// mouse sees no change), Space or Enter acts as a click, and it is announced as a push button.
class TPopis : public QLabel {
  Q_OBJECT
 public:
  explicit TPopis(const QString& text = {}, QWidget* parent = nullptr);
  // A click from the keyboard or from assistive technology (nothing while disabled).
  void klikni();
 signals:
  void clicked();
  void doubleClicked();
 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void changeEvent(QEvent* e) override;
 private:
  bool stlaceny_ = false;
  bool ramcek_ = false;  // the focus came by the keyboard: the frame shows
  bool zrkadli_ = false;  // changeEvent is setting the palette itself
};

// Places a widget at its design position and size.
void umiestni(QWidget* w, int x, int y, int sirka, int vyska);

// A field that shows a reading: read-only, yet it takes the focus, so that the user can select
// the reading and copy it.
void poleCitania(QLineEdit* pole);
// Writes a reading into its field. The readings are rewritten every second: an unchanged one is
// left alone, so that a selection the user is copying stays. A changed one is announced to
// assistive technology, as a live region would be.
void zobrazCitanie(QLineEdit* pole, const QString& text);

}  // namespace orb
