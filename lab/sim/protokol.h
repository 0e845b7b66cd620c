#pragma once
// What the lab and its simulation worker say to each other over a socket: a request holds a
// netlist and the analyses to run with the vectors to send back; the reply holds those vectors
// and ngspice's own output. Each message is a 32-bit length followed by that many bytes.
#include <complex>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lab::sim {

struct Analyza {
  std::string prikaz;                // "op", "ac lin 1 50 50", "tran ..."
  std::vector<std::string> vektory;  // "v(n3)", "v41#branch", "time"
};

struct Poziadavka {
  std::vector<std::string> netlist;  // title first, ".end" last
  std::vector<Analyza> analyzy;
};

struct Vektor {
  std::vector<double> re;
  std::vector<double> im;  // empty for real vectors
};

struct Odpoved {
  // Per analysis that ran: its vectors in the order asked (empty when missing). Analyses
  // after a failed one are not run and have no entry.
  std::vector<std::vector<Vektor>> vysledky;
  std::string vystup;  // ngspice's output lines
};

// Message bodies (without the length).
std::string zakoduj(const Poziadavka& p);
std::optional<Poziadavka> dekodujPoziadavku(const std::string& s);
std::string zakoduj(const Odpoved& o);
std::optional<Odpoved> dekodujOdpoved(const std::string& s);

// Whole messages over a blocking descriptor. citajSpravu gives up at `koniecMs`
// (CLOCK_MONOTONIC milliseconds; negative = wait forever) and on end of file or error.
bool posliSpravu(int fd, const std::string& telo);
enum class Citanie { ok, koniec, cas };
Citanie citajSpravu(int fd, std::string& telo, int64_t koniecMs = -1);
int64_t terazMs();

// Largest message either side accepts.
constexpr uint32_t kMaxSprava = 64u << 20;

}  // namespace lab::sim
