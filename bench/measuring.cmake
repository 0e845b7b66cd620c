orb_bench(bench_measuring bench_measuring.cpp)
orb_bench(bench_uloha bench_uloha.cpp)
target_compile_definitions(bench_uloha PRIVATE ORB_SCHEMY="${PROJECT_SOURCE_DIR}/data/run/schemy")
