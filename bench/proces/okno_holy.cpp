// The yardstick for the start-up benchmark: a bare Qt main window of the program's size with a
// menu bar like the program's, and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow okno;
  auto* plocha = new QWidget(&okno);
  plocha->setFixedSize(1129, 652);
  okno.setCentralWidget(plocha);
  QMenu* program = okno.menuBar()->addMenu(QStringLiteral("&Program"));
  program->addAction(QStringLiteral("Reštart spojenia"));
  program->addAction(QStringLiteral("Nastavenia"));
  program->addSeparator();
  program->addAction(QStringLiteral("Zavrieť program"));
  QMenu* schema = okno.menuBar()->addMenu(QStringLiteral("&Schéma"));
  schema->addAction(QStringLiteral("Nová schéma"));
  schema->addAction(QStringLiteral("Načítať schému"));
  schema->addAction(QStringLiteral("Uložiť schému"));
  okno.menuBar()->addAction(QStringLiteral("&O programe"));
  okno.setFixedSize(okno.sizeHint());
  okno.show();
  return app.exec();
}
