#pragma once
// The fixture of the readings' outputs (report, CSV, chart): a clean program state whose working
// folder is a temporary one, and no report hooks left behind.
#include <gtest/gtest.h>

#include "common/pomocky.h"
#include "measuring/report.h"
#include "shared/cvars.h"

namespace orbtest {

class VAdresari : public ::testing::Test {
 protected:
  void SetUp() override {
    resetStavu();
    orb::cv().pracovnyAdresar = adresar.cesta();
  }
  void TearDown() override {
    orb::reportHooks() = {};
    resetStavu();
  }
  DocasnyAdresar adresar;
};

}  // namespace orbtest
