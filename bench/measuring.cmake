orb_bench(bench_measuring bench_measuring.cpp)
