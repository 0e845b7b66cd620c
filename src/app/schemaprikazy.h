#pragma once
// The file dialogs of the schema commands. Tests replace them to choose a path without a window.
#include <QString>

#include <functional>

class QWidget;

namespace orb {

struct DialogySchemy {
  // Open dialog starting in the given folder; an empty result means cancelled.
  std::function<QString(QWidget* rodic, const QString& zaciatok)> otvor;
  // Save dialog; an empty result means cancelled.
  std::function<QString(QWidget* rodic)> uloz;
};
// Empty members use the standard file dialogs.
DialogySchemy& dialogySchemy();

// Name a schema is saved under: ".orb" is appended unless the name already ends in it.
QString nazovSuboruSchemy(const QString& zvolene);

}  // namespace orb
