#pragma once
// The task model: the teacher's task open now (menu "Úloha"), if any. Its steps are checked
// against the saved readings; the circuit check takes its allowed elements from it.
#include <QObject>

#include <memory>

namespace orb {

struct Uloha;  // measuring/uloha.h

class OtvorenaUloha : public QObject {
  Q_OBJECT
 public:
  explicit OtvorenaUloha(QObject* rodic = nullptr) : QObject(rodic) {}

  // The open task; null when none is open.
  const Uloha* uloha() const { return uloha_.get(); }
  explicit operator bool() const { return uloha_ != nullptr; }
  const Uloha* operator->() const { return uloha_.get(); }
  const Uloha& operator*() const { return *uloha_; }

  // Opens a task in place of the open one; null closes it. zmenena() follows either way.
  void nastav(std::shared_ptr<const Uloha> u);
  void zavri() { nastav(nullptr); }

 signals:
  void zmenena();

 private:
  std::shared_ptr<const Uloha> uloha_;
};

}  // namespace orb
