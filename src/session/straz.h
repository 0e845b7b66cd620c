#pragma once
// The sources' trips. The laboratory switches a source off when its current goes over the
// limit and then reports it at about 0 V; nothing else tells the client. A placed source whose
// setting is above 0 and that reads about 0 twice in a row has tripped (one such reading may
// still be from before a new setting took effect). Window-free.
#include <QString>

#include <array>
#include <vector>

namespace orb {

class StrazZdrojov {
 public:
  // The settings of the sources 1..6 (U1 U2 U3 Us1 Us2 Us3) just sent (zelaneHodnoty; an empty
  // one is not watched). The laboratory switches a tripped source on for a setting within its
  // limit: every source is watched afresh.
  void nastavenia(const std::array<QString, 7>& zelane);
  // One reading of the sources' actual values. Returns the sources that tripped with this
  // reading: each trip once.
  std::vector<int> citanie(const std::array<QString, 7>& skutocne);
  // Has source i (1..6) tripped and not come back since?
  bool vypnuty(int i) const { return i >= 1 && i <= 6 && vypnute_[i]; }
  // The session has ended: nothing is watched until the next settings.
  void odznova();

 private:
  std::array<QString, 7> zelane_;
  std::array<int, 7> nulovych_{};
  std::array<bool, 7> vypnute_{};
};

}  // namespace orb
