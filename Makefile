# Thin front end over CMake. `make run` builds and starts the paint program;
# `make test` builds everything and runs the whole test suite, once with GCC
# and once with Clang under AddressSanitizer and UBSan (with the fuzzers).
JOBS ?= $(shell nproc)
BUILD ?= build
SANITIZE_BUILD ?= build-asan

# ARGS reaches the program through the environment, split at blanks only,
# so DOS paths keep their backslashes and no word is expanded as a pattern.
export ARGS

.PHONY: deps build run test test-main test-sanitize install graph clean

deps:
	@sh scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@set -f; sh scripts/run-paint.sh $(BUILD)/dist $$ARGS

test-main: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	    -DKSTV_SANITIZE=ON -DKSTV_FUZZ=ON >/dev/null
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

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
