# The two commands of the README: `make run` and `make test`.
JOBS    ?= $(shell nproc)
BUILD   ?= build
ASAN    ?= build-asan
FUZZ    ?= build-fuzz
# Seconds each fuzz target runs in `make fuzz`.
FUZZ_SECONDS ?= 15
# The tests' virtual screen is the game's own size: the game's window fills
# the screen, and a software OpenGL fills every pixel of it each frame. The
# server never resets: by default it does when its last client goes, and a
# test that connects in that moment (two tests ending together, the next one
# starting) finds no display.
XVFB    := xvfb-run -a -s "-screen 0 640x480x24 -noreset"

.PHONY: all deps build test test-sanitize fuzz run bench clean

all: build

deps:
	@bash scripts/install-deps

# WERROR=1 (as CI builds) makes every compiler warning an error.
WARNINGS_AS_ERRORS = -DCMAKE_COMPILE_WARNING_AS_ERROR=$(if $(WERROR),ON,OFF)

# The optimised build, compiled with gcc.
CONFIG = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(WARNINGS_AS_ERRORS)

build: deps
	$(CONFIG)
	cmake --build $(BUILD) -j $(JOBS)

# The tests, with the benchmarks built beside them in the same build (not
# run: `make bench` measures), so that a change cannot break them unseen:
# each GoogleTest suite in a process of its own (a suite that needs what
# another left fails), then each test executable whole, its tests in their
# own order (a test that leaves behind what breaks a later one fails).
test: deps
	$(CONFIG) -DDTV_BENCHMARKS=ON
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && $(XVFB) ctest -j $(JOBS) --output-on-failure --timeout 300
	$(XVFB) scripts/run-tests-whole $(BUILD) $(JOBS)

# The sanitizer build: the tests built with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer. Its tests are all of them, each scenario suite
# in its short form (its first scenario: the whole program runs some four
# times slower so instrumented).
SANITIZE_FLAGS = -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DDTV_SANITIZE=ON $(WARNINGS_AS_ERRORS)
SANITIZE_CONFIG = cmake -S . -B $(ASAN) $(SANITIZE_FLAGS) -DDTV_SHORT_SCENARIOS=ON

test-sanitize: deps
	$(SANITIZE_CONFIG)
	cmake --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  $(XVFB) ctest -j $(JOBS) --output-on-failure --timeout 600

# The fuzz targets, over the game's readers of outside data, have a build of
# their own: the same sanitizers, and the libraries instrumented for the
# fuzzer's coverage, which the tests run without (it makes them some 1.7
# times slower). Each target runs briefly on its seed corpus.
fuzz: deps
	cmake -S . -B $(FUZZ) $(SANITIZE_FLAGS) -DDTV_FUZZERS=ON -DDTV_TESTS=OFF
	cmake --build $(FUZZ) -j $(JOBS) --target fuzzers
	bash fuzz/run_all $(FUZZ) $(FUZZ_SECONDS) $(JOBS)

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DDTV_BENCHMARKS=ON -DDTV_TESTS=OFF
	cmake --build build-bench -j $(JOBS)
	for b in build-bench/bench/bench_*; do $$b || exit 1; done

# Builds everything (the sample data included) and starts the program from
# the build folder, where the sample data lies beside it.
run: build
	cd $(BUILD) && ./duravu-to-vantrel

clean:
	rm -rf $(BUILD) $(ASAN) $(FUZZ) build-bench
