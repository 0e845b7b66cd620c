#include "zaznam.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "kodovanie.h"

namespace lab {

std::string riadokLogu(std::string_view text) {
  // Cut off, the line keeps room for its "...": within the limit, and the same when escaped again.
  std::string r = bezpecneDoLogu(text, kMaxRiadokLogu);
  return r.size() <= kMaxRiadokLogu ? r : bezpecneDoLogu(text, kMaxRiadokLogu - 3);
}

bool ZapisovacLogu::zapis(std::string_view s) {
  while (!s.empty()) {
    const ssize_t n = ::write(fd_, s.data(), s.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (dovod_.empty()) dovod_ = n < 0 ? std::strerror(errno) : "nothing written";
      return false;
    }
    s.remove_prefix(static_cast<std::size_t>(n));
    // Part of a line is out: it ends with a break whatever comes, so the next line starts clean.
    rozpisany_ = !s.empty();
  }
  return true;
}

void ZapisovacLogu::operator()(const std::string& riadok) {
  const std::string s = riadokLogu(riadok) + "\n";
  std::lock_guard<std::mutex> l(m_);
  if (rozpisany_ && !zapis("\n")) {
    ++stratene_;
    return;
  }
  if (stratene_ > 0) {
    const std::string sprava = "orbeta-lab: log: " + std::to_string(stratene_) + " line" + (stratene_ == 1 ? "" : "s") +
                               " not written (" + dovod_ + ")\n";
    if (!zapis(sprava)) {
      ++stratene_;
      return;
    }
    stratene_ = 0;
    dovod_.clear();
  }
  if (!zapis(s)) ++stratene_;
}

}  // namespace lab
