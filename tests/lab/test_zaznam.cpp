// The laboratory's log lines: printable, bounded, and written whole or said to be lost.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "kodovanie.h"
#include "zaznam.h"

namespace {

// Checking UTF-8 first matters: in valid text every byte of a multi-byte character is 0x80 or
// above, so the byte loop can't mistake one for a control character.
bool tlacitelne(const std::string& s) {
  if (!lab::jeUtf8(s)) return false;
  // Unsigned, because where char is signed the bytes of "á" would be negative and count as below
  // 0x20.
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7F) return false;
  return s.find("\xC2\x85") == std::string::npos && s.find("\xE2\x80\xAE") == std::string::npos;
}

TEST(Zaznam, HostileTextBecomesOnePrintableBoundedLine) {
  struct {
    const char* nazov;
    std::string text, obsahuje;
  } pripady[] = {
      {"escape sequence and CR LF", "GET\x1b[2J\r\nX", "GET\\x1B[2J\\x0D\\x0AX"},
      {"bytes that are not UTF-8", "a\xff\xfe\xc3", "a\\xFF\\xFE\\xC3"},
      {"C1 control and a direction mark", "a\xC2\x85z\xE2\x80\xAEz", "a\\u0085z\\u202Ez"},
      {"letters with diacritics stay", "Laboratórium je preťažené", "Laboratórium je preťažené"},
      {"15 000 bytes", std::string(15000, 'G'), std::string(997, 'G') + "..."},
      {"escapes up to the end", std::string(2000, '\x01'), "\\x01..."},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazov);
    const std::string r = lab::riadokLogu(p.text);
    EXPECT_TRUE(tlacitelne(r)) << r;
    EXPECT_LE(r.size(), lab::kMaxRiadokLogu);
    // The search also pins where the cut falls: in the last case a line ending in half an escape,
    // such as "\x0...", would not match.
    EXPECT_NE(r.find(p.obsahuje), std::string::npos) << r;
    EXPECT_EQ(lab::riadokLogu(r), r) << "escaping twice changes nothing";
  }
}

// A log that refuses writes (a full disk; here a full pipe) loses whole lines, and says so once
// writing works again.
TEST(Zaznam, LinesThatCannotBeWrittenAreCountedAndSaidOnce) {
  int p[2];
  ASSERT_EQ(::pipe2(p, O_NONBLOCK), 0);
  lab::ZapisovacLogu log(p[1]);
  const std::string vypln(4096, 'x');
  // O_NONBLOCK makes write return -1 once the pipe is full, which ends the loop; a blocking pipe
  // would hang here.
  while (::write(p[1], vypln.data(), vypln.size()) > 0) {
  }
  log("prvý");
  log("druhý");
  char buf[4096];
  // Empties the pipe of filler, so the next log call has room.
  while (::read(p[0], buf, sizeof buf) > 0) {
  }
  log("tretí");
  std::string citane;
  for (ssize_t n; (n = ::read(p[0], buf, sizeof buf)) > 0;) citane.append(buf, static_cast<std::size_t>(n));
  // The count covers "prvý" and "druhý", and the notice must come before the line that got
  // through.
  EXPECT_EQ(citane, "orbeta-lab: log: 2 lines not written (Resource temporarily unavailable)\ntretí\n");
  ::close(p[0]);
  ::close(p[1]);
}

}  // namespace
