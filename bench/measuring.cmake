orb_bench(bench_measuring bench_measuring.cpp)
orb_bench(bench_uloha bench_uloha.cpp)
target_link_libraries(bench_uloha PRIVATE orbsuciastky)
target_compile_definitions(bench_uloha PRIVATE ORB_SCHEMY="${PROJECT_SOURCE_DIR}/data/run/schemy")
