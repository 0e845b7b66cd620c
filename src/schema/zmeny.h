#pragma once
// Undo and redo of schema changes. Each user action that changes the placement list is one
// step; a step restores the list exactly (slot order included), its count, the used flags and
// the raster. A refused action (overlap, full schema) changes nothing and leaves no step.
#include <QString>
#include <QUndoCommand>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <vector>

#include "schema/schema.h"
#include "shared/cvars.h"

namespace orb {

// Steps kept; the oldest go first.
inline constexpr int kKrokovSpat = 1000;

// What one step restores.
struct StavSchemy {
  std::vector<umiestnenie> sloty;  // slots 1..pocetUmiestneni
  PriznakyPrvkov pouzite{};
  static StavSchemy zachyt(const DokumentSchemy& d);
  // Makes this the document's list, count and flags, and rebuilds the raster.
  void obnov(DokumentSchemy& d) const;
  bool operator==(const StavSchemy&) const = default;
};

// One user action on the schema. The action runs once, when it is recorded; undo and redo then
// only swap the states before and after it.
class ZmenaSchemy : public QUndoCommand {
 public:
  void undo() override;
  void redo() override;

 protected:
  explicit ZmenaSchemy(const QString& text) : QUndoCommand(text) {}
  // Carries out the action on the schema; it may be refused, in part or whole.
  virtual VysledokUpravy vykonaj(DokumentSchemy& d) = 0;

 private:
  friend bool zaznamenaj(QUndoStack& zasobnik, DokumentSchemy& d, std::unique_ptr<ZmenaSchemy> zmena,
                         const std::function<void(const VysledokUpravy&)>& ohlas);
  DokumentSchemy* dokument_ = nullptr;  // the document the action ran on; it outlives the stack
  StavSchemy pred_, po_;
  bool vykonana_ = false;
};

// Runs the action on the document, hands what it refused to `ohlas` (right after the action,
// before the step is pushed) and pushes it as a step when it changed the schema. True when it
// did.
bool zaznamenaj(QUndoStack& zasobnik, DokumentSchemy& d, std::unique_ptr<ZmenaSchemy> zmena,
                const std::function<void(const VysledokUpravy&)>& ohlas = {});

class PridaniePrvku : public ZmenaSchemy {
 public:
  PridaniePrvku(int idPrvku, int bunka);
 protected:
  VysledokUpravy vykonaj(DokumentSchemy& d) override;
 private:
  int id_, bunka_;
};

class PresunPrvku : public ZmenaSchemy {
 public:
  PresunPrvku(int zBunky, int doBunky);
 protected:
  VysledokUpravy vykonaj(DokumentSchemy& d) override;
 private:
  int z_, do_;
};

class OtoceniePrvku : public ZmenaSchemy {
 public:
  explicit OtoceniePrvku(int bunka);
 protected:
  VysledokUpravy vykonaj(DokumentSchemy& d) override;
 private:
  int bunka_;
};

class OdobratiePrvku : public ZmenaSchemy {
 public:
  explicit OdobratiePrvku(int bunka);
 protected:
  VysledokUpravy vykonaj(DokumentSchemy& d) override;
 private:
  int bunka_;
};

// "&Nová schéma".
class NovaSchema : public ZmenaSchemy {
 public:
  NovaSchema();
 protected:
  VysledokUpravy vykonaj(DokumentSchemy& d) override;
};

// A schema file read in full, made the list.
class NacitanieSchemy : public ZmenaSchemy {
 public:
  explicit NacitanieSchemy(const Schema& sloty);
 protected:
  VysledokUpravy vykonaj(DokumentSchemy& d) override;
 private:
  std::unique_ptr<Schema> sloty_;
};

}  // namespace orb
