#pragma once
// The program's windows against a scripted laboratory, in a temporary working folder.
#include <gtest/gtest.h>

#include "app/okna.h"
#include "common/pomocky.h"
#include "common/testserver.h"
#include "shared/cvars.h"
#include "web/spojenie.h"

namespace orbtest {

class SOknami : public ::testing::Test {
 protected:
  void SetUp() override {
    resetStavu();
    orb::Spojenie::hlavne().nastavAdresu(QString::fromStdString(server.adresa()));
    orb::vytvorOkna();
    orbtest::vybavSiet();
  }
  void TearDown() override {
    orb::zrusOkna();
    resetStavu();
  }
  DocasnyAdresar adresar;
  TestServer server;
};

}  // namespace orbtest
