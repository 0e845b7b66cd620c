#pragma once
// Form fields as a browser or the client sends them: "name=value&…", URL-encoded.
#include <map>
#include <string>
#include <string_view>

namespace lab {

// "+" is a blank, "%XX" a byte; a "%" without two hex digits stays as it is.
std::string odkodujFormular(std::string_view s);

// Adds every field of the body to `polia` (a name may repeat; a piece without "=" has an empty value).
void rozoberFormular(std::string_view telo, std::multimap<std::string, std::string>& polia);

}  // namespace lab
