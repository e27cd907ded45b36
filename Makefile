# Set-up, build, run and test. Every target installs what is missing first.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 30
FUZZ_WORKERS ?= 1
# Address and the undefined-behaviour checks that clang 14 can build with coroutines.
FUZZ_SANITIZERS = address,float-cast-overflow,signed-integer-overflow,shift,bounds,integer-divide-by-zero
JOBS ?= $(shell nproc)
RUN_ARGS ?=

.PHONY: all deps configure build run test build-sanitize test-sanitize fuzz bench clean

all: build

deps:
	@bash scripts/install-deps.sh

$(BUILD_DIR)/build.ninja: | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/tromble $(RUN_ARGS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The sanitizer build makes only the libraries, the tests and what they run (no benchmarks); its
# tests skip the level demos, which the Release tests play (label "demo").
build-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTROMBLE_SANITIZE=ON -DTROMBLE_BENCHMARKS=OFF
	cmake --build $(SANITIZE_DIR) -j $(JOBS)

test-sanitize: build-sanitize
	cd $(SANITIZE_DIR) && ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS) -LE demo

# Builds the libFuzzer programs with clang and runs each for FUZZ_SECONDS (seeded from content/).
fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTROMBLE_FUZZ=ON -DTROMBLE_BENCHMARKS=OFF \
	  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
	  "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,$(FUZZ_SANITIZERS) -fno-sanitize-recover=all -fno-omit-frame-pointer -gline-tables-only" \
	  "-DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link,$(FUZZ_SANITIZERS) -fno-omit-frame-pointer" \
	  "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=$(FUZZ_SANITIZERS)"
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers
	bash fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_WORKERS)

bench: build
	@for b in $(BUILD_DIR)/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
