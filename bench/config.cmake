orb_bench(bench_config bench_config.cpp)
