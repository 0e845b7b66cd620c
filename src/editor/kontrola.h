#pragma once
// The circuit check's own small window: one line per finding; choosing a line selects the
// placement it is about on the canvas.
#include <QWidget>

#include <functional>
#include <vector>

#include "schema/zapojenie.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace orb {

class DokumentSchemy;  // schema/schema.h

class TKontrola : public QWidget {
  Q_OBJECT
 public:
  explicit TKontrola(QWidget* parent = nullptr);
  QLabel* suhrn = nullptr;         // how many findings
  QListWidget* nalezy = nullptr;   // one line per finding
  // Shows these findings (the list is kept for the selection).
  void zobraz(const std::vector<Nalez>& n);
  const std::vector<Nalez>& zobrazene() const { return n_; }
  // Called with the finding chosen in the list.
  std::function<void(const Nalez&)> naVyber;

 private:
  std::vector<Nalez> n_;
};

// "Popis zapojenia": the schema in words, to be read or copied.
class TPopisZapojenia : public QWidget {
  Q_OBJECT
 public:
  // The description of this document, which outlives the window.
  TPopisZapojenia(const DokumentSchemy& schema, QWidget* parent);
  QPlainTextEdit* text = nullptr;
  // Shows the description of the schema (the caret stays where the reader left it).
  void obnov();

 private:
  const DokumentSchemy& schema_;
};

}  // namespace orb
