#pragma once
// Checks of a request's header section beyond what the HTTP library refuses: anything a proxy in
// front could read differently from us (where the request or its body ends) is refused.
#include <string>
#include <string_view>
#include <vector>

namespace lab {

struct Hlavicka {
  std::string_view meno, hodnota;  // as received; the value may hold a NUL
};

// Why the headers cannot be trusted (for the log), or empty. Refused: a name that is not an HTTP
// token (a blank before the colon, a folded line), a control character in a value (a bare CR),
// more than one Host, a Content-Length that is not a number or two that differ, and any
// Transfer-Encoding — the laboratory takes no chunked body, so no chunk line can be misread.
// (libmicrohttpd ends a value at a NUL and hands over nothing after it.)
std::string chybaHlaviciek(const std::vector<Hlavicka>& hlavicky);

}  // namespace lab
