#pragma once
// "Záznamy meraní": the notebook's sessions, newest first, searchable by day; one session
// opens into its readings, and its saved readings make a report or a CSV again, or its schema
// goes back onto the canvas. What the commands do is given from outside (the notebook's
// adapter), so this window only reads the notebook.
#include <QWidget>

#include <functional>
#include <vector>

#include "measuring/zapisnik.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;

namespace orb {

class DokumentSchemy;
class DokumentSchemy;
class ModelRelacii;

class TZaznamy : public QWidget {
  Q_OBJECT
 public:
  // `program`: the program's schema document, whose catalogue a stored session's schema is read
  // against.
  explicit TZaznamy(const DokumentSchemy& program, QWidget* parent = nullptr);
  ~TZaznamy() override;

  // The notebook's file (read afresh at every obnov()).
  void nastavCestu(const QString& cesta) { cesta_ = cesta; }
  // The sessions again, from the notebook as it is now.
  void obnov();
  // Opens one session's readings (the list's double click).
  void otvorRelaciu(qint64 id);
  qint64 otvorena() const { return otvorena_; }

  // The commands on the open session.
  std::function<void(const ZaznamRelacie&, const std::vector<ZaznamUlozenej>&)> naCsv;
  std::function<void(const ZaznamRelacie&, const std::vector<ZaznamUlozenej>&)> naReport;
  std::function<void(const ZaznamRelacie&)> naSchemu;

  QCheckBox* lenDen = nullptr;      // "Len deň:"
  QDateEdit* den = nullptr;
  QLabel* pocetL = nullptr;
  QTableView* zoznam = nullptr;     // the sessions
  QLabel* nadpisL = nullptr;        // the open session
  QTableWidget* hodnoty = nullptr;  // its readings
  QPushButton* csvB = nullptr;      // "Exportovať CSV"
  QPushButton* reportB = nullptr;   // "Report"
  QPushButton* schemaB = nullptr;   // "Načítať schému"

 private:
  void prikaz(int ktory);
  const DokumentSchemy& program_;
  QString cesta_;
  ModelRelacii* model_ = nullptr;
  qint64 otvorena_ = 0;
};

}  // namespace orb
