# Thin front end over CMake. `make run` builds and starts the paint program;
# `make test` builds everything and runs the whole test suite, with GCC in
# Release (-O3) and with Clang under AddressSanitizer and UBSan (with the
# fuzzers, each over its seeds for a fixed number of runs), warnings as
# errors in both; `make fuzz` fuzzes open-endedly and keeps what it finds.
JOBS ?= $(shell nproc)
BUILD ?= build
SUITE_BUILD ?= build-release
SANITIZE_BUILD ?= build-asan
FUZZ_SECONDS ?= 600

# ARGS reaches the program through the environment, split at blanks only,
# so DOS paths keep their backslashes and no word is expanded as a pattern.
export ARGS

SANITIZE_CONFIGURE = cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	-DKSTV_SANITIZE=ON -DKSTV_FUZZ=ON -DKSTV_WARNINGS_AS_ERRORS=ON

.PHONY: deps build run test test-main test-sanitize fuzz install graph clean

deps:
	@sh scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@set -f; sh scripts/run-paint.sh $(BUILD)/dist $$ARGS

test-main: deps
	@cmake -S . -B $(SUITE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	    -DKSTV_WARNINGS_AS_ERRORS=ON >/dev/null
	@cmake --build $(SUITE_BUILD) -j $(JOBS)
	@ctest --test-dir $(SUITE_BUILD) --output-on-failure -j $(JOBS)

test-sanitize: deps
	@$(SANITIZE_CONFIGURE) >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

test: test-main test-sanitize

# PREFIX/share/kestrane256, launchers in PREFIX/bin, desktop entry and icon.
PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

# docs/layers.svg: the link graph of the libraries, programs and parts, as
# CMake reports it, reduced to the edges that are not implied by others.
graph: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --graphviz=$(BUILD)/graph/kstv.dot $(BUILD) >/dev/null
	@tred $(BUILD)/graph/kstv.dot | dot -Tsvg -o docs/layers.svg

# Each fuzz target for FUZZ_SECONDS; one that fails leaves its input in
# $(SANITIZE_BUILD)/fuzz/<target>/findings and the others still run.
fuzz: deps
	@$(SANITIZE_CONFIGURE) -DKSTV_FUZZ_SECONDS=$(FUZZ_SECONDS) >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target fuzz -- -k 0

clean:
	rm -rf $(BUILD) $(SUITE_BUILD) $(SANITIZE_BUILD)
