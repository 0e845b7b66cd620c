# The measurement notebook: what recording a reading costs the GUI thread, opening "Záznamy
# meraní" over 10 000 sessions, and a scripted session killed at random moments
# (bench/zapisnik/kill9.sh with orb_zapisnik_sonda).
orb_bench(bench_zapisnik bench_zapisnik.cpp)
add_executable(orb_zapisnik_sonda zapisnik/sonda.cpp)
target_link_libraries(orb_zapisnik_sonda PRIVATE orbcore)
target_link_libraries(bench_zapisnik PRIVATE Qt6::Test)
