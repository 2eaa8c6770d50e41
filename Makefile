# Thin front end over CMake. `make run` builds and starts the paint program;
# `make test` builds everything and runs the whole test suite, once with GCC
# and once with Clang under AddressSanitizer and UBSan (with the fuzzers).
JOBS ?= $(shell nproc)
BUILD ?= build
SANITIZE_BUILD ?= build-asan

.PHONY: deps build run test test-main test-sanitize graph clean

deps:
	@sh scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@sh scripts/run-paint.sh $(BUILD)/dist $(ARGS)

test-main: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	    -DKSTV_SANITIZE=ON -DKSTV_FUZZ=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

test: test-main test-sanitize

# docs/layers.svg: the link graph of the libraries, programs and parts, as
# CMake reports it, reduced to the edges that are not implied by others.
graph: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --graphviz=$(BUILD)/graph/kstv.dot $(BUILD) >/dev/null
	@tred $(BUILD)/graph/kstv.dot | dot -Tsvg -o docs/layers.svg

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
