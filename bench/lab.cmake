# The simulated laboratory on loopback: ServerStatus throughput, GetReal latency.
if(TARGET orblab)
  if(NOT TARGET PkgConfig::HTTPLIB)
    pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
  endif()
  orb_bench(bench_lab bench_lab.cpp)
  target_link_libraries(bench_lab PRIVATE orblab PkgConfig::HTTPLIB)
  target_compile_definitions(bench_lab PRIVATE ORB_LAB_DATA="${PROJECT_SOURCE_DIR}/data/lab")
endif()
