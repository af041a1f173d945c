# Two entry points: `make run` and `make check`. Everything else is a step of theirs.
BUILD      ?= build
BUILD_SAN  ?= build-asan
BUILD_FUZZ ?= build-fuzz
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 60
CMAKE_FLAGS = -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: run check deps build build-asan test test-asan fuzz fuzz-check bench screenshots format clean

run: deps build
	$(BUILD)/bin/zelhost

check: deps build build-asan test test-asan fuzz-check

deps:
	@tools/install-deps.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

$(BUILD_SAN)/build.ninja:
	cmake -S . -B $(BUILD_SAN) $(CMAKE_FLAGS) -DZEL_SANITIZE=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

build-asan: $(BUILD_SAN)/build.ninja
	cmake --build $(BUILD_SAN) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan: build-asan
	ASAN_OPTIONS=detect_leaks=1 ctest --test-dir $(BUILD_SAN) --output-on-failure -j $(JOBS)

$(BUILD_FUZZ)/build.ninja:
	cmake -S . -B $(BUILD_FUZZ) $(CMAKE_FLAGS) -DZEL_FUZZ=ON -DZEL_SANITIZE=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++

# `make fuzz FUZZ_SECONDS=600` fuzzes longer; make check runs the short pass.
fuzz fuzz-check: $(BUILD_FUZZ)/build.ninja
	@if [ -d tests/fuzz ]; then \
	  cmake --build $(BUILD_FUZZ) -j $(JOBS) --target fuzz_targets && \
	  tests/fuzz/run.sh $(BUILD_FUZZ) $(FUZZ_SECONDS); \
	fi

bench: build
	@for b in $(BUILD)/bin/bench_*; do echo "== $$b"; $$b; done

# One picture per page of the options dialog, as zelhost serve draws it, for README.
screenshots: deps build
	ZELHOST=$(BUILD)/bin/zelhost node tests/browser/screenshots.mjs docs/screenshots

format:
	clang-format -i $$(git ls-files '*.h' '*.cpp')

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_FUZZ)
