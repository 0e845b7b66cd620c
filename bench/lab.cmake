# The simulated laboratory on loopback: ServerStatus throughput, GetReal latency.
if(TARGET orblab)
  orb_bench(bench_lab bench_lab.cpp)
  target_link_libraries(bench_lab PRIVATE orblab)
  target_compile_definitions(bench_lab PRIVATE ORB_LAB_DATA="${PROJECT_SOURCE_DIR}/data/lab")
endif()
