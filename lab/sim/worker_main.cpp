// orbeta-labsim: the laboratory's simulation worker. Runs ngspice for one request at a time,
// reading requests from descriptor 3 and answering there. ngspice keeps global state and can
// abort its process, so the lab runs it here and starts a new worker when this one dies.
#include <ngspice/sharedspice.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "protokol.h"

namespace {

std::string g_vystup;

int naVystup(char* text, int, void*) {
  if (!text) return 0;
  std::string s = text;
  // Lines arrive as "stdout ..." / "stderr ..."; blank ones carry nothing.
  if (s == "stdout" || s == "stdout " || s == "stderr" || s == "stderr ") return 0;
  g_vystup += s;
  g_vystup += '\n';
  return 0;
}

int naStav(char*, int, void*) { return 0; }

int naKoniec(int status, NG_BOOL, NG_BOOL, int, void*) {
  // ngspice wants to end: so does this worker; the lab sees it and starts a new one.
  std::fprintf(stderr, "orbeta-labsim: ngspice skončil (%d)\n", status);
  _exit(3);
}

void prikaz(const char* p) { ngSpice_Command(const_cast<char*>(p)); }

lab::sim::Odpoved simuluj(const lab::sim::Poziadavka& p) {
  lab::sim::Odpoved o;
  prikaz("destroy all");
  prikaz("remcirc");
  g_vystup.clear();
  std::vector<std::string> riadky = p.netlist;
  std::vector<char*> ukazovatele;
  for (auto& r : riadky) ukazovatele.push_back(r.data());
  ukazovatele.push_back(nullptr);
  if (ngSpice_Circ(ukazovatele.data()) != 0) {
    o.vystup = g_vystup;
    return o;
  }
  for (const auto& a : p.analyzy) {
    prikaz(a.prikaz.c_str());
    auto& beh = o.vysledky.emplace_back();
    bool uplne = true;
    for (const auto& meno : a.vektory) {
      lab::sim::Vektor v;
      pvector_info info = ngGet_Vec_Info(const_cast<char*>(meno.c_str()));
      if (info && info->v_length > 0) {
        int n = info->v_length;
        if (info->v_realdata) {
          v.re.assign(info->v_realdata, info->v_realdata + n);
        } else if (info->v_compdata) {
          for (int i = 0; i < n; ++i) {
            v.re.push_back(info->v_compdata[i].cx_real);
            v.im.push_back(info->v_compdata[i].cx_imag);
          }
        }
      }
      if (v.re.empty()) uplne = false;
      beh.push_back(std::move(v));
    }
    if (!uplne) break;
  }
  o.vystup = g_vystup;
  return o;
}

}  // namespace

int main(int argc, char**) {
  if (argc > 1) {
    std::fprintf(stderr, "orbeta-labsim: spúšťa ho laboratórium (orbeta-lab), nie používateľ\n");
    return 2;
  }
  // Never outlive the lab.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const int fd = 3;
  ngSpice_Init(naVystup, naStav, naKoniec, nullptr, nullptr, nullptr, nullptr);
  g_vystup.clear();
  std::string telo;
  while (lab::sim::citajSpravu(fd, telo) == lab::sim::Citanie::ok) {
    lab::sim::Odpoved o;
    if (auto p = lab::sim::dekodujPoziadavku(telo))
      o = simuluj(*p);
    else
      o.vystup = "orbeta-labsim: nečitateľná požiadavka\n";
    if (!lab::sim::posliSpravu(fd, lab::sim::zakoduj(o))) break;
  }
  return 0;
}
