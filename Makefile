# The three everyday commands: `make run`, `make test` and `make dist`. Each sets the machine up first.
JOBS ?= $(shell nproc)

.PHONY: setup run test test-clang test-asan bench format clean dist

setup:
	@scripts/setup

run: setup
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DRV_BUILD_BENCH=OFF
	cmake --build build/release --target rv51c -j $(JOBS)
	./build/release/rv51c

test: setup
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRV_ASSERTS=ON -DRV_DEBUG_INFO=OFF -DRV_WARNINGS_AS_ERRORS=ON
	cmake --build build/test -j $(JOBS)
	cd build/test && QT_QPA_PLATFORM=offscreen ctest -j $(JOBS) --output-on-failure --timeout 600

# The distribution folder build/release/dist/Rolvenna and its archive build/release/dist/rolvenna.tar.gz.
dist: setup
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DRV_BUILD_BENCH=OFF
	cmake --build build/release --target dist -j $(JOBS)

# Every test built with Clang in the Release configuration, optimised across files as a release
# is, with assert() kept on: the code builds, links and passes with both compilers.
test-clang:
	@scripts/setup clang
	CC=clang CXX=clang++ cmake -S . -B build/clang -G Ninja -DCMAKE_BUILD_TYPE=Release -DRV_ASSERTS=ON
	cmake --build build/clang -j $(JOBS)
	cd build/clang && QT_QPA_PLATFORM=offscreen ctest -j $(JOBS) --output-on-failure --timeout 600

# Every test, the windows' too (offscreen, and the window-manager test on its own virtual display), with
# AddressSanitizer and UBSan. A finding fails the test that ran into it: undefined behaviour halts the
# program, and every leak is reported, at the end of the test that made it, but those inside system
# libraries that tests/sanitizers/leaks.supp lists, each with its reason. The check of the
# distribution's libraries is left out: a sanitized program needs the sanitizers' libraries, which only
# this build has. So the run is green exactly when the sanitizers find nothing.
SANITIZER_OPTIONS = ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/leaks.supp:print_suppressions=0

# Debug information is line tables only: a report names its lines, and the programs link faster. The
# build uses clang, whose sanitized compile takes a third of GCC's for the windows' batches, and whose
# UBSan also checks pointers taken as a base class (the test build uses GCC: both compilers are built
# with in every run).
test-asan:
	@scripts/setup clang libclang-rt-dev
	cmake -S . -B build/asan -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
		-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1" \
		-DRV_SANITIZE=ON -DRV_BUILD_UI=ON -DRV_BUILD_BENCH=OFF
	cmake --build build/asan -j $(JOBS)
	cd build/asan && $(SANITIZER_OPTIONS) QT_QPA_PLATFORM=offscreen ctest -j $(JOBS) --output-on-failure --timeout 1200

# The file readers' fuzz targets, built with clang and libFuzzer, each run for FUZZ_SECONDS against
# a copy of its seed corpus in build/fuzz/corpus. `make test` replays the checked-in seeds.
FUZZ_SECONDS ?= 120
.PHONY: fuzz fuzz-seeds

fuzz:
	@scripts/setup clang libclang-rt-dev
	CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRV_ASSERTS=ON \
		-DRV_BUILD_FUZZ=ON -DRV_BUILD_UI=OFF -DRV_BUILD_BENCH=OFF
	cmake --build build/fuzz --target fuzz_targets -j $(JOBS)
	scripts/run_fuzz build/fuzz $(FUZZ_SECONDS)

# Writes the seeds again with the program's writers; inputs added by hand (found crashes) stay.
fuzz-seeds: setup
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRV_ASSERTS=ON -DRV_DEBUG_INFO=OFF -DRV_WARNINGS_AS_ERRORS=ON
	cmake --build build/test --target rv_fuzz_seeds -j $(JOBS)
	./build/test/rv_fuzz_seeds tests/fuzz/corpus

bench: setup
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release --target rv_bench rv_bench_windows -j $(JOBS)
	./build/release/rv_bench
	./build/release/rv_bench_windows

format:
	find src tests bench installer tools -name '*.cpp' -o -name '*.h' 2>/dev/null | xargs clang-format -i

clean:
	rm -rf build
