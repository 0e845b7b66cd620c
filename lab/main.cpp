// orbeta-lab: the simulated laboratory's web service.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include <pthread.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

#include "laboratorium.h"
#include "pouzivatelia.h"
#include "sluzba.h"

namespace {

// The same text answers --help on standard output and a usage error on standard error. Defaults
// and limits named here are set elsewhere in the code, so the two must be changed together. The
// 3072 connections come from 64 MB less a quarter, 48 MB, divided by 16 KiB.
const char* kPomoc =
    "Usage:\n"
    "  orbeta-lab --data DIR [--port N] [--bind ADDR] [--cert FILE --key FILE]\n"
    "             [--request-timeout SECONDS] [--login-delay SECONDS]\n"
    "             [--max-connections-per-address N] [--memory MB]\n"
    "      Serves the laboratory of the data folder DIR over HTTP on ADDR:N\n"
    "      (default 127.0.0.1:8080; --port 0 takes a free port). The line\n"
    "      \"orbeta-lab: listening on http://ADDR:PORT\" on standard output says where.\n"
    "      DIR holds katalog.txt, nastavenia.ini, pouzivatelia.txt and w4.html.\n"
    "      --cert and --key (PEM files: the certificate chain and its private key)\n"
    "      serve HTTPS instead.\n"
    "      --request-timeout: a connection whose request has not fully arrived this\n"
    "      long after the connection could send it is dropped, and an idle\n"
    "      connection is closed after the same time (default 5).\n"
    "      --max-connections-per-address: connections open at once from one\n"
    "      address (default 64: a classroom of 30 behind one NAT).\n"
    "      --memory: memory for requests in all, in MB (default 64): bodies\n"
    "      being received take at most a quarter, the rest sets how many\n"
    "      connections may be open at once (16 KiB each: 3072); a request\n"
    "      past either limit gets 503.\n"
    "      --login-delay: after 3 failed logins for one name from one address, or\n"
    "      failed logins for 5 names from one address, the next attempt waits this\n"
    "      long, doubling with every further failure (default 1, at most 600).\n"
    "  orbeta-lab --data DIR --add-user NAME\n"
    "      Adds the user NAME, or changes their password, reading the password\n"
    "      (one line) from standard input.\n"
    "  orbeta-lab --help\n"
    "      Shows this text.\n";

// Returns the exit status for main to pass on: 2 for a wrong command line, while failures at run
// time give 1.
int chybaPouzitia(const std::string& co) {
  std::cerr << "orbeta-lab: " << co << "\n" << kPomoc;
  return 2;
}

// One line from standard input, without echo when it is a terminal.
std::string citajHeslo() {
  termios povodne{};
  // Both calls must succeed, so `povodne` holds real settings whenever they are put back below.
  // Piped input gets no prompt and no terminal changes.
  const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &povodne) == 0;
  if (terminal) {
    std::cerr << "Password: " << std::flush;
    termios bezOzveny = povodne;
    bezOzveny.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &bezOzveny);
  }
  std::string heslo;
  std::getline(std::cin, heslo);
  if (terminal) {
    // The user's Enter was not echoed either, hence the line break written by hand.
    tcsetattr(STDIN_FILENO, TCSANOW, &povodne);
    std::cerr << "\n";
  }
  // A line piped from a CRLF file would otherwise carry the carriage return into the hashed
  // password.
  if (!heslo.empty() && heslo.back() == '\r') heslo.pop_back();
  return heslo;
}

// A whole number from `od` to `po`, or nothing.
std::optional<long> citajCele(const std::string& text, long od, long po) {
  char* koniec = nullptr;
  const long v = std::strtol(text.c_str(), &koniec, 10);
  // strtol stops at the first character it cannot use, so "80x" leaves `koniec` on the x and is
  // refused. Empty text needs its own test because `koniec` then already points at the terminator.
  // On overflow strtol returns the largest or smallest long, which the range check turns away for
  // the ranges main asks for.
  if (text.empty() || *koniec != '\0' || v < od || v > po) return std::nullopt;
  return v;
}

// Seconds as a decimal number (0.001 to 86400), or nothing.
std::optional<std::chrono::milliseconds> citajSekundy(const std::string& text) {
  char* koniec = nullptr;
  const double v = std::strtod(text.c_str(), &koniec);
  // The range is written as a negated "inside" test because strtod accepts "nan", for which every
  // comparison is false.
  if (text.empty() || *koniec != '\0' || !(v >= 0.001 && v <= 86400)) return std::nullopt;
  // Adding 0.5 rounds to the nearest millisecond. The smallest accepted value, 0.001, becomes 1.5
  // and is cut to 1, so the result is never zero.
  return std::chrono::milliseconds(static_cast<long long>(v * 1000 + 0.5));
}

}  // namespace

int main(int argc, char** argv) {
  std::string data, bind = "127.0.0.1", novyPouzivatel;
  int port = 8080;
  bool pridat = false;
  lab::NastaveniaSluzby sluzbaNastavenia;
  lab::Brzda::Nastavenia brzda;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Advances the loop's own `i`, so the value is not read again as an option. False means that
    // the command line ended after the option.
    auto hodnota = [&](std::string& kam) {
      if (i + 1 >= argc) return false;
      kam = argv[++i];
      return true;
    };
    if (a == "--help" || a == "-h") {
      std::cout << kPomoc;
      return 0;
    } else if (a == "--data") {
      if (!hodnota(data)) return chybaPouzitia("--data needs a folder");
    } else if (a == "--bind") {
      if (!hodnota(bind)) return chybaPouzitia("--bind needs an address");
    } else if (a == "--cert" || a == "--key") {
      std::string subor;
      if (!hodnota(subor)) return chybaPouzitia(a + " needs a file");
      (a == "--cert" ? sluzbaNastavenia.certifikat : sluzbaNastavenia.kluc) = subor;
    } else if (a == "--request-timeout" || a == "--login-delay") {
      std::string t;
      // A missing value and a malformed one both end as nullopt and share one message.
      const auto s = hodnota(t) ? citajSekundy(t) : std::nullopt;
      if (!s) return chybaPouzitia(a + " takes a number of seconds");
      (a == "--request-timeout" ? sluzbaNastavenia.limitPoziadavky : brzda.prvaPauza) = *s;
    } else if (a == "--max-connections-per-address" || a == "--memory") {
      const bool pamat = a == "--memory";
      std::string p;
      // The range is checked before the shift by 20 that turns MB into bytes: 64 becomes 67108864.
      const auto v = hodnota(p) ? citajCele(p, pamat ? 4 : 1, pamat ? 65536 : 100000) : std::nullopt;
      if (!v) return chybaPouzitia(a + (pamat ? " takes 4 to 65536 (MB)" : " takes 1 to 100000"));
      (pamat ? sluzbaNastavenia.pamat : sluzbaNastavenia.spojeniZAdresy) =
          pamat ? static_cast<std::size_t>(*v) << 20 : static_cast<std::size_t>(*v);
    } else if (a == "--add-user") {
      if (!hodnota(novyPouzivatel)) return chybaPouzitia("--add-user needs a name");
      // A flag of its own, so that an empty name still selects this mode and is refused by the
      // name check instead of starting the server.
      pridat = true;
    } else if (a == "--port") {
      std::string p;
      if (!hodnota(p)) return chybaPouzitia("--port needs a number");
      const auto v = citajCele(p, 0, 65535);
      if (!v) return chybaPouzitia("--port takes 0 to 65535");
      port = static_cast<int>(*v);
    } else {
      return chybaPouzitia("unknown argument \"" + a + "\"");
    }
  }
  if (data.empty()) return chybaPouzitia("--data DIR is required");
  // True when exactly one of the two was given; with neither the service speaks plain HTTP.
  if (sluzbaNastavenia.certifikat.empty() != sluzbaNastavenia.kluc.empty())
    return chybaPouzitia("--cert and --key go together");
  // A first pause above the longest one lifts that limit to itself, so the limit is never the
  // smaller of the two.
  brzda.najdlhsiaPauza = std::max(brzda.najdlhsiaPauza, brzda.prvaPauza);

  if (pridat) {
    try {
      // Checked before the password is asked for, so a bad name fails without a prompt.
      // nastavHeslo checks it once more for its other callers.
      const std::string chyba = lab::Pouzivatelia::chybaMena(novyPouzivatel);
      if (!chyba.empty()) throw lab::ChybaUdajov(chyba);
      const std::string heslo = citajHeslo();
      if (heslo.empty()) throw lab::ChybaUdajov("the password is empty");
      lab::Pouzivatelia::nastavHeslo(std::filesystem::path(data) / lab::kSuborPouzivatelov, novyPouzivatel, heslo);
    } catch (const std::exception& e) {
      std::cerr << "orbeta-lab: " << e.what() << "\n";
      return 1;
    }
    std::cerr << "orbeta-lab: user " << novyPouzivatel << " saved\n";
    return 0;
  }

  // SIGINT and SIGTERM are taken by one thread, which stops the server; every other thread
  // (the server's pool included) inherits the blocked mask.
  sigset_t signaly;
  // The mask has to be in place before the laboratory and the service are built, as threads
  // inherit it at their start. A thread with the signals unblocked could receive one, and its
  // default action would end the process without zastav().
  sigemptyset(&signaly);
  sigaddset(&signaly, SIGINT);
  sigaddset(&signaly, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signaly, nullptr);
  // Writing to a connection the client has closed then fails with an error instead of ending the
  // process.
  std::signal(SIGPIPE, SIG_IGN);
  // Every connection is a file descriptor: take what the system allows this process.
  rlimit limitSuborov{};
  if (getrlimit(RLIMIT_NOFILE, &limitSuborov) == 0 && limitSuborov.rlim_cur < limitSuborov.rlim_max) {
    // A hard limit of 4096 gives 4096, an unlimited one 65536. The result of setrlimit is not
    // checked: on failure the server starts with the limit already in force.
    limitSuborov.rlim_cur = std::min<rlim_t>(limitSuborov.rlim_max, 65536);
    setrlimit(RLIMIT_NOFILE, &limitSuborov);
  }

  try {
    lab::Laboratorium laboratorium(data);
    // Set before naviaz() opens the port, so the login delays apply from the first request.
    laboratorium.nastavBrzdu(brzda);
    lab::Sluzba sluzba(laboratorium, data, lab::zapisNaStderr, sluzbaNastavenia);
    // The port really bound, which differs from `port` when that is 0; a negative number means
    // failure, with the reason in dovod().
    const int skutocny = sluzba.naviaz(bind, port);
    if (skutocny < 0) {
      std::cerr << "orbeta-lab: cannot listen on " << bind << ":" << port << ": " << sluzba.dovod() << "\n";
      return 1;
    }
    const bool ipv6 = bind.find(':') != std::string::npos;
    std::cout << "orbeta-lab: listening on " << (sluzba.tls() ? "https" : "http") << "://"
              << (ipv6 ? "[" + bind + "]" : bind) << ":" << skutocny << std::endl;
    std::thread strazca([&] {
      int s = 0;
      // sigwait takes the blocked signal in ordinary thread context, so the lines after it may use
      // streams and call the service, which a signal handler could not do.
      sigwait(&signaly, &s);
      std::cerr << "orbeta-lab: stopping (" << strsignal(s) << ")\n";
      sluzba.zastav();
    });
    // Not joined, because when serving ends without a signal this thread is still waiting and a
    // join would never return.
    strazca.detach();
    // Non-zero when it could not serve, so that a service manager restarts it.
    if (!sluzba.obsluhuj()) {
      std::cerr << "orbeta-lab: stopped serving\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "orbeta-lab: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
