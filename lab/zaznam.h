#pragma once
// The laboratory's log: one line per event, printable and bounded, written whole.
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

namespace lab {

inline constexpr std::size_t kMaxRiadokLogu = 1000;  // characters of one line

// The line as it may reach the log: control characters, bytes that are not UTF-8 and invisible
// format characters escaped, at most kMaxRiadokLogu characters.
std::string riadokLogu(std::string_view text);

// Writes log lines to a descriptor. A line goes whole or, when the descriptor refuses it (a full
// disk), not at all: a line cut off on the way is ended before the next one, and when writing
// works again one line says how many were lost and why.
class ZapisovacLogu {
 public:
  explicit ZapisovacLogu(int fd) : fd_(fd) {}
  void operator()(const std::string& riadok);

 private:
  bool zapis(std::string_view s);  // under m_

  int fd_;
  std::mutex m_;
  std::size_t stratene_ = 0;  // lines not written since the last that was
  std::string dovod_;         // why the first of them was not
  bool rozpisany_ = false;    // the last line was cut off without its line break
};

}  // namespace lab
