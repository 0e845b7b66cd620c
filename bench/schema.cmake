orb_bench(bench_schema bench_schema.cpp)
