# Set-up, build, run and test. Every target installs what is missing first.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
FUZZ_SECONDS ?= 30
FUZZ_WORKERS ?= 1
# Release with line tables only: backtraces and profiles keep their lines, and the build and its
# links are much lighter than with full debug information.
RELEASE_FLAGS = -O2 -g1 -DNDEBUG
# The sanitizer build is unoptimised: instrumented code compiles almost twice as fast at -O0.
SANITIZE_FLAGS = -O0 -gline-tables-only
JOBS ?= $(shell nproc)
RUN_ARGS ?=

.PHONY: all deps configure build run test build-sanitize test-sanitize fuzz bench clean

all: build

deps:
	@bash scripts/install-deps.sh

$(BUILD_DIR)/build.ninja: | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$(RELEASE_FLAGS)" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=$(RELEASE_FLAGS)"

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/tromble $(RUN_ARGS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# One clang build with AddressSanitizer, UBSan and libFuzzer coverage makes the libraries, the
# tests and the fuzz programs (no benchmarks); `make test-sanitize` and `make fuzz` share it. Its
# tests skip the level demos, which the Release tests play (label "demo").
build-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DTROMBLE_SANITIZE=ON -DTROMBLE_FUZZ=ON -DTROMBLE_BENCHMARKS=OFF \
	  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
	  "-DCMAKE_CXX_FLAGS_DEBUG=$(SANITIZE_FLAGS)" "-DCMAKE_C_FLAGS_DEBUG=$(SANITIZE_FLAGS)"
	cmake --build $(SANITIZE_DIR) -j $(JOBS)

test-sanitize: build-sanitize
	cd $(SANITIZE_DIR) && ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS) -LE demo

# Runs each libFuzzer program of the sanitizer build for FUZZ_SECONDS (seeded from content/).
fuzz: build-sanitize
	PARALLEL=$(JOBS) bash fuzz/run.sh $(SANITIZE_DIR) $(FUZZ_SECONDS) $(FUZZ_WORKERS)

bench: build
	@for b in $(BUILD_DIR)/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
